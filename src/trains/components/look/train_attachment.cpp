#include "trains/components/look/train_attachment.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_misc_data.h"
#include "trains/train_host.h"
#include "trains/train_utils.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainAttachment);

void TrainAttachment::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentAttachmentData>(d);
    attachmentsSpawned.clear();
    if (!data) return;
    for (const ComponentAttachmentData::AttachmentData& entry : data->multipleAttachments) {
        // A template that cannot be loaded is reported by the resource lookup and attaches nothing.
        auto prefab = engine::Resources::Load<engine::Prefab>(entry.attachPrefabToTrain);
        if (!prefab) continue;
        for (engine::GameObject* go : TrainUtils::AttachPrefab(t, *prefab, entry.attachType, entry.offset))
            attachmentsSpawned.emplace_back(go);
    }
}

void TrainAttachment::CleanUp() {
    for (const engine::Ref<engine::GameObject>& ref : attachmentsSpawned) {
        // Smoke and sparks of an attachment play out rather than vanish with the train.
        if (engine::GameObject* go = ref.Get()) GameObjectUtils::DestroyGameObjectAndFinishParticles(*go);
    }
    attachmentsSpawned.clear();
}

}  // namespace sy

/*
 * Turns off emission on the spark bags found under the train's own object and its carriages, and
 * remembers them so that clean-up can turn the same ones on again.
 */
#include "trains/components/look/train_disable_spark_bags.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "trains/component_base/train_component_types.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainDisableSparkBags);

void TrainDisableSparkBags::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>&) {
    // Carriages are searched as roots of their own besides the train's object. Only those present
    // at attach are covered.
    std::vector<engine::GameObject*> roots{&host.trainBehaviour().gameObject()};
    for (int i = 0; i < host.CarriageCount(); ++i)
        if (engine::Transform* t = host.CarriageTransform(i)) roots.push_back(&t->gameObject());
    for (engine::GameObject* root : roots) {
        for (EmitParticlesOnTrainCollision* bag :
             root->GetComponentsInChildren<EmitParticlesOnTrainCollision>(true)) {
            bag->DisableEmission();
            // Listed once for each disable, so a bag reached from two roots is also enabled twice.
            emitParticles.emplace_back(*bag);
        }
    }
}

void TrainDisableSparkBags::CleanUp() {
    // A bag destroyed in the meantime gives null here and is skipped.
    for (const engine::Ref<EmitParticlesOnTrainCollision>& ref : emitParticles)
        if (EmitParticlesOnTrainCollision* bag = ref.Get()) bag->EnableEmission();
    emitParticles.clear();
}

}  // namespace sy

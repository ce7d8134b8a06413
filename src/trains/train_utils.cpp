/*
 * Turns an attachment kind into carriage indices and hangs a prefab instance on the carriages
 * chosen. The train-wide AttachPrefab takes the carriage count from the host, lets ChooseCarriages
 * pick the indices and passes each transform it gets to the single-carriage overload.
 */
#include "trains/train_utils.h"

#include "core/utils/math_utils.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "trains/train_host.h"

namespace sy {

std::vector<int> TrainUtils::ChooseCarriages(CarriageAttachment kind, int count) {
    std::vector<int> out;
    // An empty train ends here, so the wrapping below never works with a count of 0.
    if (count <= 0) return out;
    switch (kind) {
        case CarriageAttachment::LocomotiveOnly:
            out.push_back(0);
            break;
        case CarriageAttachment::EveryCarriage:
            for (int i = 0; i < count; ++i)
                out.push_back(i);
            break;
        case CarriageAttachment::RearCarriage:
            // Index -1 wraps to the rear: 4 carriages give 3, and a lone locomotive gives 0.
            out.push_back(MathUtils::GetWrappedIndex(-1, count));
            break;
        case CarriageAttachment::SecondCar:
            out.push_back(MathUtils::GetWrappedIndex(1, count));
            break;
        case CarriageAttachment::NotLocomotive:
            // Empty for a lone locomotive, unlike SecondCar, which falls back to index 0.
            for (int i = 1; i < count; ++i)
                out.push_back(i);
            break;
    }
    return out;
}

engine::GameObject& TrainUtils::AttachPrefab(engine::Transform& carriage, const engine::Prefab& prefab,
                                             const engine::Vector3& offset) {
    engine::GameObject& go = engine::Instantiate(prefab, &carriage);
    engine::Transform& t = go.transform();
    t.localPosition = offset;
    t.localRotation = engine::IdentityQuaternion();
    t.localScale = engine::Vector3(1.0f);
    return go;
}

std::vector<engine::GameObject*> TrainUtils::AttachPrefab(ITrainHost& train, const engine::Prefab& prefab,
                                                          CarriageAttachment kind,
                                                          const engine::Vector3& offset) {
    std::vector<engine::GameObject*> out;
    for (int index : ChooseCarriages(kind, train.CarriageCount())) {
        // An index without a transform is skipped, so the result can be shorter than the chosen
        // list.
        if (engine::Transform* carriage = train.CarriageTransform(index))
            out.push_back(&AttachPrefab(*carriage, prefab, offset));
    }
    return out;
}

}  // namespace sy

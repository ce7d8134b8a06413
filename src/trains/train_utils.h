#pragma once
// TrainUtils: helpers over a train's carriages shared by train components.
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class ITrainHost;

class TrainUtils {
  public:
    /// Which carriages receive an attachment.
    enum class CarriageAttachment {
        LocomotiveOnly = 0,
        EveryCarriage = 1,
        RearCarriage = 2,
        SecondCar = 3,
        NotLocomotive = 4
    };

    /// The carriage indices `kind` chooses on a train of `count` carriages, in carriage order; indices are
    /// wrapped into 0..count − 1 (so SecondCar on one carriage is the locomotive).
    static std::vector<int> ChooseCarriages(CarriageAttachment kind, int count);
    /// A new instance of `prefab` under `carriage`, at local position `offset`, no local rotation, unit
    /// scale.
    static engine::GameObject& AttachPrefab(engine::Transform& carriage, const engine::Prefab& prefab,
                                            const engine::Vector3& offset);
    /// The instances attached to the carriages that `kind` chooses, in carriage order.
    static std::vector<engine::GameObject*> AttachPrefab(ITrainHost& train, const engine::Prefab& prefab,
                                                         CarriageAttachment kind,
                                                         const engine::Vector3& offset);
};

}  // namespace sy

#pragma once
// TrainTouchColour: on a train's model, shows `overrideMaterial` in place of the model's own material
// while the player holds the train, and the own material again at the release or a cancelled touch.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Material;
class MeshRenderer;
}  // namespace engine

namespace sy {

class Train;

class TrainTouchColour : public engine::Behaviour {
  public:
    TrainTouchColour() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    TrainTouchColour(const TrainTouchColour& other);
    TrainTouchColour& operator=(const TrainTouchColour&) = delete;

    std::shared_ptr<engine::Material> overrideMaterial;
    /// Empty: the mesh renderers on the component's object and below, taken when enabled.
    std::vector<engine::Ref<engine::MeshRenderer>> renderersToOverride;
    std::shared_ptr<engine::Material> defaultMaterial;

    /// Authored: "overrideMaterial" ({"shader", "color"}).
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;

    void HandleOnTouchBeganOnTrain(Train& train);
    void HandleOnTouchOnTrainEnded(Train& train);
    Train* train();

  private:
    /// Every slot holding `a` becomes `b`.
    void ReplaceMaterial(const std::shared_ptr<engine::Material>& a,
                         const std::shared_ptr<engine::Material>& b);

    engine::Ref<Train> train_;
    bool trainLookedUp_ = false;
    engine::SubscriptionSet touches_;
};

}  // namespace sy

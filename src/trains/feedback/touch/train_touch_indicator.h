#pragma once
// TrainTouchIndicator: while the player holds a train, a large marker of the train's destination sits on
// its locomotive and turns to face the finger, and an anchor marker stands at the far end of the
// connection being dragged, in the colour of the exit that connection leads to. The held train's own
// indicators hide meanwhile. The marker appears at `indicatorInitialScale` and settles at
// `indicatorScale`; on release both markers shrink to nothing and are destroyed.
//
// Authored: "selectedTrainIndicators" ([{"destination", "asset"}] marker templates),
// "anchorPointIndicator" (template), "anchorPointMaterials" ([{"destination", "shader", "color"}]), the
// scales, "anchorOffset", and the appear and disappear times and eases.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "track/destinations/destination_pairs.h"

namespace engine {
class FieldReader;
class Material;
class Transform;
}  // namespace engine

namespace sy {

class Train;

class TrainTouchIndicator : public engine::Behaviour {
  public:
    TrainTouchIndicator() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    TrainTouchIndicator(const TrainTouchIndicator& other);
    TrainTouchIndicator& operator=(const TrainTouchIndicator&) = delete;

    struct TrainIndicatorObjects {
        engine::Ref<engine::Transform> trainIndicator;
        engine::Ref<engine::Transform> connectionAnchor;
        engine::Vector3 lastTouchPos{0.0f};
    };
    /// A scale tween run by the component: from `from` to `to` over `time`, destroying the object at the
    /// end when `destroyAtEnd`.
    struct ScaleTween {
        engine::Ref<engine::Transform> target;
        float from = 0.0f, to = 0.0f, time = 0.0f, elapsed = 0.0f;
        engine::EaseType ease = engine::EaseType::Linear;
        bool destroyAtEnd = false;
    };

    std::vector<DestinationGameObjectPair> selectedTrainIndicators;
    float indicatorInitialScale = 40.0f;
    float indicatorScale = 30.0f;
    std::shared_ptr<engine::Prefab> anchorPointIndicator;
    std::vector<DestinationMaterialPair> anchorPointMaterials;
    float anchorIndicatorScale = 20.0f;
    engine::Vector3 anchorOffset{0.0f, 2.5f, 0.0f};
    float trainAppearTime = 0.2f;
    engine::EaseType trainAppearEase = engine::EaseType::QuintIn;
    float trainDisappearTime = 0.15f;
    engine::EaseType trainDisappearEase = engine::EaseType::CircIn;

    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void HandleOnTouchBeganOnTrain(Train& train, int finger, const engine::Vector3& position);
    void HandleOnTouchOnTrainMoved(Train& train, int finger, const engine::Vector3& position);
    void HandleOnTouchOnTrainEnded(Train& train);
    /// Runs the scale tweens on by `seconds`.
    void AdvanceTweens(float seconds);

    const TrainIndicatorObjects* IndicatorsOf(const Train& train) const;
    /// The anchor's materials for a destination; empty (logged) when there are none.
    std::vector<std::shared_ptr<engine::Material>> MaterialsFor(const Destination& destination) const;
    static void FacePoint(engine::Transform& marker, const engine::Transform& locomotive,
                          const engine::Vector3& p);

  private:
    struct Held {
        engine::Ref<Train> train;
        TrainIndicatorObjects objects;
    };
    void RemoveMarkers(TrainIndicatorObjects& objects);
    void UpdateAnchor(Train& train, TrainIndicatorObjects& objects);
    void StopTweensOf(const engine::Ref<engine::Transform>& target);

    std::vector<Held> held_;
    std::vector<ScaleTween> tweens_;
    engine::SubscriptionSet touches_;
};

}  // namespace sy

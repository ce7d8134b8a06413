#pragma once
// TrainIndicator: shows on the locomotive where its train is going: a destination indicator (from the
// destination's template) that sits along the route ahead and looks further along it, and a destination
// sign beside it. Both follow the train's state: stopped, on the track to its exit, held by the player.
//
// The sign shows the destination's label in its first text mesh (the shipped sign when the data names no
// sign of its own).
#include <memory>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"
#include "trains/component_base/train_component.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace sy {

class ComponentTrainIndicator;
class Track;
class Train;

class TrainIndicator : public TrainComponentUpdate {
  public:
    static constexpr const char* MECANIM_STOPPED_PARAM = "STOP";
    static constexpr const char* MECANIM_CONNECTED_PARAM = "ConnectedGO";
    static constexpr const char* MECANIM_HIDDEN_PARAM = "BothOff";
    static constexpr const char* TRACK_NUM_CONNECTED_PARAM = "IsConnected";
    static constexpr const char* TRACK_NUM_WARNING_PARAM = "DoWarningBounce";
    /// The sign used when the data names none.
    static constexpr const char* DEFAULT_DESTINATION_SIGN = "trains/carriages/destination_sign";

    float directionHeadingDistance = 53.3f;
    float headingPositionDistanceMultiplier = 0.6f;
    engine::Ref<engine::Transform> indicatorObject;
    engine::Ref<engine::Animator> indicatorAnimator;
    engine::Ref<engine::Transform> destinationObject;
    engine::Ref<engine::SpriteRenderer> destinationRenderer;
    engine::Ref<engine::TextMesh> destinationText;
    engine::Ref<engine::Animator> destinationAnimator;
    int hiddenCounter = 0;
    std::shared_ptr<ComponentTrainIndicator> componentData;

    void UpdateIndicatorHeading();
    void CreateNewTrainIndicators(Train& train);
    void RemoveOldTrainIndicators();
    void UpdateIndicator(Train& train);
    void UpdateTrackChanged(Train& train, Track* track, Heading heading);
    void UpdateTrainTarget(Train& train, const Destination& destination);
    void HideIndicators();
    void ShowIndicators();

    /// The train this component shows, or null.
    Train* owner() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override {}
    void TrainLateUpdate() override { UpdateIndicatorHeading(); }

  private:
    void HandlePostInitialise();

    engine::Subscription postInitialiseSubscription_;
    engine::Subscription trackChangedSubscription_;
    engine::Subscription targetChangedSubscription_;
    engine::Subscription stoppedSubscription_;
    engine::Subscription restartedSubscription_;
};

}  // namespace sy

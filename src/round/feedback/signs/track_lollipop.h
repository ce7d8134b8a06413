#pragma once
// TrackLollipop: the exit sign beside a track end, showing the destination of that exit. The warning
// lights switch it on (slow or fast) before a train arrives; it spins for every carriage of a train that
// leaves correctly through its exit (which counts that carriage's score), plays its miss while a train
// bound elsewhere leaves there, and flashes or pulses when a tutorial asks. The look lives in its
// animator's parameters; the view reads the switched state to draw its light.
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace engine {
class Animator;
class Collider;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class Carriage;
class Track;
class TrackGate;
class Train;

class TrackLollipop : public engine::Behaviour {
  public:
    static constexpr const char* LOLLIPOP_ON = "ON";
    static constexpr const char* LOLLIPOP_ON_FAST = "ONFast";
    static constexpr const char* WARNING_DESTINATION = "WarningDestination";
    static constexpr const char* LOLLIPOP_PULSE = "Pulse";
    static constexpr const char* LOLLIPOP_SUCCESS_CLOCKWISE = "CarriageSuccessClockwise";
    static constexpr const char* LOLLIPOP_SUCCESS_ANTICLOCKWISE = "CarriageSuccessAntiClockwise";
    static constexpr const char* LOLLIPOP_SUCCESS_CLOCKWISE_BIG = "CarriageSuccessClockwiseBIG";
    static constexpr const char* LOLLIPOP_SUCCESS_ANTICLOCKWISE_BIG = "CarriageSuccessAntiClockwiseBIG";
    static constexpr const char* LOLLIPOP_CONNECTION_SUCCESS = "CorrectTrainConnected";
    static constexpr const char* LOLLIPOP_SINGLE_PULSE = "SinglePulse";
    static constexpr const char* LOLLIPOP_MISSED = "Missed";
    static constexpr const char* CLOCKWISE_TRIGGER = "ClockwiseTrigger";
    static constexpr const char* ANTICLOCKWISE_TRIGGER = "AnticlockwiseTrigger";

    engine::Ref<Track> track;
    Heading entranceHeading = Heading::Right;
    engine::Ref<engine::Transform> clockwiseTrigger;
    engine::Ref<engine::Transform> anticlockwiseTrigger;
    bool playBigOnFirstCarriage = false;
    bool playBigOnLastCarriage = false;
    bool usesAlternateBase = false;

    /// Authored: "playBigOnFirstCarriage", "playBigOnLastCarriage".
    void Read(const engine::FieldReader& r);

    /// The destination of the sign's gate (wildcard without a track).
    Destination destination() const;
    TrackGate* gate() const;
    void AssignTrack(Track* t, Heading heading, bool useAlternateBase);

    bool on() const { return isON_; }
    void SetOn(bool value);
    bool onFast() const { return isOnFast_; }
    void SetOnFast(bool value);
    void SetWarningDestination(int number);
    int warningDestination() const { return warningDestination_; }
    bool isPulsing() const { return isPulsing_; }
    void StartPulsing();
    void StopPulsing();
    void ConnectedCorrectTrain();

    bool ShouldPlayBigOnCarriage(const Carriage& car) const;
    static const char* GetAnimationString(bool clockwise, bool playBig);
    /// A carriage's collider entered one of the triggers.
    void CheckLollipopSuccess(engine::Collider& collider, bool clockwise);
    void HandleTriggerEnter(engine::Collider& collider, bool clockwise);
    void StartMiss(Train& train);
    void StopMiss(Train& train);
    bool IsMissing(const Train& train) const;
    /// A tutorial step's single flash: every sign of the heading whose gate matches the destination.
    void OnTriggerSingleLollipopPulse(float delay, const Destination& destination, Heading heading);

    void Start() override;
    void OnDestroy() override;

  private:
    bool IsMyWrongTrain(const Train& train) const;
    engine::Animator* animator() const;
    void MakeTriggers();

    bool isON_ = false;
    bool isOnFast_ = false;
    bool isPulsing_ = false;
    int warningDestination_ = 0;
    std::vector<engine::ObjectId> missingTrains_;
    engine::ObjectId previousColliderResponse_{};
    engine::Subscription beganExit_, finishedExit_, pointOfNoReturn_;
};

}  // namespace sy

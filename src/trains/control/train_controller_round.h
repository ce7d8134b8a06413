#pragma once
// What a train's touch controller needs of the round: the shared touch settings, the choice of the track a
// drag aims at, the tutorial and crash-wait states, the input manager's finger capture and the connection
// templates named by resource path. The round's services set themselves on the round's TrainsRound when
// they are made; without them the controller plays with the defaults below and lays no connection toward
// any track.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "track/destinations/destination.h"
#include "track/track_position.h"

namespace sy {

class Track;
class TrackConnection;
class TrainController;

/// The round's shared settings the controller reads.
struct TrainControllerSettings {
    /// Locomotive scale over seconds held, and over seconds since release.
    engine::AnimationCurve scaleOnTouch;
    engine::AnimationCurve scaleOnRelease;
    float minDistanceForConsideredAtConnectionEnd = 45.0f;
    float minDistanceForContinueConnectionAfterHoldSq = 120.0f * 120.0f;
    std::string defaultTrackConnectionPrefab;
};

class ITrainControllerRound {
  public:
    virtual ~ITrainControllerRound() = default;
    ITrainControllerRound() = default;
    /// A copy (of a scene template) starts with no subscribers to its events.
    ITrainControllerRound(const ITrainControllerRound&) {}
    ITrainControllerRound& operator=(const ITrainControllerRound&) { return *this; }

    virtual const TrainControllerSettings& settings() const = 0;
    /// The track point a line drawn from `position` in `direction` connects to, favouring tracks whose exit
    /// matches `dest` and then `currentTrack`; no track when none fits.
    virtual TrackParameter FindNearestFavouredTrack(const std::vector<Track*>& tracks,
                                                    const engine::Vector3& position,
                                                    const engine::Vector3& direction, const Destination& dest,
                                                    const Track* currentTrack) const = 0;
    virtual bool IsTutorialRunning() const = 0;
    virtual bool IsWaitingForCrash() const = 0;
    /// The input manager lets go of the finger the controller holds.
    virtual void ClearTouchHandler(TrainController& controller) = 0;
    /// The connection template a resource path names, or null.
    virtual TrackConnection* ConnectionTemplate(const std::string& resourcePath) = 0;

    /// Raised by the round on every update of its tutorial-paused state, so that trains can be held and
    /// dragged while a tutorial pauses the round. A train's controller follows the services of its round
    /// when it is attached.
    engine::Event<> OnTutorialPausedUpdate;

    /// The settings a controller plays with outside a round.
    static const TrainControllerSettings& DefaultSettings();
};

}  // namespace sy

#pragma once
// LevelControllerUtils: lookups over the round's live trains and tracks — which train a touch grabs, which
// track point lies nearest, and which track a line drawn from a train connects to. They hold no state.
//
// The round's level supplies its trains and tracks through LookupLevel; each train is measured through
// LookupTrain, so the lookups need nothing else of a train.
#include <vector>

#include "engine/math/types.h"
#include "track/destinations/destination.h"
#include "track/track_position.h"

namespace sy {

class Track;
class TrainInputHandler;

/// A live train as the lookups measure it.
class LookupTrain {
  public:
    virtual ~LookupTrain() = default;
    /// Squared ground distance from a point to the train's nearest carriage.
    virtual float GetDistanceSq(const engine::Vector3& position) const = 0;
    /// The centre of volume of each carriage, locomotive first.
    virtual std::vector<engine::Vector3> CarriageCentres() const = 0;
    /// Along the current section to a point of its track, positive ahead; the largest float when the train
    /// is not on that point's track.
    virtual float GetDistanceFromTrackPositionOnCurrentTrack(const TrackParameter& p) const = 0;
    /// The train's touch controller, or null.
    virtual TrainInputHandler* touchController() const = 0;
};

/// The round's level as the lookups read it.
class LookupLevel {
  public:
    virtual ~LookupLevel() = default;
    /// The live trains, in the level's order.
    virtual std::vector<LookupTrain*> trains() const = 0;
    /// The level's tracks, in level order.
    virtual std::vector<Track*> tracks() const = 0;
};

class LevelControllerUtils {
  public:
    static constexpr float TRACK_SEARCH_ACCURACY = 0.05f;
    static constexpr float TRACK_REFINE_ACCURACY = 0.1f;
    static constexpr float SAME_DIRECTION_COSINE = 0.9f;
    /// How far ahead of a train a touched track point may lie for the train to be grabbed.
    static constexpr float GRAB_TRACK_AHEAD_DISTANCE = 145.0f;

    /// The smallest squared distance from the ray to one of `centres`; those after the first count
    /// `carriageTouchScaling` times their distance. The largest float without centres.
    static float GetDistanceSq(const engine::Ray& ray, const std::vector<engine::Vector3>& centres,
                               float carriageTouchScaling);

    /// The train nearest the position (the earliest of equals), or null without trains.
    static LookupTrain* GetTrainClosestTo(const LookupLevel& level, const engine::Vector3& position);
    /// Of the trains whose squared ray distance is below `threshold`, the nearest; null when none is.
    static LookupTrain* GetTrainClosestTo(const LookupLevel& level, const engine::Ray& ray, float threshold);
    /// The nearest train when its squared distance is below `minDistSq`, else null.
    static LookupTrain* GetTrainNearby(const LookupLevel& level, const engine::Vector3& position,
                                       float minDistSq);
    static LookupTrain* GetTrainNearby(const LookupLevel& level, const engine::Ray& ray, float minDistSq);

    /// The nearest point on the level's tracks (between each track's gates); no track when it has none.
    static TrackParameter FindNearestTrackParameter(const LookupLevel& level,
                                                    const engine::Vector3& position);
    /// The track point a line drawn from a train at `position` moving in `direction` connects to: tracks
    /// whose exit that way matches `dest` are favoured, then the train's own track.
    static TrackParameter FindNearestFavouredTrack(const std::vector<Track*>& tracks,
                                                   const engine::Vector3& position,
                                                   const engine::Vector3& direction, const Destination& dest,
                                                   const Track* currentTrack);
    /// The nearest train on the touched track heading toward the touched point, less than 145 units from it.
    static LookupTrain* GetClosestTrainsOnTrackFacingPosition(const LookupLevel& level,
                                                              const engine::Vector3& position);

  private:
    static float CarriageTouchScaling();
};

}  // namespace sy

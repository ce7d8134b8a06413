#pragma once
// ConnectionObjectiveCalculator: objectives about the player's track on the map, checked when the map's
// registry is ready, when the player leaves the edit mode and at opening. Answers "not yet" in a round,
// where there is no map. The four kinds: home joined directly to C (50), joined with at most X tiles
// (51), X locations joined directly to home (52), X cities of city level Y or more joined directly (53).
// The network kinds (320 to 323) live in GlobalObjectiveCalculator.
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "objectives/calculators/objective_calculator.h"

namespace sy {
class MapTileLocation;
class WorldMapLocations;
}  // namespace sy

namespace sy {
struct ZoneEvents;
}

namespace sy::objectives {

class ConnectionObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    /// A layout left after editing may have connected the goal.
    void MapJoined(MapContext& map) override;
};

/// TriggerObjectiveCalculator: trains counted by a counting trigger in rounds at home (126 best round,
/// 127 in total); also the crash area's carriages (141), which count only at home.
class TriggerObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    void ObjectiveClosed() override;

  private:
    /// Counts of the round's zones, from the round's beginning.
    void ListenToZones(ZoneEvents& zones);

    /// The zones of the round under way.
    engine::Subscription roundZones_;
};

/// NearMissObjectiveCalculator: near misses confirmed in rounds (123 best round at home, 124 total at
/// home, 125 total anywhere). At home it puts a near-miss tracker into the round when the round begins.
class NearMissObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    void ObjectiveClosed() override;
    /// Puts the tracker into the round as it enters PreGame.
    void RoundJoined(TrainsRound& round) override;

  private:
    engine::Ref<engine::GameObject> nearMissTrackerObject_;
};

}  // namespace sy::objectives

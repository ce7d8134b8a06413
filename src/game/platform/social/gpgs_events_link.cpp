/*
 * Reports the player's progress to the game service's events. A completed round sends increments
 * through the subscription JoinRound makes, while growth of the network sends a running total
 * through the one made in Start.
 */
#include "game/platform/social/gpgs_events_link.h"

#include "game/platform/analytics/user_analytics_profile.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "services/social/gpgs_events_helper.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

// Both totals come from the current analytics profile, so they match what the analytics report.
GameEventTotals::Totals GPGSEventsLink::SavedTotals() const {
    const UserAnalyticsProfile profile = UserAnalyticsProfile::Current();
    return Totals{profile.numCities, profile.numRoundsPlayed};
}

void GPGSEventsLink::JoinRound(RoundContext& round) {
    // Dropped before the stats are looked up, so a round without stats does not leave the link
    // listening to the previous one.
    roundCompleted_.Reset();
    if (LevelStats* stats = round.levelStats())
        roundCompleted_ = stats->OnLevelCompleted.Subscribe([](LevelStats& completed) {
            // A round that delivered 14 trains sends 1 for the round and 14 for the trains.
            GPGSEventsHelper::SendIncrementEvent(GPGSEventsHelper::Events::FINISHED_ROUND, 1);
            GPGSEventsHelper::SendIncrementEvent(GPGSEventsHelper::Events::DELIVERED_TRAINS,
                                                 completed.trainsDelivered);
        });
}

void GPGSEventsLink::Start() {
    networkGrew_ = WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe([](MapTileLocation&) {
        // Sends the full count of connected locations, not one more per event.
        if (WorldMapLocations* map = WorldMapLocations::instance())
            GPGSEventsHelper::UpdateEventTotals(GPGSEventsHelper::Events::CONNECTED_LOCATION,
                                                map->CountConnectedLocation());
    });
}

void GPGSEventsLink::OnDestroy() {
    networkGrew_.Reset();
    roundCompleted_.Reset();
}

}  // namespace sy

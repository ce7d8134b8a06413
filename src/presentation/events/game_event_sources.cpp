#include "presentation/events/game_event_sources.h"

#include "core/haptics.h"
#include "presentation/events/game_event_binding.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "ui/tabs/custom_tab_view.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

using E = NotifyOnEvent::EventName;

bool GameEventSources::Bind(E name, GameEventBinding& binding, std::function<void()> call) {
    const auto value = static_cast<int>(name);
    if (value >= static_cast<int>(E::OnSendHapticImpact_Light) &&
        value <= static_cast<int>(E::OnSendHapticSelection_Changed)) {
        binding.On(HapticAnimationEvent::OnAnimationEvent, [call, value](HapticControl::FeedbackType type) {
            if (static_cast<int>(type) + 4000 == value) call();
        });
        return true;
    }
    return BindRound(name, binding, call) || BindMap(name, binding, call) ||
           BindTrader(name, binding, call) || BindObjectives(name, binding, call);
}

bool GameEventSources::BindMap(E name, GameEventBinding& binding, const std::function<void()>& call) {
    switch (name) {
        case E::OnMapPathsExtended:
            binding.On(WorldMapLocations::OnPathExtended(), [call](const std::vector<MapCoord>&) { call(); });
            return true;
        case E::OnLocationAddedToNetwork:
            binding.On(WorldMapLocations::OnNewLocationAddedToNetwork(),
                       [call](MapTileLocation&) { call(); });
            return true;
        default:
            return false;
    }
}

}  // namespace sy

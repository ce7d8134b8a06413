#include "mapscreens/world_map_stand_in.h"

#include "core/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "mapscreens/round_launcher.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapStandIn);

void WorldMapStandIn::Start() {
    if (LoadingBarDisplay::IsChangingScene()) return;
    const std::string city = RoundLauncher::StartingCity();
    if (city.empty()) {
        engine::Log::Error("No cities under data/cities: there is no round to play");
        return;
    }
    if (const std::optional<RoundLauncher::Round> round = RoundLauncher::RoundOfCity(city);
        round && RoundLauncher::Prepare(*round))
        RoundLauncher::LoadGame();
}

}  // namespace sy

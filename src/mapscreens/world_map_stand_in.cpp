/*
 * Counts unscaled frame time from the start of the component, then picks the starting city,
 * prepares its round and loads the game, giving way at both moments to a scene change already
 * under way.
 */
#include "mapscreens/world_map_stand_in.h"

#include "core/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "mapscreens/round_launcher.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapStandIn);

void WorldMapStandIn::Read(const engine::FieldReader& r) {
    r.Read("secondsBeforeRound", secondsBeforeRound);
    if (secondsBeforeRound < 0.0f) {
        engine::Log::Error("WorldMapStandIn: field 'secondsBeforeRound' is negative; 0 is used");
        secondsBeforeRound = 0.0f;
    }
}

void WorldMapStandIn::Start() {
    // waiting_ stays false on this return, so Update does not start a round later either.
    if (LoadingBarDisplay::IsChangingScene()) return;
    if (secondsBeforeRound <= 0.0f) {
        StartRound();
        return;
    }
    waiting_ = true;
}

void WorldMapStandIn::Update() {
    if (!waiting_) return;
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < secondsBeforeRound) return;
    waiting_ = false;
    // Asked again because a scene change may have begun during the wait; waiting_ is already
    // cleared, so the start is tried once.
    if (!LoadingBarDisplay::IsChangingScene()) StartRound();
}

void WorldMapStandIn::StartRound() {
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

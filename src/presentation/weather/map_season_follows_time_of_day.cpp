/*
 * Ties the map's season changer to DayNight: Update searches until a changer is alive, Link hands
 * it the day test, and the subscription made in Start reapplies the season at each change.
 */
#include "presentation/weather/map_season_follows_time_of_day.h"

#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "ui/themes/day_night.h"
#include "worldmap/drawing/world_map_season_changer.h"

namespace sy {

SY_REGISTER_COMPONENT(MapSeasonFollowsTimeOfDay);

void MapSeasonFollowsTimeOfDay::Start() {
    turned_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay) {
        if (WorldMapSeasonChanger* changer = changer_.Get()) changer->UpdateCurrentSeason();
    });
}

void MapSeasonFollowsTimeOfDay::Update() {
    // The map may come after the weather object (it is made while the scene loads).
    if (changer_.IsAlive()) return;
    if (WorldMapSeasonChanger* changer = engine::FindObjectOfType<WorldMapSeasonChanger>()) Link(*changer);
}

void MapSeasonFollowsTimeOfDay::Link(WorldMapSeasonChanger& changer) {
    changer_ = &changer;
    changer.isDayTime = [] { return DayNight::IsDayTime(); };
    // The change to night may have passed before the changer was found, so a link made at night
    // applies the season at once.
    if (!DayNight::IsDayTime()) changer.UpdateCurrentSeason();
}

}  // namespace sy

/*
 * Keeps one difficulty bubble for a star row and moves it toward the star of the chosen level.
 * AddTo links row and indicator both ways, ShowDifficulty makes the bubble once the city
 * qualifies, and SelectStarLevel records the star that Update then follows. A missing bubble is a
 * normal state for a city with too few levels open, so selection, focus and update return early
 * without one.
 */
#include "presentation/map/map_difficulty_indicator.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/map/map_location_difficulty_bubble.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

MapDifficultyIndicator& MapDifficultyIndicator::AddTo(MapStarIndicators& row) {
    MapDifficultyIndicator* indicator = row.GetComponent<MapDifficultyIndicator>();
    if (!indicator) indicator = &row.gameObject().AddComponent<MapDifficultyIndicator>();
    indicator->starIndicators = row;
    row.difficultyIndicator = *indicator;
    if (const CityLocation* city = row.city())
        indicator->ShowDifficulty(city->CityLevelForCurrentObjective(), *city);
    // Catches up with a row that is already open. This must follow ShowDifficulty, because
    // SetFocused does nothing until there is a bubble.
    if (row.IsFocused()) indicator->SetFocused();
    return *indicator;
}

MapLocationDifficultyBubble* MapDifficultyIndicator::bubble() const {
    return difficultyIndicator_.Get();
}

// A straight ramp: 0.2 s is halfway, giving 10 + 50 * 0.5 = 35. Times below 0 count as 0, and past
// 0.4 s the value stays at 60.
float MapDifficultyIndicator::LerpStrength(float seconds) {
    const float t = std::clamp(seconds / 0.4f, 0.0f, 1.0f);
    return 10.0f + 50.0f * t;
}

// Goes through world space, because star and bubble hang under different parents. For a bubble
// without a parent, world and local positions are the same.
engine::Vector3 MapDifficultyIndicator::TargetFor(const MapStarTouchSelector& star,
                                                  const engine::Transform& bubble) const {
    const engine::Transform* parent = bubble.parent();
    const engine::Transform* c = star.container.Get();
    const engine::Vector3 world = c ? c->position() : star.transform().position();
    return (parent ? parent->InverseTransformPoint(world) : world) + offsetFromStar;
}

void MapDifficultyIndicator::ShowDifficulty(int level, const CityLocation& city) {
    MapLocationDifficultyBubble* bubble = difficultyIndicator_.Get();
    // The level test guards only the making of a bubble; one that exists is kept and given the new
    // city.
    if (!bubble && city.UnlockedCityLevel() >= minimumStarsToShow) {
        engine::Transform* parent = transform().parent();
        bubble = &MapLocationDifficultyBubble::Create(parent ? *parent : transform());
        // Zero scale and inactive: the bubble stays unseen until SetFocused switches it on and
        // scales it in.
        bubble->transform().localScale = engine::Vector3(0.0f);
        bubble->gameObject().SetActive(false);
        bubble->SetDifficulty(level);
        difficultyIndicator_ = *bubble;
    }
    if (bubble) bubble->SetLocation(city);
    // Makes the selection below count as the first one, so the bubble jumps to its star without a
    // sound even when the level is unchanged.
    prevStarLevel_ = NO_LEVEL;
    SelectStarLevel(level);
}

void MapDifficultyIndicator::SelectStarLevel(int level) {
    MapLocationDifficultyBubble* bubble = difficultyIndicator_.Get();
    MapStarIndicators* row = starIndicators.Get();
    if (!bubble || !row) return;
    const std::vector<MapStarTouchSelector*> stars = row->CreatedStars();
    if (stars.empty()) return;
    // Clamped to the stars that exist: with 3 stars, level 5 picks index 2. The bubble gets the
    // unclamped level and limits it by its own list of texts.
    parentStar_ = *stars[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(stars.size()) - 1))];
    bubble->SetDifficulty(level);
    // Star and text are refreshed before this exit, so a repeated level still picks up a star the
    // row has made anew.
    if (level == prevStarLevel_) return;
    const bool first = prevStarLevel_ == NO_LEVEL;
    prevStarLevel_ = level;
    timeSinceSwitch_ = 0.0f;
    // A new row's bubble starts over its star rather than gliding in from the row's middle.
    if (first) bubble->transform().localPosition = TargetFor(*parentStar_.Get(), bubble->transform());
    if (WorldMapLocations::IsInitialised() && !first) SFXEvents::MapStarDifficultySelected();
}

void MapDifficultyIndicator::SetFocused() {
    MapLocationDifficultyBubble* bubble = difficultyIndicator_.Get();
    if (!bubble) return;
    bubble->gameObject().SetActive(true);
    // Ends the running tween first, or two would drive the same scale.
    activeTween_.Destroy();
    activeTween_ = scaleInData.GO(bubble->transform());
}

void MapDifficultyIndicator::ClearFocus() {
    MapLocationDifficultyBubble* bubble = difficultyIndicator_.Get();
    if (!bubble) return;
    activeTween_.Destroy();
    activeTween_ = scaleOutData.GO(bubble->transform());
}

void MapDifficultyIndicator::Update() {
    MapStarTouchSelector* star = parentStar_.Get();
    MapLocationDifficultyBubble* bubble = difficultyIndicator_.Get();
    if (!star || !bubble) return;
    const float dt = engine::Time::deltaTime();
    timeSinceSwitch_ += dt;
    engine::Transform& bt = bubble->transform();
    const engine::Vector3 target = TargetFor(*star, bt);
    // The cap prevents overshooting on slow frames: 60 * 0.05 s is 3, cut to 1, which lands
    // exactly on the target.
    const float k = std::clamp(LerpStrength(timeSinceSwitch_) * dt, 0.0f, 1.0f);
    bt.localPosition += (target - bt.localPosition) * k;
}

}  // namespace sy

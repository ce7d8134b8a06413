/*
 * Runs the life of the bubbles that point at map locations. A controller's UpdateIndicators
 * compares the wanted locations with its active bubbles, shrinks away the surplus and builds the
 * missing ones, which FollowCity ties to their location and controller. Each bubble then updates
 * itself every frame, comparing itself with its controller's active list to decide whether to
 * show. A removed bubble leaves that list at once but lives on until its shrink tween ends, so
 * IsValid guards the steps that need a live location.
 */
#include "mapscreens/indicators/map_object_floating_indicator.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/windows/state_manager.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

namespace {

// A bubble with no follower or no target counts as standing at the world origin, so the comparison
// between bubbles needs no null case.
engine::Vector3 FloatingIndicatorTarget(const MapObjectFloatingIndicator& bubble) {
    const WorldSpaceCircleFollow* f = bubble.follower.Get();
    const engine::Transform* t = f ? f->targetTransform.Get() : nullptr;
    return t ? t->position() : engine::Vector3(0.0f);
}

bool FloatingIndicatorTargetOnScreen(const MapObjectFloatingIndicator& bubble) {
    const WorldSpaceCircleFollow* f = bubble.follower.Get();
    return f && f->IsTargetOnScreen(0.0f, 1.0f);
}

}  // namespace

// Notifies even when the value is unchanged. The per-frame comparison sets false and then perhaps
// true, so an override of OnMultiShowChanged must cope with frequent repeated calls.
void MapObjectFloatingIndicator::SetShowingMultiple(bool value) {
    showingMultiple_ = value;
    OnMultiShowChanged();
}

void MapObjectFloatingIndicator::MakeInteractable(bool interactable) {
    if (interactable == interactable_) return;
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(interactable);
    interactable_ = interactable;
}

void MapObjectFloatingIndicator::OnEnable() {
    if (engine::ui::Button* b = button.Get())
        click_ = b->onClick.Subscribe([this] { HandleOnClickIndicator(); });
}

void MapObjectFloatingIndicator::OnDisable() {
    click_ = {};
}

void MapObjectFloatingIndicator::UpdateIndicator() {
    WorldSpaceCircleFollow* f = follower.Get();
    if (checkTargetOnScreen && f) MakeInteractable(!f->IsTargetOnScreen(CENTRE_MIN, CENTRE_MAX));
    const MapObjectFloatingIndicatorController* c = controller();
    // Evaluated before the follower is checked because it also updates the showing-multiple flag.
    // A bubble without a controller has no rivals and wins.
    const bool wins = c ? IsBubbleBetterThanTheRest(c->ActiveIndicators()) : true;
    if (!f) return;
    if (wins)
        f->Show();
    else
        f->Hide();
}

void MapObjectFloatingIndicator::HandleOnClickIndicator() {
    ZoomToAndCenterLocation();
}

void MapObjectFloatingIndicator::ZoomToAndCenterLocation() {
    if (!IsValid()) return;
    location()->GoToLocation();
}

void MapObjectFloatingIndicator::FollowCity(MapTileLocation& location,
                                            MapObjectFloatingIndicatorController& controller) {
    location_ = &location;
    controller_ = &controller;
    if (WorldSpaceCircleFollow* f = follower.Get()) f->targetTransform = &location.transform();
    if (engine::ui::Text* name = abbreviatedName.Get()) name->SetText(location.GetLocationName());
}

// Compares directions from the look-at point. With that point at the origin, a target at (10, 0,
// 0) and a rival at (4, 1, 0) give a cosine of about 0.97, above 0.85; the rival's squared
// distance of 17 beats 100, so this bubble hides. Seen from the rival, the other is farther, so it
// shows and is marked as several. At equal distances both show.
bool MapObjectFloatingIndicator::IsBubbleBetterThanTheRest(
    const std::vector<engine::Ref<MapObjectFloatingIndicator>>& bubbles) {
    const MapObjectFloatingIndicatorController* c = controller();
    const engine::Vector3 p = c ? c->LookAtPoint() : engine::Vector3(0.0f);
    const engine::Vector3 d = FloatingIndicatorTarget(*this) - p;
    const float dLength = glm::length(d);
    // A target exactly at the look-at point has no direction; the zero vector makes every cosine
    // 0, so no rival can hide it, and a division by zero is avoided.
    const engine::Vector3 n = dLength > 0.0f ? d / dLength : engine::Vector3(0.0f);
    SetShowingMultiple(false);
    if (FloatingIndicatorTargetOnScreen(*this)) return true;
    for (const engine::Ref<MapObjectFloatingIndicator>& ref : bubbles) {
        const MapObjectFloatingIndicator* other = ref.Get();
        // Targets on screen show their own bubbles and take no part in the contest.
        if (!other || other == this || FloatingIndicatorTargetOnScreen(*other)) continue;
        const engine::Vector3 v = FloatingIndicatorTarget(*other) - p;
        const float vLength = glm::length(v);
        if (vLength <= 0.0f || glm::dot(n, v / vLength) <= SAME_DIRECTION) continue;
        if (glm::dot(v, v) < glm::dot(d, d)) return false;
        SetShowingMultiple(true);
    }
    return true;
}

void MapObjectFloatingIndicator::HideAndDestroy() {
    if (!location()) return;
    // The follower also drives the bubble's placement and scale, so it is switched off before the
    // tween takes over the scale.
    if (WorldSpaceCircleFollow* f = follower.Get()) f->SetEnabled(false);
    // The tween's callback may run after the bubble was destroyed some other way, so it holds a
    // checked reference and not `this`.
    engine::Ref<MapObjectFloatingIndicator> self = this;
    deathScaleTween =
        engine::Tween::To(transform(), DEATH_SECONDS, engine::TweenConfig().Scale(0.0f).OnComplete([self] {
            if (MapObjectFloatingIndicator* b = self.Get()) {
                // Once the tween has ended IsDying no longer holds; clearing the location keeps
                // IsValid false until the object is gone.
                b->location_ = nullptr;
                engine::Destroy(b->gameObject());
            }
        }));
}

void MapObjectFloatingIndicatorController::Start() {
    if (!ClearsOnStateChange()) return;
    stateChanged_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { ClearAllIndicators(); });
}

void MapObjectFloatingIndicatorController::OnDestroy() {
    stateChanged_ = {};
}

engine::Vector3 MapObjectFloatingIndicatorController::LookAtPoint() const {
    const engine::Transform* t = lookAtTarget.Get();
    return t ? t->position() : engine::Vector3(0.0f);
}

// With bubbles for A and B and a list of B and C, the first pass removes A's bubble and takes B
// off the list, and the last loop makes one for C. Only one match is taken off per bubble, so a
// location listed twice would get a second bubble.
void MapObjectFloatingIndicatorController::UpdateIndicators(std::vector<MapTileLocation*>& locations) {
    for (const engine::Ref<MapObjectFloatingIndicator>& ref : activeIndicators_) {
        MapObjectFloatingIndicator* bubble = ref.Get();
        if (!bubble || !bubble->IsValid()) continue;
        auto it = std::find(locations.begin(), locations.end(), bubble->location());
        if (it != locations.end())
            locations.erase(it);
        else
            bubble->HideAndDestroy();
    }
    // HideAndDestroy has just started the tween of each surplus bubble, which makes it invalid, so
    // this drops those together with bubbles already destroyed.
    std::erase_if(activeIndicators_, [](const engine::Ref<MapObjectFloatingIndicator>& ref) {
        const MapObjectFloatingIndicator* b = ref.Get();
        return !b || !b->IsValid();
    });
    if (!indicatorPrefab) return;
    engine::Transform& parent = indicatorParent.Get() ? *indicatorParent.Get() : transform();
    for (MapTileLocation* location : locations) {
        if (!location) continue;
        MapObjectFloatingIndicator& bubble = indicatorPrefab(parent);
        activeIndicators_.emplace_back(&bubble);
        bubble.FollowCity(*location, *this);
    }
}

void MapObjectFloatingIndicatorController::ClearAllIndicators() {
    for (const engine::Ref<MapObjectFloatingIndicator>& ref : activeIndicators_)
        if (MapObjectFloatingIndicator* bubble = ref.Get()) bubble->HideAndDestroy();
    // The list empties at once while the bubbles are still shrinking, so the next update builds
    // new ones even for the same locations.
    activeIndicators_.clear();
}

}  // namespace sy

/*
 * Holds a baseline snapshot of each factory and shows how the current one differs from it. The
 * baseline is taken when a bubble starts to follow its factory and replaced on every commit;
 * layout cost updates take a new current snapshot and rewrite the labels, while UpdateIndicator
 * decides whether the bubble shows. Snapshots are cached by frame, so code that changes the
 * network must reset snapshotFrame_ before reading again. The controller adds up the deltas of the
 * visible bubbles and feeds the sum to the sounds.
 */
#include "mapscreens/indicators/factory_info_bubble.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "shipments/map_location_factory.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

namespace {

std::string FactoryBubbleSigned(int v) {
    // A gain needs its sign added, as std::to_string writes only the minus: 3 gives "+3", 0 gives
    // "0" and -2 gives "-2".
    return v > 0 ? "+" + std::to_string(v) : std::to_string(v);
}

}  // namespace

void FactoryInfoBubbleText::SetText(int connected, const std::string& connectedDelta, int open, int notOpen,
                                    int available, int keys, const std::string& keysDelta,
                                    const std::string& name, const std::string& shortName) {
    for (const Labels& label : labels) {
        engine::ui::Text* text = label.text.Get();
        if (!text) continue;
        // The order of this list fixes which number each value has in the localised texts, so
        // moving an entry would change what those texts show.
        text->SetText(Localisation::Format(label.format, {connected, connectedDelta, open, notOpen, available,
                                                          keys, keysDelta, name, shortName}));
    }
}

MapLocationFactory* FactoryInfoBubble::factory() const {
    // Null when the followed location is not a factory or there is no location, which is why the
    // callers test the result first.
    return dynamic_cast<MapLocationFactory*>(location());
}

FactorySnapshot FactoryInfoBubble::CurrentSnapshot() const {
    const std::int64_t frame = engine::Time::frameCount();
    // Several methods ask for the snapshot within one frame, and only the first call takes it.
    // Setting snapshotFrame_ to -1 forces a new one. Without a factory the result is a default
    // snapshot.
    if (frame != snapshotFrame_) {
        const MapLocationFactory* f = factory();
        snapshot_ = f ? f->GetSnapshot() : FactorySnapshot{};
        snapshotFrame_ = frame;
    }
    return snapshot_;
}

void FactoryInfoBubble::Start() {
    if (MapContext* context = map.Get())
        subscriptions_ += context->screenGates.OnLayoutCostUpdated.Subscribe(
            [this](bool valid) { HandleUpdatedCost(valid); });
    // Commits fall back to the context found from this component, while layout costs above are
    // heard only from the map that was given.
    MapContext* context = map.Get();
    if (!context) context = MapContext::Of(*this);
    if (context)
        subscriptions_ += context->editSession.OnCommitMapChanges.Subscribe([this] { HandleCommit(); });
}

void FactoryInfoBubble::OnDestroy() {
    subscriptions_.Clear();
}

void FactoryInfoBubble::MakeInteractable(bool interactable) {
    MapObjectFloatingIndicator::MakeInteractable(interactable);
    for (const engine::Ref<engine::ui::Graphic>& ref : graphicElements)
        if (engine::ui::Graphic* g = ref.Get()) g->raycastTarget = interactable;
}

void FactoryInfoBubble::HandleOnClickIndicator() {
    if (IsValid()) location()->GoToLocation();
}

void FactoryInfoBubble::FollowCity(MapTileLocation& location,
                                   MapObjectFloatingIndicatorController& controller) {
    MapObjectFloatingIndicator::FollowCity(location, controller);
    // An existing baseline is kept: following again logs an error and returns before the snapshot
    // could be overwritten.
    if (originalSnapshot) {
        engine::Log::Error("Trying to re-follow factory[{0}] - but we already are",
                           location.gameObject().name);
        return;
    }
    if (!factory()) return;
    snapshotFrame_ = -1;
    originalSnapshot = CurrentSnapshot();
    // Passing the same snapshot twice makes both changes 0, so the bubble starts with its groups
    // and particles off and not interactable.
    UpdateLabels(*originalSnapshot, *originalSnapshot);
}

// The other bubbles are ignored; the answer is only whether this factory's connections or keys
// differ from the baseline. UpdateIndicator can therefore pass an empty list.
bool FactoryInfoBubble::IsBubbleBetterThanTheRest(
    const std::vector<engine::Ref<MapObjectFloatingIndicator>>&) {
    if (!factory() || !originalSnapshot) return false;
    const FactorySnapshot now = CurrentSnapshot();
    return now.currentConnections() != originalSnapshot->currentConnections() ||
           now.totalUnlockedKeys() != originalSnapshot->totalUnlockedKeys();
}

int FactoryInfoBubble::GetKeyDelta() const {
    if (!factory() || !originalSnapshot) return 0;
    const FactorySnapshot now = CurrentSnapshot();
    const int s = now.currentConnections() - originalSnapshot->currentConnections();
    const int k = now.totalUnlockedKeys() - originalSnapshot->totalUnlockedKeys();
    // Any loss wins over a gain, and the larger change stands for both instead of their sum: slots
    // +2 with keys -1 gives -1, +1 with +3 gives 3, and -1 with -2 gives -2.
    return (s < 0 || k < 0) ? std::min(s, k) : std::max(s, k);
}

void FactoryInfoBubble::UpdateLabels(const FactorySnapshot& before, const FactorySnapshot& now) {
    const MapLocationFactory* f = factory();
    if (!f) return;
    const int s = now.currentConnections() - before.currentConnections();
    const int k = now.totalUnlockedKeys() - before.totalUnlockedKeys();
    const int open = f->GetSlotsOpen();
    const int available = f->GetMaxSlotsAvailable();
    if (FactoryInfoBubbleText* text = labels.Get()) {
        const std::string name = f->GetLocationName();
        text->SetText(now.currentConnections(), FactoryBubbleSigned(s), open, available - open, available,
                      now.totalUnlockedKeys(), FactoryBubbleSigned(k), name, name);
    }
    if (engine::GameObject* g = keysGroups.Get()) g->SetActive(k != 0);
    if (engine::GameObject* g = slotsGroups.Get()) g->SetActive(s != 0);
    // The slots decide the direction, and the keys count only when the slots are unchanged. Slots
    // +1 with keys -2 therefore show as a gain, unlike in GetKeyDelta, where any loss wins.
    if (engine::GameObject* p = positiveParticles.Get()) p->SetActive(s > 0 || (s == 0 && k > 0));
    const bool lost = s < 0 || (s == 0 && k < 0);
    const engine::Color colour = lost ? lostColour.value(*this) : gainedColour.value(*this);
    for (const engine::Ref<engine::ui::Image>& ref : colourThese)
        if (engine::ui::Image* image = ref.Get()) image->SetColor(colour);
    if (WorldSpaceCircleFollow* f2 = follower.Get())
        f2->squareRotation.y = (s >= 1 && k >= 1) ? doubleLineHeight : singleLineHeight;
    // A tap is accepted only while there is a change to show; UpdateIndicator also reads this
    // state to decide whether the labels need filling.
    MakeInteractable(s != 0 || k != 0);
}

void FactoryInfoBubble::UpdateIndicator() {
    WorldSpaceCircleFollow* f = follower.Get();
    // isFactoryValid starts false and is set by HandleUpdatedCost, so the bubble stays hidden
    // until a cost update finds the factory in the network.
    if (isFactoryValid && IsBubbleBetterThanTheRest({})) {
        if (f) f->Show();
        // Labels are filled here only while the bubble is not interactable; further changes reach
        // them through HandleUpdatedCost.
        if (!isInteractable() && originalSnapshot) UpdateLabels(*originalSnapshot, CurrentSnapshot());
    } else if (f) {
        f->Hide();
    }
    if (engine::ParticleSystem* p = particlesToDisableDuringTutorials.Get()) {
        const MapContext* context = map.Get() ? map.Get() : MapContext::Of(*this);
        const bool tutorial = MapContext::IsTutorialRunningOn(context);
        // Equal values mean the emission is in the wrong state, on during a tutorial or off
        // without one, so the setter is called only when something must change.
        if (p->emissionEnabled() == tutorial) p->SetEmissionEnabled(!tutorial);
    }
}

void FactoryInfoBubble::HandleUpdatedCost(bool) {
    if (MapTileLocation* l = location()) {
        const WorldMapLocations* registry = locations.Get();
        // A missing registry counts as not in the network, which hides the bubble at the next
        // UpdateIndicator.
        isFactoryValid = registry && registry->IsLocationInNetwork(l);
    }
    if (originalSnapshot) {
        snapshotFrame_ = -1;  // the edit changed the network this frame
        UpdateLabels(*originalSnapshot, CurrentSnapshot());
    } else {
        engine::Log::Info("Can't Update layout because originalSnapshot is NULL");
    }
}

void FactoryInfoBubble::HandleCommit() {
    if (!factory()) return;
    snapshotFrame_ = -1;
    // The committed layout becomes the new zero point. With 2 connections at first and 4 at the
    // commit, the change goes from +2 back to 0, and a fifth connection then shows as +1.
    originalSnapshot = CurrentSnapshot();
    UpdateLabels(*originalSnapshot, *originalSnapshot);
}

void FactoryInfoBubbleSFX::Update() {
    const FactoryInfoBubble* b = bubble.Get();
    // The value is polled every frame, and a missing bubble counts as no change.
    sfxEvents.SetShowingValue(b ? b->GetKeyDelta() : 0);
}

std::vector<MapTileLocation*> FactoryInfoBubbleController::ConnectedFactories() const {
    std::vector<MapTileLocation*> out;
    const WorldMapLocations* registry = locations.Get();
    if (!registry) return out;
    // The cast keeps only factories and also drops null entries; the registry's order is
    // preserved.
    for (MapTileLocation* l : registry->GetConnectedLocations())
        if (dynamic_cast<MapLocationFactory*>(l)) out.push_back(l);
    return out;
}

void FactoryInfoBubbleController::Start() {
    MapObjectFloatingIndicatorController::Start();
    // The context is settled before subscribing, and Update reads the same reference to tell
    // whether an edit is running.
    if (!map.Get()) map = MapContext::Of(*this);
    if (MapContext* context = map.Get()) {
        subscriptions_ += context->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            std::vector<MapTileLocation*> factories = ConnectedFactories();
            UpdateIndicators(factories);
        });
        subscriptions_ += context->editSession.OnExitEditLayoutMode.Subscribe([this] {
            ClearAllIndicators();
            sfxEvents.SetShowingValue(0);
            sfxEvents.ResetRemembered();
        });
    }
}

void FactoryInfoBubbleController::OnDestroy() {
    subscriptions_.Clear();
    sfxEvents.SetShowingValue(0);
    MapObjectFloatingIndicatorController::OnDestroy();
}

void FactoryInfoBubbleController::Update() {
    // Outside the edit mode the value is held at 0, whatever bubbles are still listed.
    sfxEvents.SetShowingValue(MapContext::IsEditing(map.Get()) ? CalculateNetChange() : 0);
}

// Gains and losses cancel out: visible bubbles at +3 and -1 give 2, and a hidden one at +2 adds
// nothing.
int FactoryInfoBubbleController::CalculateNetChange() const {
    int sum = 0;
    for (const engine::Ref<MapObjectFloatingIndicator>& ref : activeIndicators_) {
        const auto* bubble = dynamic_cast<const FactoryInfoBubble*>(ref.Get());
        const WorldSpaceCircleFollow* f = bubble ? bubble->follower.Get() : nullptr;
        if (f && f->isVisible()) sum += bubble->GetKeyDelta();
    }
    return sum;
}

// Unlike the net sum, one changed bubble is enough here: +1 and -1 add up to 0 in
// CalculateNetChange but still answer true.
bool FactoryInfoBubbleController::IsShowingAnyChange() const {
    for (const engine::Ref<MapObjectFloatingIndicator>& ref : activeIndicators_) {
        const auto* bubble = dynamic_cast<const FactoryInfoBubble*>(ref.Get());
        const WorldSpaceCircleFollow* f = bubble ? bubble->follower.Get() : nullptr;
        if (f && f->IsActiveInState() && bubble->GetKeyDelta() != 0) return true;
    }
    return false;
}

}  // namespace sy

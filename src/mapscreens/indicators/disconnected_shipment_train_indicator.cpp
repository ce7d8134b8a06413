/*
 * Keeps the marks in step with the trains that have lost their path. Each broken or updated path
 * makes the controller gather all such trains again and match them against the marks it holds. A
 * mark is valid while its train reference is alive; hiding resets that reference first, so the
 * controller can forget the mark while it is still shrinking on screen.
 */
#include "mapscreens/indicators/disconnected_shipment_train_indicator.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/ui/controls/button.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/bubbles/world_space_circle_follow.h"

namespace sy {

void DisconnectedShipmentTrainIndicator::OnEnable() {
    // The subscription lives in click_, which OnDisable empties, so a disabled mark hears no taps
    // and enabling it again subscribes once more.
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { HandleClick(); });
}

void DisconnectedShipmentTrainIndicator::FollowTrain(WorldMapShipmentTrain& train) {
    train_ = &train;
    if (WorldSpaceCircleFollow* f = follower.Get()) f->targetTransform = &train.transform();
}

bool DisconnectedShipmentTrainIndicator::HandleClick() {
    WorldMapShipmentTrain* t = train_.Get();
    const WorldSpaceCircleFollow* f = follower.Get();
    // A train already in view needs no camera move. With no follower to ask, the zoom goes ahead.
    if (!t || (f && f->IsTargetOnScreen(0.0f, 1.0f))) return false;
    disconnectedZoom.Zoom(t->transform().position());
    return true;
}

void DisconnectedShipmentTrainIndicator::HideAndDestroy() {
    // The train reference doubles as the guard against a second call, which would otherwise start
    // another tween on the same mark.
    if (!train_.IsSet()) return;
    // This makes IsValid false at once, which is what lets UpdateIndicators drop the mark from its
    // list before the 0.3 second tween ends.
    train_.Reset();
    if (WorldSpaceCircleFollow* f = follower.Get()) f->SetEnabled(false);
    // The callback goes through a reference and looks the mark up again, because the object may be
    // gone by the time the tween completes.
    engine::Ref<DisconnectedShipmentTrainIndicator> self = this;
    scaleTween = engine::Tween::To(transform(), 0.3f, engine::TweenConfig().Scale(0.0f).OnComplete([self] {
        if (DisconnectedShipmentTrainIndicator* me = self.Get()) engine::Destroy(me->gameObject());
    }));
}

void DisconnectedShipmentTrainController::Start() {
    // The shipment passed in is ignored, since the full list is rebuilt each time; one event can
    // therefore add and remove several marks.
    subscriptions_ += ShipmentInTransit::OnShipmentPathBroken().Subscribe([this](ShipmentInTransit&) {
        std::vector<WorldMapShipmentTrain*> trains = DisconnectedTrains();
        UpdateIndicators(trains);
    });
    subscriptions_ += ShipmentInTransit::OnShipmentPathUpdated().Subscribe([this](ShipmentInTransit&) {
        std::vector<WorldMapShipmentTrain*> trains = DisconnectedTrains();
        UpdateIndicators(trains);
    });
    if (MapContext* map = MapContext::Of(*this))
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { ClearAllIndicators(); });
}

std::vector<WorldMapShipmentTrain*> DisconnectedShipmentTrainController::DisconnectedTrains() const {
    std::vector<WorldMapShipmentTrain*> out;
    const WorldMapShipmentVisualization* trains = visualization.Get();
    if (!trains) return out;
    // Trains without shipment data are skipped, as there is no path to ask about.
    for (WorldMapShipmentTrain* t : trains->GetActiveTrains())
        if (t && t->GetShipmentData() && !t->GetShipmentData()->HasPathToDestination()) out.push_back(t);
    return out;
}

// Works in three steps: match the old marks, drop the dead ones, then mark what is left. With
// marks on A and B and a list of B and C, A is hidden, B keeps its mark and is struck off the
// list, and C gets a new mark.
void DisconnectedShipmentTrainController::UpdateIndicators(std::vector<WorldMapShipmentTrain*>& trains) {
    for (const engine::Ref<DisconnectedShipmentTrainIndicator>& ref : activeIndicators_) {
        DisconnectedShipmentTrainIndicator* mark = ref.Get();
        if (!mark || !mark->IsValid()) continue;
        auto it = std::find(trains.begin(), trains.end(), mark->train());
        if (it != trains.end())
            trains.erase(it);
        else
            mark->HideAndDestroy();
    }
    // Runs after the matching loop so that it also removes the marks just hidden there, whose
    // train reference has been reset.
    std::erase_if(activeIndicators_, [](const engine::Ref<DisconnectedShipmentTrainIndicator>& ref) {
        const DisconnectedShipmentTrainIndicator* m = ref.Get();
        return !m || !m->IsValid();
    });
    // Calling an empty std::function throws. The check stands after the clean-up, so outdated
    // marks still go when there is no builder.
    if (!indicatorPrefab) return;
    engine::Transform& parent = indicatorParent.Get() ? *indicatorParent.Get() : transform();
    for (WorldMapShipmentTrain* train : trains) {
        if (!train) continue;
        DisconnectedShipmentTrainIndicator& mark = indicatorPrefab(parent);
        activeIndicators_.emplace_back(&mark);
        mark.FollowTrain(*train);
    }
}

void DisconnectedShipmentTrainController::ClearAllIndicators() {
    for (const engine::Ref<DisconnectedShipmentTrainIndicator>& ref : activeIndicators_)
        if (DisconnectedShipmentTrainIndicator* mark = ref.Get()) mark->HideAndDestroy();
    // The list is emptied straight away; the marks finish shrinking and destroy themselves.
    activeIndicators_.clear();
}

}  // namespace sy

/*
 * Runs the map train of a one-off shipment together with its bubble and its path highlight.
 * SetShipmentTrain takes the journey, builds the model once and makes a new bubble while the
 * journey is still under way. From then on Update applies the hiding asked for by the active UI
 * state, moves the train to the journey's present tile and lets the highlighter build on.
 * FixPosition, called from outside with the trains already placed, only changes a push distance,
 * which the next UpdatePositionOnPath turns into movement. The bubble lives on a shared canvas
 * rather than under the train, so this class has to destroy it itself.
 */
#include "shipments/maptrains/world_map_shipment_train.h"

#include <algorithm>
#include <cmath>

#include "core/time/zintu_time.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "shipments/global_shipment_data.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train_cargo_display.h"
#include "shipments/maptrains/world_map_shipment_train_hurry_button.h"
#include "shipments/maptrains/world_map_shipment_train_time_display.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_train.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/world_map_path_highlighter.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

namespace {

constexpr float BUBBLE_WIDTH = 150.0f;
constexpr float BUBBLE_HEIGHT = 44.0f;

engine::GameObject& UiPart(const char* name, engine::Transform& parent, engine::Vector2 size,
                           engine::Vector2 at = {0.0f, 0.0f}) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    // Both anchors sit at the parent's middle, so size is the part's full size and the position is
    // counted from the parent's centre.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return go;
}

engine::ui::Text& Label(engine::GameObject& go, float size) {
    auto& text = go.AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color(0.96f, 0.95f, 0.90f, 1.0f));
    // Labels take no pointer hits, so the price text does not catch taps meant for the hurry
    // button beneath it.
    text.raycastTarget = false;
    return text;
}

/// The bubble over a one-off train: the cargo's disc, the time left, and the hurry button with its price.
engine::GameObject& MakeBubble(engine::Transform& canvas, engine::Transform& train) {
    engine::GameObject& go = UiPart("ShipmentTrainBubble", canvas, {BUBBLE_WIDTH, BUBBLE_HEIGHT});
    auto& follow = go.AddComponent<WorldSpaceCircleFollow>();
    // The bubble is a child of the canvas, so this component is what ties its place to the train.
    follow.targetTransform = train;
    follow.worldCamera = engine::Camera::main();
    // High enough over the train not to cover the town it stands in.
    follow.worldSpaceOffset = {0.0f, 2.8f, 0.0f};
    follow.distanceFromTarget = RangeCurve{0.05f, 0.05f};
    auto& back = go.AddComponent<engine::ui::Image>();
    back.SetSprite(engine::ui::UiSprites::Get("panel"));
    back.SetType(engine::ui::Image::Type::Sliced);
    back.SetColor(engine::Color(0.13f, 0.19f, 0.27f, 0.94f));  // light text on a dark plate
    back.raycastTarget = false;

    engine::GameObject& cargoGo =
        UiPart("Cargo", go.transform(), {30.0f, 30.0f}, {-BUBBLE_WIDTH * 0.5f + 22.0f, 0.0f});
    auto& cargoImage = cargoGo.AddComponent<engine::ui::Image>();
    cargoImage.SetSprite(engine::ui::UiSprites::Get("knob"));
    cargoImage.raycastTarget = false;
    go.AddComponent<WorldMapShipmentTrainCargoDisplay>().cargoImage = cargoImage;

    // Spans -45 to 25 across the plate, ending where the hurry button begins: that one is centred
    // at 75 - 28 = 47 and is 44 wide. The names "Time" and "Hurry" are what ApplyHidden searches
    // for, so they must be changed in both places.
    engine::GameObject& timeGo = UiPart("Time", go.transform(), {70.0f, BUBBLE_HEIGHT}, {-10.0f, 0.0f});
    auto& time = go.AddComponent<WorldMapShipmentTrainTimeDisplay>();
    time.timeLabel = Label(timeGo, 18.0f);

    engine::GameObject& hurryGo =
        UiPart("Hurry", go.transform(), {44.0f, 34.0f}, {BUBBLE_WIDTH * 0.5f - 28.0f, 0.0f});
    auto& hurryBack = hurryGo.AddComponent<engine::ui::Image>();
    hurryBack.SetSprite(engine::ui::UiSprites::Get("button"));
    hurryBack.SetType(engine::ui::Image::Type::Sliced);
    hurryBack.SetColor(engine::Color(0.3f, 0.7f, 0.35f, 1.0f));
    auto& button = hurryGo.AddComponent<engine::ui::Button>();
    engine::GameObject& priceGo = UiPart("Price", hurryGo.transform(), {44.0f, 34.0f});
    // The display components are put on the bubble's root rather than on the parts they control,
    // so each is given references to its label, image or button.
    auto& hurry = go.AddComponent<WorldMapShipmentTrainHurryButton>();
    hurry.hurryButton = button;
    hurry.priceElement = priceGo;
    hurry.hurryPrice = Label(priceGo, 18.0f);
    hurry.tintToMatchDestinationColor.emplace_back(&hurryBack);
    return go;
}

}  // namespace

WorldMapShipmentTrain::WorldMapShipmentTrain()
    : highlighter_(std::make_unique<WorldMapPathHighlighter>(engine::Vector3(0.0f, 0.05f, 0.0f))) {}

// Defined here because the header only forward-declares WorldMapPathHighlighter, and unique_ptr
// needs the complete type to delete it.
WorldMapShipmentTrain::~WorldMapShipmentTrain() = default;

// Can be called again with another train: the model is kept, while the bubble is thrown away and
// decided on anew.
void WorldMapShipmentTrain::SetShipmentTrain(ShipmentTrain& train) {
    journey_ = train.currentActiveJourney;
    if (!model_.Get()) {
        engine::MeshData d;
        MeshBuilder b(d);
        const engine::Color body(0.92f, 0.86f, 0.30f), dark(0.2f, 0.2f, 0.22f);
        b.Box({-0.3f, 0.12f, -0.8f}, {0.3f, 0.6f, 0.8f}, body);
        b.Box({-0.34f, 0.0f, -0.85f}, {0.34f, 0.14f, 0.85f}, dark);
        engine::GameObject& go = engine::GameObject::Create("ShipmentTrainModel", &transform());
        go.AddComponent<engine::MeshFilter>().SetMesh(
            std::make_shared<engine::Mesh>(std::move(d), "ShipmentTrain"));
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
        model_ = go;
    }
    HighlightPath();
    UpdatePositionOnPath();
    trainId_ = train.id.id;
    if (engine::GameObject* old = bubble_.Get()) engine::Destroy(old);
    // Emptied here because the conditions below may not produce a new bubble.
    bubble_.Reset();
    const GlobalShipmentData::TrainInfo* info = GlobalShipmentData::Get().GetTrainWithID(trainId_);
    WorldMapShipmentVisualization* keeper = WorldMapShipmentVisualization::instance();
    engine::Transform* canvas = keeper ? keeper->bubbleCanvas() : nullptr;
    // A bubble needs a journey that arrives later than now, a catalogue entry that names a follow
    // prefab, and a canvas to stand on. If one is missing the train runs without a bubble.
    if (journey_ && journey_->ArrivalTimeUtc() > ZintuTime::UtcNow() && info &&
        !info->followTrainPrefab.empty() && canvas) {
        bubble_ = MakeBubble(*canvas, transform());
        // ApplyStateHiding acts only when the active state changes, so a bubble made in the middle
        // of such a state has to be given the current flags here.
        ApplyHidden();
        UpdateCircleFollower();
    }
}

// Relies on trainId_ being set already. Without a catalogue entry the hurry button gets the
// journey but no train info.
void WorldMapShipmentTrain::UpdateCircleFollower() {
    engine::GameObject* bubble = bubble_.Get();
    if (!bubble) return;
    const GlobalShipmentData::TrainInfo* info = GlobalShipmentData::Get().GetTrainWithID(trainId_);
    if (auto* time = bubble->GetComponentInChildren<WorldMapShipmentTrainTimeDisplay>(true))
        time->SetShipmentData(journey_);
    if (auto* hurry = bubble->GetComponentInChildren<WorldMapShipmentTrainHurryButton>(true)) {
        hurry->SetShipmentData(journey_);
        if (info) hurry->SetTrainInfo(*info);
    }
    if (auto* cargo = bubble->GetComponentInChildren<WorldMapShipmentTrainCargoDisplay>(true))
        cargo->SetShipmentData(journey_);
}

// A train without a journey does not count as broken.
bool WorldMapShipmentTrain::IsPathBroken() const {
    return journey_ && !journey_->HasPathToDestination();
}

void WorldMapShipmentTrain::SetOrdering(int order) {
    order_ = order;
    // An empty list leaves the highlight's offset as it is, and also keeps the clamp below from
    // getting an upper bound of -1.
    if (offsetPerOrder.empty()) return;
    // Places past the end share the last offset: with three entries, order 5 uses index 2 and a
    // negative order index 0. order_ keeps the number as given.
    const int i = std::clamp(order, 0, static_cast<int>(offsetPerOrder.size()) - 1);
    highlighter_->SetOffset(offsetPerOrder[static_cast<std::size_t>(i)]);
}

void WorldMapShipmentTrain::HighlightPath() {
    if (!journey_) return;
    // The shipment's factory asks the map it joined whether paths are highlighted.
    const auto* sender = dynamic_cast<const MapLocationFactory*>(journey_->GetOriginLocation());
    // With highlights off, the method leaves whatever is already drawn untouched; only a missing
    // path, below, clears it.
    if (!(sender ? sender->mapServices() : FactoryMapServices(nullptr)).MapPathHighlightsEnabled()) return;
    if (!journey_->HasPathToDestination()) {
        highlighter_->ClearVisualSpline();
        return;
    }
    const MapTileLocation* origin = journey_->GetOriginLocation();
    if (!origin || !origin->locationData) return;
    // Only the remaining path is passed, so the stretch already travelled is no longer part of the
    // request.
    highlighter_->HighlightPath(journey_->GetRemainingPath(), origin->locationData);
}

// Shares the automatic trains' geometry, including the curve on a connected bend, but ignores the
// pose's scale, so this train does not shrink at a location.
void WorldMapShipmentTrain::UpdatePositionOnPath() {
    if (!journey_) return;
    const TrackTilePosition p = journey_->GetTilePosition();
    const WorldMapAutoShipmentTrain::Pose pose = WorldMapAutoShipmentTrain::GetWorldPosOnTrack(p);
    // The push from FixPosition is laid along the present heading, so it moves the train ahead in
    // a straight line even on a bend.
    transform().SetPosition(pose.position + pose.forward * moveForwardByX_ +
                            engine::Vector3(0.0f, 0.6f, 0.0f));
    transform().localRotation =
        engine::Euler(0.0f, glm::degrees(std::atan2(pose.forward.x, pose.forward.z)), 0.0f);
    // The highlight is asked for again only on entering another cell, not each frame.
    if (p.coord != currentMapPosition_) {
        currentMapPosition_ = p.coord;
        HighlightPath();
    }
}

// Only trains in `placed` count, so whichever is handled first with an empty list is not pushed,
// and the later ones give way.
void WorldMapShipmentTrain::FixPosition(const std::vector<WorldMapShipmentTrain*>& placed, float deltaTime) {
    const engine::Vector3 here = transform().position();
    // -1 stands for no other train found, since a real distance is never negative.
    float nearest = -1.0f;
    for (const WorldMapShipmentTrain* other : placed) {
        if (!other || other == this) continue;
        const float d = glm::distance(here, other->transform().position());
        if (nearest < 0.0f || d < nearest) nearest = d;
    }
    // With the defaults, a neighbour 1.0 away leaves a gap of 0.5 to trainSize, so the push grows
    // by 0.5 * 0.1 = 0.05 a second. The easing back takes a tenth of what is left at each call and
    // does not depend on deltaTime.
    if (nearest >= 0.0f && nearest < trainSize)
        moveForwardByX_ += (trainSize - nearest) * deltaTime * moveForwardLerp;
    else
        moveForwardByX_ -= moveForwardByX_ * resetLerp;
}

// Sets all three flags, so going straight from one entry to another also brings back the parts the
// new one does not name.
void WorldMapShipmentTrain::Hide(const HideTrainOnStateData& entry) {
    modelHidden_ = entry.hideTrainModel;
    hurryHidden_ = entry.hideHurryButton;
    timeHidden_ = entry.hideShipmentTime;
    ApplyHidden();
}

void WorldMapShipmentTrain::Show() {
    modelHidden_ = hurryHidden_ = timeHidden_ = false;
    ApplyHidden();
}

void WorldMapShipmentTrain::ApplyHidden() {
    if (engine::GameObject* m = model_.Get()) m->SetActive(!modelHidden_);
    engine::GameObject* bubble = bubble_.Get();
    if (!bubble) return;
    // The bubble goes when both its parts are hidden; otherwise only the named part.
    bubble->SetActive(!(hurryHidden_ && timeHidden_));
    // The cargo disc has no flag of its own: it disappears only with the whole bubble.
    for (engine::Transform* child : bubble->transform().children()) {
        engine::GameObject& part = child->gameObject();
        if (part.name == "Hurry") part.SetActive(!hurryHidden_);
        if (part.name == "Time") part.SetActive(!timeHidden_);
    }
}

// The first active entry in list order wins. If entries 0 and 2 are active, 0 applies; once it
// ends, 2 takes over, and with none left everything is shown. Entries without a state name are
// passed over.
void WorldMapShipmentTrain::ApplyStateHiding() {
    int active = -1;
    for (std::size_t i = 0; i < hideDuringStates.size(); ++i)
        if (!hideDuringStates[i].stateRef.name.empty() && hideDuringStates[i].stateRef.IsActive()) {
            active = static_cast<int>(i);
            break;
        }
    // Acts only on a change, so a Hide or Show called from outside lasts until another entry
    // becomes the active one.
    if (active == hiddenBy_) return;
    hiddenBy_ = active;
    if (active < 0)
        Show();
    else
        Hide(hideDuringStates[active]);
}

void WorldMapShipmentTrain::Update() {
    ApplyStateHiding();
    // Comes before the highlighter's step, so on entering a new cell that step already works with
    // the path just requested.
    UpdatePositionOnPath();
    highlighter_->UpdateCreation();
}

void WorldMapShipmentTrain::OnDestroy() {
    // The canvas owns the bubble in the object tree, so it would outlive the train if it were not
    // destroyed here.
    if (engine::GameObject* bubble = bubble_.Get()) engine::Destroy(bubble);
    highlighter_->ClearSplinesInConnectionMap();
    journey_.reset();
}

}  // namespace sy

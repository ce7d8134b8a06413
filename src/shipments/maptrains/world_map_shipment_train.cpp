#include "shipments/maptrains/world_map_shipment_train.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/renderer.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_train.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/world_map_path_highlighter.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

WorldMapShipmentTrain::WorldMapShipmentTrain()
    : highlighter_(std::make_unique<WorldMapPathHighlighter>(engine::Vector3(0.0f, 0.05f, 0.0f))) {}

WorldMapShipmentTrain::~WorldMapShipmentTrain() = default;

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
}

bool WorldMapShipmentTrain::IsPathBroken() const {
    return journey_ && !journey_->HasPathToDestination();
}

void WorldMapShipmentTrain::SetOrdering(int order) {
    order_ = order;
    if (offsetPerOrder.empty()) return;
    const int i = std::clamp(order, 0, static_cast<int>(offsetPerOrder.size()) - 1);
    highlighter_->SetOffset(offsetPerOrder[static_cast<std::size_t>(i)]);
}

void WorldMapShipmentTrain::HighlightPath() {
    if (!journey_ || !FactoryMapServices::MapPathHighlightsEnabled()) return;
    if (!journey_->HasPathToDestination()) {
        highlighter_->ClearVisualSpline();
        return;
    }
    const MapTileLocation* origin = journey_->GetOriginLocation();
    if (!origin || !origin->locationData) return;
    highlighter_->HighlightPath(journey_->GetRemainingPath(), origin->locationData);
}

void WorldMapShipmentTrain::UpdatePositionOnPath() {
    if (!journey_) return;
    const TrackTilePosition p = journey_->GetTilePosition();
    const WorldMapAutoShipmentTrain::Pose pose = WorldMapAutoShipmentTrain::GetWorldPosOnTrack(p);
    transform().SetPosition(pose.position + pose.forward * moveForwardByX_ +
                            engine::Vector3(0.0f, 0.6f, 0.0f));
    transform().localRotation =
        engine::Euler(0.0f, glm::degrees(std::atan2(pose.forward.x, pose.forward.z)), 0.0f);
    if (p.coord != currentMapPosition_) {
        currentMapPosition_ = p.coord;
        HighlightPath();
    }
}

void WorldMapShipmentTrain::FixPosition(const std::vector<WorldMapShipmentTrain*>& placed, float deltaTime) {
    const engine::Vector3 here = transform().position();
    float nearest = -1.0f;
    for (const WorldMapShipmentTrain* other : placed) {
        if (!other || other == this) continue;
        const float d = glm::distance(here, other->transform().position());
        if (nearest < 0.0f || d < nearest) nearest = d;
    }
    if (nearest >= 0.0f && nearest < trainSize)
        moveForwardByX_ += (trainSize - nearest) * deltaTime * moveForwardLerp;
    else
        moveForwardByX_ -= moveForwardByX_ * resetLerp;
}

void WorldMapShipmentTrain::Update() {
    UpdatePositionOnPath();
    highlighter_->UpdateCreation();
}

void WorldMapShipmentTrain::OnDestroy() {
    highlighter_->ClearSplinesInConnectionMap();
    journey_.reset();
}

}  // namespace sy

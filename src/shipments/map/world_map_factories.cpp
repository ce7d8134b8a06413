/*
 * Builds the factories of the world map from a catalogue and gives each one its visible parts.
 * PlaceFactories runs from Start and again from Update until both the location registry and the
 * map exist, then makes the shipment controller and train objects if none are there. For each
 * catalogue entry on the board whose cell has no location yet, it creates a factory, sets its
 * coordinate, registers it and passes it to BuildFactoryLooks. That adds the building, cargo
 * stacks, bank bubble and label, plus a cover that switches building, stacks and label with the
 * fog over the factory's cell.
 */
#include "shipments/map/world_map_factories.h"

#include <algorithm>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_catalogue.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/factory_reselection_guards.h"
#include "shipments/map/factory_tap_target.h"
#include "shipments/map/map_location_factory_label.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "tiles/map_context.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/press/scale_on_pressed.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapFactories);

namespace {

using engine::Color;

/// A brick works: a long hall with a saw-tooth roof, a chimney and a crane mast beside it.
engine::MeshData FactoryMesh() {
    engine::MeshData d;
    MeshBuilder b(d);
    const Color brick(0.66f, 0.30f, 0.22f), roof(0.30f, 0.32f, 0.36f), stone(0.78f, 0.76f, 0.70f);
    b.Box({-1.3f, 0.0f, -1.3f}, {1.3f, 0.2f, 1.3f}, stone);
    b.Box({-0.9f, 0.2f, -0.55f}, {0.9f, 0.95f, 0.55f}, brick);
    // The teeth start at x = -0.9, -0.3 and 0.3, each 0.6 wide, so the last ends at 0.9, flush
    // with the hall's end wall.
    for (int i = 0; i < 3; ++i) {
        // Saw-tooth roof: a slope rising to the east, then a glazed upright face.
        const float x0 = -0.9f + 0.6f * static_cast<float>(i), x1 = x0 + 0.6f;
        // The two gable triangles list their corners in opposite order, so that each faces outward
        // from its own side of the hall.
        b.Triangle({x0, 0.95f, -0.55f}, {x1, 1.35f, -0.55f}, {x1, 0.95f, -0.55f}, brick);
        b.Triangle({x0, 0.95f, 0.55f}, {x1, 0.95f, 0.55f}, {x1, 1.35f, 0.55f}, brick);
        b.Quad({x0, 0.95f, 0.55f}, {x1, 1.35f, 0.55f}, {x1, 1.35f, -0.55f}, {x0, 0.95f, -0.55f}, roof);
        b.Quad({x1, 1.35f, -0.55f}, {x1, 1.35f, 0.55f}, {x1, 0.95f, 0.55f}, {x1, 0.95f, -0.55f},
               Color(0.80f, 0.86f, 0.92f));
    }
    // The chimney starts at the wall top, 0.95, although the roof above it slopes from 1.05 at x =
    // 0.45 to about 1.22 at x = 0.7. Its foot is therefore sunk below the slope and leaves no gap.
    b.Box({0.45f, 0.95f, 0.15f}, {0.7f, 2.1f, 0.4f}, brick);
    b.Box({0.42f, 2.1f, 0.12f}, {0.73f, 2.2f, 0.43f}, Color(0.2f, 0.2f, 0.2f));
    return d;
}

/// Hides a factory's building and stacks while its cell is under the clouds (the fog tells when they move).
class FactoryCloudCover : public engine::Behaviour {
  public:
    // The cell is copied into the handler, so a factory that changes its coordinate later is still
    // covered by the fog of the cell given here.
    void Watch(MapCoord cell, std::vector<engine::Ref<engine::GameObject>> parts) {
        parts_ = std::move(parts);
        fog_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe(
            [this, cell](WorldMapFogOfWar& fog) { SetVisible(fog.IsVisible(cell)); });
        // The subscription reports later fog updates only, so the present state is applied once
        // here. Without a fog object the parts stay as they are.
        if (const WorldMapFogOfWar* fog = engine::FindObjectOfType<WorldMapFogOfWar>())
            SetVisible(fog->IsVisible(cell));
    }

  private:
    // Parts that no longer exist are skipped, and SetActive is called only on those whose own
    // active flag differs.
    void SetVisible(bool visible) {
        for (const auto& p : parts_)
            if (engine::GameObject* go = p.Get(); go && go->activeSelf() != visible) go->SetActive(visible);
    }
    std::vector<engine::Ref<engine::GameObject>> parts_;
    engine::Subscription fog_;
};

}  // namespace

void WorldMapFactories::Read(const engine::FieldReader& r) {
    r.Read("catalogue", catalogue);
    r.Read("reselectWhenFull", reselectWhenFull);
    // Leaving the field out is allowed and logs nothing; only a path that fails to load is an
    // error.
    if (r.Has("newCargoStackParticles")) {
        const auto path = r.Get<std::string>("newCargoStackParticles");
        newCargoStackParticles = engine::Resources::Load<engine::Prefab>(path);
        if (!newCargoStackParticles)
            engine::Log::Error(
                "{0}: field 'newCargoStackParticles': no template '{1}'; the stacks puff nothing", r.file(),
                path);
    }
}

// A set cargoStack marks a factory that already has its looks, so a second call returns before
// adding duplicates. The factory's coordinate must be set beforehand, since both its position and
// the watched cell come from it.
void WorldMapFactories::BuildFactoryLooks(MapLocationFactory& factory,
                                          engine::Ref<ShipmentController> shipments) {
    if (factory.cargoStack.Get()) return;
    const WorldMap* map = WorldMap::instance();
    factory.transform().SetPosition(map ? map->GetCellPosition3D(factory.coordinate())
                                        : engine::Vector3(0.0f));
    engine::GameObject& building = engine::GameObject::Create("Building", &factory.transform());
    building.AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(FactoryMesh(), "Factory"));
    building.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
    auto& box = building.AddComponent<engine::BoxCollider>();
    // The footprint matches the 2.6 by 2.6 base slab of the mesh. Centring the box at half its
    // height puts its bottom at y = 0.
    box.size = {2.6f, FactoryTapTarget::BOX_HEIGHT, 2.6f};
    box.center = {0.0f, FactoryTapTarget::BOX_HEIGHT * 0.5f, 0.0f};
    building.AddComponent<FactoryTapTarget>().factory = factory;
    ScaleOnPressed::AddTo(building, building.transform());
    engine::GameObject& stacksGo = engine::GameObject::Create("Stacks", &factory.transform());
    auto& stacks = stacksGo.AddComponent<WaitingCargoStacks>();
    stacks.Build(FactoryLocation::MAX_PORT_SLOTS);
    factory.cargoStack = stacks;
    factory.bankBubble = CityCargoBankBubble::Create(factory.transform());
    MapLocationFactoryLabel& label = MapLocationFactoryLabel::Create(factory, std::move(shipments));
    // The cover sits on the factory's own object rather than on one of the parts it switches off,
    // so hiding them doesn't deactivate the cover itself. It comes last because it needs the
    // finished label.
    factory.gameObject().AddComponent<FactoryCloudCover>().Watch(
        factory.coordinate(),
        {engine::Ref<engine::GameObject>(building), engine::Ref<engine::GameObject>(stacksGo),
         engine::Ref<engine::GameObject>(label.gameObject())});
}

// The context is only stored here. PlaceFactories hands it to the factories and guards it creates,
// so it has to arrive before placement to reach them.
void WorldMapFactories::JoinMap(MapContext& map) {
    map_ = map;
}

void WorldMapFactories::Start() {
    PlaceFactories();
}

void WorldMapFactories::Update() {
    // The map's view makes the registry at its own start, which may come after this one's.
    if (!placed_) PlaceFactories();
}

void WorldMapFactories::PlaceFactories() {
    WorldMapLocations* registry = WorldMapLocations::instance();
    WorldMap* map = WorldMap::instance();
    if (!registry || !map) {
        // Testing for equality logs the error on the second failed attempt only, while Update
        // keeps trying on later frames.
        if (++waitedFrames_ == 2)
            engine::Log::Error(this,
                               "WorldMapFactories: the scene has no location registry or map; no factory "
                               "is placed");
        return;
    }
    // Set before the catalogue is loaded, so a missing catalogue is reported once and not retried
    // every frame.
    placed_ = true;
    if (!ShipmentController::instance())
        engine::GameObject::Create("ShipmentController").AddComponent<ShipmentController>();
    // Read again after the creation above, so that a controller made just now is picked up too.
    const engine::Ref<ShipmentController> shipments(ShipmentController::instance());
    if (!WorldMapShipmentVisualization::instance())
        engine::GameObject::Create("ShipmentTrains").AddComponent<WorldMapShipmentVisualization>();
    const auto factories = engine::Resources::Load<FactoryCatalogue>(catalogue);
    if (!factories) {
        engine::Log::Error(this, "WorldMapFactories: no factory catalogue at '{0}' (field 'catalogue')",
                           catalogue);
        return;
    }
    // The factories named to be chosen again once full, as the catalogue knows them (names ignore case).
    std::vector<std::shared_ptr<FactoryLocation>> guarded;
    // An unknown name is logged and skipped; the remaining names still take effect.
    for (const std::string& name : reselectWhenFull) {
        if (auto named = factories->LookupFactoryFromName(name))
            guarded.push_back(std::move(named));
        else
            engine::Log::Error(
                this, "WorldMapFactories: field 'reselectWhenFull' names '{0}', no catalogued factory", name);
    }
    for (const auto& data : factories->AllFactories()) {
        if (map->IsOutsideBoard(data->coordinate)) {
            engine::Log::Error("{0}: field 'coordinate' {1} is off the map; the factory is not placed",
                               data->name(), MapCoordUtils::ToString(data->coordinate));
            continue;
        }
        if (registry->GetLocationAtCoord(data->coordinate)) continue;  // placed already
        engine::GameObject& go = engine::GameObject::Create(data->name(), &transform());
        auto& factory = go.AddComponent<MapLocationFactory>();
        factory.factoryData = data;
        // Must precede BuildFactoryLooks, which places the factory by this coordinate.
        factory.SetNewCoordinate(data->coordinate);
        registry->locations.emplace_back(factory);
        MapContext* joined = map_.Get();
        if (joined) factory.JoinMap(*joined);
        BuildFactoryLooks(factory, shipments);
        if (WaitingCargoStacks* stacks = factory.cargoStack.Get())
            stacks->newCargoStackAddedParticlesPrefab = newCargoStackParticles;
        // This compares pointers, not names, so it relies on the lookup and AllFactories handing
        // out the same objects. A factory named twice in the field still gets a single guard.
        if (std::find(guarded.begin(), guarded.end(), data) != guarded.end()) {
            auto& guard = go.AddComponent<ForceFactoryReselectionWhenFull>();
            guard.mapLocationFactory = factory;
            if (joined) guard.JoinMap(*joined);
        }
    }
}

}  // namespace sy

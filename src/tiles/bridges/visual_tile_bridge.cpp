/*
 * Builds a bridge's look as child objects and later takes it apart. CreateBridgeForCells walks the
 * connection map and fills two lists, decks with colliders and end caps, which the other methods
 * loop over. The lists hold engine refs, so a piece destroyed elsewhere is skipped when its ref
 * comes back null. A timed Collapse only starts a clock; Update then shrinks the pieces frame by
 * frame until DestroyPieces empties both lists and sets the clock back to idle.
 */
#include "tiles/bridges/visual_tile_bridge.h"

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "tiles/bridges/bridge_effects.h"
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

// A null mesh still yields an object with a renderer but no mesh filter, so a cap the style lacks
// exists in the hierarchy and takes part in material changes and collapse.
engine::GameObject& MeshChild(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, engine::Transform& parent,
                              MapCoord coord) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    engine::Transform& tx = go.transform();
    // The cell's world position goes in first so that the engine turns it into the parent's space;
    // only then is the local height zeroed, which lays the piece level with the bridge object
    // whatever height the cell position has.
    tx.SetPosition(WorldMap::GetCellPosition(coord));
    engine::Vector3 local = tx.localPosition;
    local.y = 0.0f;
    tx.localPosition = local;
    tx.localScale = engine::Vector3(1.0f);
    if (mesh) go.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace

void VisualTileBridge::CreateBridgeForCells(const BridgeConnectionMap& cells,
                                            std::shared_ptr<const TrackTileBridgeStyleMeshData> style) {
    style_ = std::move(style);
    // Rebuilding starts from nothing: the old pieces go and a running collapse is called off. With
    // a null style the bridge then stays empty.
    DestroyPieces();
    if (!style_) return;
    const auto ghost = style_->GetMaterials(true);
    for (const auto& [coord, connections] : cells.cells()) {
        for (const SquareGridConnection& connection : connections) {
            if (auto mesh = style_->GetMesh(connection)) {
                engine::GameObject& go = MeshChild(
                    fmt::format("cell{0}x{1}x{2}", coord.c, coord.r, connection.ToCompressedString()),
                    std::move(mesh), ghost, transform(), coord);
                auto& box = go.AddComponent<engine::BoxCollider>();
                box.center = {0.0f, 1.0f, 0.0f};
                box.size = {3.0f, 1.0f, 2.5f};
                box.SetEnabled(false);
                cells_.push_back({coord, &go, &box, connection});
            }
            // A missing deck does not keep the bridge's ends open.
            for (const CompassDirection side : {connection.from, connection.to}) {
                // Only the presence of the neighbouring cell counts, not whether its deck points
                // back. A straight bridge of two cells with one connection each tests four sides;
                // the two inner ones find the other cell, which leaves two caps.
                if (cells.Contains(MapCoordUtils::Next(coord, side))) continue;
                auto cap = style_->GetMeshCap(side);
                // The name is read before the move below empties cap.
                const std::string name = cap ? cap->name : "bridge_cap";
                engine::GameObject& go = MeshChild(name, std::move(cap), ghost, transform(), coord);
                endCaps_.push_back({&go, side, coord});
            }
        }
    }
}

void VisualTileBridge::SetBridgeSharedMaterial(std::shared_ptr<engine::Material> material) {
    const auto apply = [&](const engine::Ref<engine::GameObject>& ref) {
        if (engine::GameObject* go = ref.Get())
            if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(material);
    };
    for (const CellData& c : cells_)
        apply(c.go);
    for (const MeshObject& m : endCaps_)
        apply(m.go);
}

void VisualTileBridge::PlayCreatePartcles() const {
    for (const CellData& cell : cells_)
        if (const engine::GameObject* go = cell.go.Get())
            BridgeEffects::Play(BridgeEffects::Particles::Creation, go->transform().position());
}

void VisualTileBridge::PlayDestructionPartcles() const {
    for (const CellData& cell : cells_)
        if (const engine::GameObject* go = cell.go.Get()) {
            BridgeEffects::Play(BridgeEffects::Particles::Destruction, go->transform().position());
            BridgeEffects::Play(BridgeEffects::Sound::SingleTileInBridgeDestroyed,
                                go->transform().position());
        }
    BridgeEffects::Play(BridgeEffects::Sound::BridgeDestroyed, transform().position());
}

void VisualTileBridge::Collapse(float deathTime) {
    // A negative time counts as zero, and zero removes the pieces at once, so Update divides only
    // by a positive duration.
    collapseDuration_ = std::max(0.0f, deathTime);
    collapseTime_ = 0.0f;
    if (collapseDuration_ == 0.0f) DestroyPieces();
}

void VisualTileBridge::Update() {
    if (collapseTime_ < 0.0f) return;
    collapseTime_ += engine::Time::deltaTime();
    if (collapseTime_ >= collapseDuration_) {
        DestroyPieces();
        return;
    }
    // Bounce-in towards nothing: a wobble, then the pieces drop away.
    const float scale = 1.0f - engine::Ease(engine::EaseType::BounceIn, collapseTime_ / collapseDuration_);
    const auto shrink = [&](const engine::Ref<engine::GameObject>& ref) {
        if (engine::GameObject* go = ref.Get()) go->transform().localScale = engine::Vector3(scale);
    };
    for (const CellData& c : cells_)
        shrink(c.go);
    for (const MeshObject& m : endCaps_)
        shrink(m.go);
}

void VisualTileBridge::DestroyPieces() {
    for (const CellData& c : cells_)
        if (engine::GameObject* go = c.go.Get()) engine::Destroy(go);
    for (const MeshObject& m : endCaps_)
        if (engine::GameObject* go = m.go.Get()) engine::Destroy(go);
    cells_.clear();
    endCaps_.clear();
    collapseTime_ = -1.0f;
}

void VisualTileBridge::SetColliders(bool enabled) {
    for (const CellData& c : cells_)
        if (engine::BoxCollider* box = c.collider.Get()) box->SetEnabled(enabled);
}

bool VisualTileBridge::AreCollidersEnabled() const {
    for (const CellData& c : cells_)
        if (const engine::BoxCollider* box = c.collider.Get(); box && box->enabled()) return true;
    return false;
}

// Lists only decks that were built, so a connection for which the style had no mesh is absent here
// and from ToString.
void VisualTileBridge::AddPiecesToConnectionList(BridgeConnectionMap& out) const {
    for (const CellData& c : cells_)
        out.AddConnection(c.coord, c.connection);
}

std::string VisualTileBridge::ToString() const {
    BridgeConnectionMap pieces;
    AddPiecesToConnectionList(pieces);
    return "[TileBridge " + pieces.CoordinatesText() + "]";
}

void VisualTileBridge::OnDestroy() {
    DestroyPieces();
}

}  // namespace sy

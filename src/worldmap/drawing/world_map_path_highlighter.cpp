/*
 * Turns a cell path into connection points and matches them against connectionMap_, a list in path
 * order where an entry without a live piece is one still to be made. Setting a path changes the
 * list and destroys leftovers; the scene objects come later, through repeated UpdateCreation
 * calls, which do work while homeLocation_ is held. Hiding, tinting, widening and moving walk the
 * same list and skip entries without a live piece. Widening also parks the replaced meshes in
 * narrow_, so EndWide has to follow ShowWide to bring them back.
 */
#include "worldmap/drawing/world_map_path_highlighter.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"
#include "worldmap/drawing/tiles/track_tile_spline.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {
namespace {

// Answers false when there is no map or no cell at the coordinate, so such points are dropped by
// the callers. One object that is not a MapTileLocation is enough; a cell holding nothing but
// locations does not count.
bool CellHasTile(MapCoord coord) {
    WorldMap* map = WorldMap::instance();
    MapCell* cell = map ? map->GetCell(coord) : nullptr;
    if (!cell) return false;
    bool tile = false;
    cell->ForEachObject([&](CellObject& o) {
        if (!dynamic_cast<MapTileLocation*>(&o)) tile = true;
    });
    return tile;
}

engine::GameObject* CreateRibbon(const WorldMapPathHighlighter::ConnectionPoint& p,
                                 const CityLocation& home) {
    // Looked up before the object is created, so a pair of sides without a mesh leaves no empty
    // object in the scene.
    const engine::Mesh* mesh = TrackTileMeshData::Shared().GetHighlightMesh(p.from, p.to);
    if (!mesh) return nullptr;
    engine::GameObject& go = engine::GameObject::Create("PathHighlight");
    // The piece gets its own copy of the mesh, not the one TrackTileMeshData hands out.
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(*mesh));
    auto& r = go.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(LocationColours::HighlightMaterial());
    // The colour goes into a property block because the material is shared by the ribbons; setting
    // it on the material would recolour them all.
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", LocationColours::Of(home.name()));
    r.SetPropertyBlock(block);
    const WorldMap* map = WorldMap::instance();
    go.transform().SetPosition(map ? map->GetCellPosition3D(p.coord) : SquareGridData::GetPosition(p.coord));
    // Several routes over one piece of track lie in layers, the first laid on top.
    go.AddComponent<TrackTileSpline>().SetupSpline(p.coord, p.from, p.to);
    return &go;
}

}  // namespace

// Both sides are seen from the cell itself: `from` faces the previous cell and `to` the next one.
// Walking the same track the other way swaps them and so gives a different point.
WorldMapPathHighlighter::ConnectionPoint::ConnectionPoint(MapCoord at, MapCoord previous, MapCoord next,
                                                          float progressPercent)
    : coord(at),
      from(MapCoordUtils::GetDirectionTo(at, previous)),
      to(MapCoordUtils::GetDirectionTo(at, next)),
      percent(progressPercent) {}

// Packs the sides into the low two bytes, the column from bit 16 and the row from bit 24. With
// from 1, to 3, column 5 and row 2 the sum is 1 + 768 + 327680 + 33554432 = 33882881. The sum is
// unsigned so that large values wrap instead of overflowing. Like operator==, it leaves `percent`
// out.
std::int32_t WorldMapPathHighlighter::ConnectionPoint::GetHashCode() const {
    const std::uint32_t h = static_cast<std::uint32_t>(from) + static_cast<std::uint32_t>(to) * 256u +
                            (static_cast<std::uint32_t>(coord.c) << 16) +
                            (static_cast<std::uint32_t>(coord.r) << 24);
    return static_cast<std::int32_t>(h);
}

WorldMapPathHighlighter::WorldMapPathHighlighter(engine::Vector3 offset)
    : WorldMapPathHighlighter(offset, Hooks{CellHasTile, CreateRibbon}) {}

WorldMapPathHighlighter::WorldMapPathHighlighter(engine::Vector3 offset, Hooks hooks)
    : hooks_(std::move(hooks)), offset_(offset) {}

WorldMapPathHighlighter::~WorldMapPathHighlighter() {
    DestroyAll();
}

std::vector<WorldMapPathHighlighter::ConnectionPoint> WorldMapPathHighlighter::GetAllConnectionPointsInSpline(
    const std::vector<MapCoord>& path) {
    std::vector<ConnectionPoint> points;
    // Written as i + 1 < size because size() - 1 would wrap on an empty path. A path A, B, C, D
    // gives B (from A, to C) and C (from B, to D); fewer than three cells give no points.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        points.emplace_back(path[i], path[i - 1], path[i + 1]);
    return points;
}

std::vector<WorldMapPathHighlighter::ConnectionPoint>
WorldMapPathHighlighter::GetAllConnectionPointsInSplineUpToCoord(const std::vector<MapCoord>& path,
                                                                 MapCoord endCoordinate) {
    std::vector<ConnectionPoint> points;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        // The end cell itself gets no point. If it is not among the inner cells, the result is the
        // same as for the whole path.
        if (path[i] == endCoordinate) break;
        points.emplace_back(path[i], path[i - 1], path[i + 1]);
    }
    return points;
}

void WorldMapPathHighlighter::DestroyPiece(const engine::Ref<engine::GameObject>& piece) {
    if (engine::GameObject* go = piece.Get()) engine::Destroy(go);
}

// Leaves narrow_ alone: its references to pieces destroyed here give null in EndWide, which passes
// over them.
void WorldMapPathHighlighter::DestroyAll() {
    for (const auto& [point, piece] : connectionMap_)
        DestroyPiece(piece);
    connectionMap_.clear();
}

namespace {

void Tint(engine::GameObject& piece, const engine::Color& colour) {
    auto* r = piece.GetComponent<engine::MeshRenderer>();
    if (!r) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", colour);
    r->SetPropertyBlock(block);
}

}  // namespace

void WorldMapPathHighlighter::ShowWide(const engine::Color& colour) {
    for (const auto& [point, ref] : connectionMap_) {
        engine::GameObject* piece = ref.Get();
        if (!piece) continue;
        Tint(*piece, colour);
        // Already wide: tinting was all there was to do. Going on would store a wide mesh in
        // narrow_ as if it were the piece's own.
        if (wide_) continue;
        auto* filter = piece->GetComponent<engine::MeshFilter>();
        const auto wide = TrackTileMeshData::Shared().GetWideHighlightMesh(point.from, point.to);
        if (!filter || !wide) continue;
        // The own mesh must be stored before SetMesh replaces it, as EndWide has no other source
        // for it.
        narrow_.emplace_back(ref, filter->mesh());
        filter->SetMesh(std::make_shared<engine::Mesh>(*wide));
    }
    wide_ = true;
}

void WorldMapPathHighlighter::EndWide(const engine::Color& own) {
    if (!wide_) return;
    wide_ = false;
    // Walks narrow_ and not connectionMap_, since pieces made after ShowWide, or without a wide
    // mesh, were never swapped.
    for (auto& [ref, mesh] : narrow_)
        if (engine::GameObject* piece = ref.Get())
            if (auto* filter = piece->GetComponent<engine::MeshFilter>()) filter->SetMesh(std::move(mesh));
    narrow_.clear();
    for (const auto& [point, ref] : connectionMap_)
        if (engine::GameObject* piece = ref.Get()) Tint(*piece, own);
}

// Counts live pieces, not entries, so points still waiting for UpdateCreation are left out.
int WorldMapPathHighlighter::CountPieces() const {
    return static_cast<int>(std::count_if(connectionMap_.begin(), connectionMap_.end(),
                                          [](const auto& e) { return e.second.IsAlive(); }));
}

void WorldMapPathHighlighter::SetOffset(engine::Vector3 offset) {
    // Pieces already carry the old offset from their creation, so they move by the difference:
    // from height 1 to 3 they rise by 2. Pieces made later get the new offset in UpdateCreation.
    const engine::Vector3 delta = offset - offset_;
    for (const auto& [point, piece] : connectionMap_)
        if (engine::GameObject* go = piece.Get()) go->transform().localPosition += delta;
    offset_ = offset;
}

bool WorldMapPathHighlighter::SetHomeLocation(std::shared_ptr<const CityLocation> home) {
    if (!home) {
        DestroyAll();
        homeLocation_.reset();
        return false;
    }
    homeLocation_ = std::move(home);
    return true;
}

void WorldMapPathHighlighter::HighlightPath(const std::vector<MapCoord>& path,
                                            std::shared_ptr<const CityLocation> home) {
    if (SetHomeLocation(std::move(home))) HighlightPath(GetAllConnectionPointsInSpline(path));
}

void WorldMapPathHighlighter::HighlightPath(const std::vector<MapCoord>& path, MapCoord to,
                                            std::shared_ptr<const CityLocation> home) {
    if (SetHomeLocation(std::move(home))) HighlightPath(GetAllConnectionPointsInSplineUpToCoord(path, to));
}

// Builds the new list in the order of `points`, moving over entries that already exist. It does
// not touch homeLocation_, so new points get pieces only while a home is held.
void WorldMapPathHighlighter::HighlightPath(const std::vector<ConnectionPoint>& points) {
    std::vector<std::pair<ConnectionPoint, engine::Ref<engine::GameObject>>> fresh;
    auto findIn = [](auto& map, const ConnectionPoint& p) {
        return std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == p; });
    };
    for (const ConnectionPoint& p : points) {
        if (!hooks_.hasTile || !hooks_.hasTile(p.coord)) continue;
        auto old = findIn(connectionMap_, p);
        if (old == connectionMap_.end()) {
            // A route may pass the same cell by the same sides twice; the second pass finds its
            // entry in `fresh` and adds nothing.
            if (findIn(fresh, p) == fresh.end()) fresh.emplace_back(p, engine::Ref<engine::GameObject>());
            continue;
        }
        if (engine::GameObject* go = old->second.Get())
            if (auto* r = go->GetComponent<engine::Renderer>()) r->SetEnabled(true);
        fresh.emplace_back(p, old->second);
        // Taken out of the old list so that the DestroyAll below, which clears whatever is left
        // there, spares the piece.
        connectionMap_.erase(old);
    }
    DestroyAll();
    connectionMap_ = std::move(fresh);
}

void WorldMapPathHighlighter::UpdateCreation() {
    if (!homeLocation_) return;
    for (auto& [point, piece] : connectionMap_) {
        // A point with equal sides, where the path turns back on itself, never gets a piece.
        if (point.from == point.to || piece.IsAlive()) continue;
        if (!hooks_.hasTile || !hooks_.hasTile(point.coord)) continue;
        engine::GameObject* go = hooks_.createPiece ? hooks_.createPiece(point, *homeLocation_) : nullptr;
        // A point whose piece cannot be made does not hold up those behind it; the loop goes on to
        // the next one.
        if (!go) continue;
        go->transform().localPosition += offset_;
        piece = *go;
        return;
    }
    homeLocation_.reset();  // every piece that can exist does
}

void WorldMapPathHighlighter::ClearVisualSpline() {
    for (const auto& [point, piece] : connectionMap_)
        if (engine::GameObject* go = piece.Get())
            if (auto* r = go->GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

void WorldMapPathHighlighter::ClearSplinesInConnectionMap() {
    DestroyAll();
}

// For points A, B, C, D and a list holding A, B, D, it keeps A and B, stops at C and destroys D,
// though D is still on the path. Points whose cell has no tile are passed over and do not count as
// the split.
void WorldMapPathHighlighter::ClearHighlightsTillSplitInPath(const std::vector<ConnectionPoint>& points) {
    if (connectionMap_.empty()) return;
    std::vector<std::pair<ConnectionPoint, engine::Ref<engine::GameObject>>> kept;
    for (const ConnectionPoint& p : points) {
        if (!hooks_.hasTile || !hooks_.hasTile(p.coord)) continue;
        auto it = std::find_if(connectionMap_.begin(), connectionMap_.end(),
                               [&](const auto& e) { return e.first == p; });
        if (it == connectionMap_.end()) break;
        kept.push_back(*it);
        connectionMap_.erase(it);
    }
    DestroyAll();
    connectionMap_ = std::move(kept);
}

}  // namespace sy

/*
 * Loads a bridge style from its data fields and hands out the meshes and materials made from it.
 * Read checks the fields and fills the connection list with empty mesh slots; the getters fill a
 * slot on first request and return the same shared object afterwards. They are const but write to
 * these caches, and they take the colours as they are at that first request.
 */
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/shader_library.h"
#include "tiles/bridges/bridge_deck_meshes.h"
#include "worldmap/compass_direction_utils.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileBridgeStyleMeshData);

namespace {

engine::Color ReadColour(const engine::FieldReader& r, const char* key, engine::Color fallback, bool alpha) {
    // A missing field is no error and keeps the fallback, which Read sets to the member's current
    // value.
    if (!r.Has(key)) return fallback;
    const auto v = r.Get<std::vector<float>>(key);
    if (v.size() != (alpha ? 4u : 3u)) r.Fail(key, alpha ? "must be [r, g, b, a]" : "must be [r, g, b]");
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    for (float x : v)
        if (!(x >= 0.0f && x <= 1.0f)) r.Fail(key, "each part must lie in 0..1");
    return {v[0], v[1], v[2], alpha ? v[3] : 1.0f};
}

}  // namespace

void TrackTileBridgeStyleMeshData::Read(const engine::FieldReader& r) {
    bridgeStyleName = r.Get<std::string>("bridgeStyleName");
    if (bridgeStyleName.empty()) r.Fail("bridgeStyleName", "must not be empty");
    connectionMeshes.clear();
    for (const std::string& text : r.Get<std::vector<std::string>>("connections")) {
        const auto c = text.size() == 2 ? SquareGridConnection::LoadFromCompressedString(text[0], text[1])
                                        : std::nullopt;
        // The text must be two characters for two different sides: "NS" passes, "NN" and "N" fail.
        if (!c || c->from == c->to) r.Fail("connections", "'" + text + "' is not two different sides");
        // Get ignores orientation, so "SN" after "NS" is refused as a duplicate.
        if (Get(*c)) r.Fail("connections", "'" + text + "' is listed twice");
        connectionMeshes.push_back({*c, nullptr});
    }
    deckColour = ReadColour(r, "deckColour", deckColour, false);
    railColour = ReadColour(r, "railColour", railColour, false);
    pillarColour = ReadColour(r, "pillarColour", pillarColour, false);
    ghostTint = ReadColour(r, "ghostTint", ghostTint, true);
    buildTint = ReadColour(r, "buildTint", buildTint, true);
}

const TrackTileBridgeStyleMeshData::ConnectionMesh* TrackTileBridgeStyleMeshData::Get(
    const SquareGridConnection& connection) const {
    for (const ConnectionMesh& m : connectionMeshes)
        if (SquareGridConnectionUtils::Equals(m.connection, connection)) return &m;
    return nullptr;
}

std::shared_ptr<engine::Mesh> TrackTileBridgeStyleMeshData::GetMesh(
    const SquareGridConnection& connection) const {
    const ConnectionMesh* entry = Get(connection);
    if (!entry) {
        engine::Log::Error("failed to find conenction to match {0}",
                           SquareGridConnectionUtils::ToString(connection));
        return nullptr;
    }
    // The entry belongs to this object's own list, so the cast lets a const getter store the mesh
    // there. It is built from the entry's orientation, not the caller's, so both orientations
    // share one mesh.
    auto& mesh = const_cast<ConnectionMesh*>(entry)->mesh;
    if (!mesh)
        mesh = std::make_shared<engine::Mesh>(
            BridgeDeckMeshes::Deck(entry->connection, deckColour, railColour, pillarColour),
            "bridge_deck_" + entry->connection.ToCompressedString());
    return mesh;
}

std::shared_ptr<engine::Mesh> TrackTileBridgeStyleMeshData::GetMeshCap(CompassDirection side) const {
    // One slot for each side, with the mask keeping the index in 0..3.
    auto& cap = caps_[static_cast<std::size_t>(static_cast<int>(side) & 3)];
    if (!cap)
        cap = std::make_shared<engine::Mesh>(BridgeDeckMeshes::Cap(side, deckColour, pillarColour),
                                             "bridge_cap_" + CompassDirectionUtils::ShortString(side));
    return cap;
}

// All callers share one material for ghosts and one for built bridges, so a change made to a
// returned material shows on every bridge that uses it.
std::shared_ptr<engine::Material> TrackTileBridgeStyleMeshData::GetMaterials(bool ghost) const {
    auto& material = ghost ? ghost_ : build_;
    if (!material) {
        material = std::make_shared<engine::Material>("Standard");
        material->name = ghost ? "BridgeGhost" : "BridgeBuilt";
        material->SetColor(ghost ? ghostTint : buildTint);
        // The ghost tint can be see-through, with a default alpha of 0.55, so it goes into the
        // transparent queue; the built material keeps its default queue.
        if (ghost) material->SetRenderQueue(engine::render_queue::TRANSPARENT);
    }
    return material;
}

}  // namespace sy

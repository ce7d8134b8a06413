/*
 * Turns the instanced renderer's batches into a text asset and back, so they can be restored from
 * stored positions. Bake loads the renderer and copies its batches, ToText writes them, Read takes
 * in the same fields, and ApplyTo finds the meshes by name through MapPieceRepair and hands the
 * batches over. Positions travel as whole thousandths, three numbers per instance, so each
 * coordinate comes back to within about half a thousandth.
 */
#include "worldmap/drawing/instanced_map_bake.h"

#include <cmath>
#include <sstream>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(InstancedMapBake);

namespace {

// Rounds instead of cutting off: 0.29f lies slightly below 0.29 and would be cut to 289, but gives
// 290.
int Thousandths(float v) {
    return static_cast<int>(std::lround(static_cast<double>(v) * 1000.0));
}

MapCoord ReadCoord(const engine::FieldReader& r) {
    return {r.Get<int>("c"), r.Get<int>("r")};
}

}  // namespace

void InstancedMapBake::Read(const engine::FieldReader& r) {
    seed = r.Get<int>("seed");
    from = ReadCoord(r.Child("from"));
    to = ReadCoord(r.Child("to"));
    // The loop below appends, so batches from an earlier read have to go first.
    batches.clear();
    for (const engine::FieldReader& b : r.Array("batches")) {
        Batch batch{b.Get<std::string>("mesh"), b.Get<std::vector<int>>("p")};
        if (batch.positions.size() % 3 != 0) b.Fail("p", "needs three numbers per position");
        batches.push_back(std::move(batch));
    }
}

std::string InstancedMapBake::ToText() const {
    std::ostringstream out;
    out << "{\n  \"type\": \"InstancedMapBake\",\n  \"seed\": " << seed << ",\n  \"from\": {\"c\": " << from.c
        << ", \"r\": " << from.r << "},\n  \"to\": {\"c\": " << to.c << ", \"r\": " << to.r
        << "},\n  \"batches\": [";
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // The separator goes in front of each entry, with no comma before the first, so none
        // trails at the end and an empty list stays well formed.
        out << (i ? ",\n" : "\n") << "    {\"mesh\": \"" << batches[i].mesh << "\", \"p\": [";
        for (std::size_t k = 0; k < batches[i].positions.size(); ++k)
            out << (k ? "," : "") << batches[i].positions[k];
        out << "]}";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

InstancedMapBake InstancedMapBake::Bake(const WorldMap& map, WorldMeshInstancingRenderer& renderer,
                                        MapPieceRepair& repair) {
    // This has to come first: the seed, range and batches below are taken from the renderer as the
    // load leaves it.
    renderer.LoadMeshData(map, MapPieceMeshes::Shared(), &repair);
    InstancedMapBake bake;
    bake.seed = renderer.seed;
    bake.from = renderer.from;
    bake.to = renderer.to;
    for (const auto& b : renderer.cells) {
        Batch batch{b.mesh->name, {}};
        for (const engine::Vector3& p : b.positions)
            batch.positions.insert(batch.positions.end(),
                                   {Thousandths(p.x), Thousandths(p.y), Thousandths(p.z)});
        bake.batches.push_back(std::move(batch));
    }
    return bake;
}

bool InstancedMapBake::ApplyTo(WorldMeshInstancingRenderer& renderer, MapPieceRepair& repair) const {
    // The stored positions hold for one range and one seed, so a bake made for others is refused
    // before any piece is looked up.
    if (from != renderer.from || to != renderer.to || seed != renderer.seed) {
        engine::Log::Error(
            "{0}: fields 'from', 'to' and 'seed' do not match the map; bake it again: switchyard bake-map",
            resourcePath);
        return false;
    }
    // Batches are gathered here and handed over at the end, so a failure halfway leaves the
    // renderer's own batches in place.
    std::vector<WorldMeshInstancingRenderer::MeshInstanceData> cells;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const engine::Mesh* mesh = repair.FindOrMake(batches[i].mesh);
        // The limit is compared in numbers, three to an instance.
        if (!mesh || batches[i].positions.size() > 3 * WorldMeshInstancingRenderer::MAX_INSTANCES_PER_BATCH) {
            engine::Log::Error(
                "{0}: field 'batches[{1}]': no piece '{2}' or too many positions; bake it again: "
                "switchyard bake-map",
                resourcePath, i, batches[i].mesh);
            return false;
        }
        WorldMeshInstancingRenderer::MeshInstanceData batch;
        batch.mesh = mesh;
        // Undoes Thousandths: 1500, 200, -3000 becomes (1.5, 0.2, -3).
        for (std::size_t k = 0; k + 2 < batches[i].positions.size(); k += 3)
            batch.positions.emplace_back(static_cast<float>(batches[i].positions[k]) / 1000.0f,
                                         static_cast<float>(batches[i].positions[k + 1]) / 1000.0f,
                                         static_cast<float>(batches[i].positions[k + 2]) / 1000.0f);
        cells.push_back(std::move(batch));
    }
    renderer.SetBatches(std::move(cells));
    return true;
}

}  // namespace sy

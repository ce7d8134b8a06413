// `switchyard bake-map [--data DIR] [--out FILE]`: bakes the world map's instanced terrain with its
// repaired pieces (walls cut where nothing lower is beside them, water without walls, locations' cells
// cleared of trees and peaks) and writes it to worldmap/MapBake.json of the data folder, or to FILE.
// Runs headless in an engine of its own.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/data_dir.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "worldmap/drawing/instanced_map_bake.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace sy {
namespace {

constexpr const char* USAGE = "usage: switchyard bake-map [--data DIR] [--out FILE]";

// Exit codes: 2 for a bad argument, 1 when the map data does not load or the file cannot be
// written, 0 on success.
int BakeMapCommand(const std::vector<std::string>& args) {
    std::filesystem::path dataDir = engine::DefaultDataDir();
    std::filesystem::path out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option needs a value after it, so a trailing "--out" falls through to the usage
        // error. When an option is repeated, the last value wins.
        if ((args[i] == "--data" || args[i] == "--out") && i + 1 < args.size()) {
            (args[i] == "--data" ? dataDir : out) = args[i + 1];
            ++i;
        } else {
            engine::Log::Error("bake-map: unexpected argument '{0}'\n{1}", args[i], USAGE);
            return 2;
        }
    }
    // Chosen after the loop, so the default follows --data wherever it stood among the arguments.
    if (out.empty()) out = dataDir / "worldmap" / "MapBake.json";

    engine::EngineConfig config;
    config.dataDir = dataDir;
    engine::Engine eng(config);
    // Must come before the Load below, which looks the map data up under this root.
    engine::Resources::SetRoot(dataDir);
    const auto started = std::chrono::steady_clock::now();
    auto& map = engine::GameObject::Create("WorldMap").AddComponent<WorldMap>();
    if (!map.Build(engine::Resources::Load<WorldMapData>("worldmap/WorldMapData"))) {
        engine::Log::Error("bake-map: the map data worldmap/WorldMapData did not load from {0}",
                           dataDir.string());
        return 1;
    }
    auto& terrain = engine::GameObject::Create("Terrain").AddComponent<WorldMeshInstancingRenderer>();
    // The terrain has to be filled from the built map before Bake reads the two together.
    WorldMapView::SetUpTerrain(terrain, map);
    const std::shared_ptr<MapPieceRepair> repair = WorldMapView::RepairFor(map, "worldmap/MapCityData");
    const InstancedMapBake bake = InstancedMapBake::Bake(map, terrain, *repair);

    // Truncation replaces an earlier bake. The stream creates no folders, so a missing one makes
    // the open fail. That leaves the stream in a failed state, which the check after the write
    // also catches.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << bake.ToText();
    if (!file) {
        engine::Log::Error("bake-map: cannot write {0}", out.string());
        return 1;
    }
    // Covers building, baking and writing, but not the engine's start, since the clock was read
    // after it.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::size_t positions = 0;
    for (const auto& b : bake.batches)
        positions += b.positions.size() / 3;
    engine::Log::Info("bake-map: {0} batches, {1} pieces of {2} repaired meshes in {3:.2f} s -> {4}",
                      bake.batches.size(), positions, repair->madeCount(), seconds, out.string());
    return 0;
}

}  // namespace

SY_REGISTER_COMMAND("bake-map", "bake the world map's instanced terrain (worldmap/MapBake.json)",
                    BakeMapCommand);

}  // namespace sy

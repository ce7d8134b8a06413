/*
 * Prepares a level for laying connections. EnsureConnectionGraph takes the first graph it finds:
 * on the world, in the game's resources, then in a file beside the level. It makes sure that graph
 * has a template connection, and bakes the graph when it has no data. EnsureConnectionPool
 * separately makes the pool that connections are spawned from.
 */
#include "round/assembly/round_connection_graph.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_spline.h"
#include "track/graph/connection_graph.h"
#include "track/graph/connection_graph_data.h"
#include "track/graph/graph_bake.h"
#include "track/track.h"
#include "track/world/ground_hug.h"
#include "track/world/level_world.h"

namespace sy {
namespace {

constexpr int CONNECTION_TEMPLATE_NODES = 4;

/// The graph stored beside a level file read from outside the data folder.
ConnectionGraph* LoadGraphFile(LevelWorld& world, const std::string& levelPath) {
    const std::filesystem::path file = ConnectionGraphData::GraphPathFor(levelPath + ".json");
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is passed over silently, while one that fails to parse or apply
    // is logged. Both return null, so the caller goes on to bake a graph instead of failing the
    // round.
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ConnectionGraphData::Parse(text.str(), file.string()).Apply(world);
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
        return nullptr;
    }
}

}  // namespace

void RoundConnectionGraph::EnsureConnectionPool() {
    if (engine::PoolManager::TryFind(TrackConnection::SPAWN_POOL_NAME) != nullptr) return;
    engine::GameObject::Create(TrackConnection::SPAWN_POOL_NAME).AddComponent<engine::Pool>();
}

void RoundConnectionGraph::EnsureConnectionGraph(LevelWorld& world, const std::string& levelPath) {
    ConnectionGraph* graph = world.GetComponent<ConnectionGraph>();
    if (graph == nullptr && !levelPath.empty()) {
        if (engine::Resources::Exists(ConnectionGraphData::GraphPathFor(levelPath)))
            graph = ConnectionGraphData::LoadFor(world, levelPath);
        if (graph == nullptr) graph = LoadGraphFile(world, levelPath);
    }
    const std::vector<Track*> tracks = world.Tracks();
    for (Track* t : tracks)
        t->SetUp();
    // Read before a new component is added below. A graph that exists but holds no entries counts
    // as not baked, so the same bake fills it.
    const bool baked = graph != nullptr && !graph->graphs.empty();
    if (graph == nullptr) graph = &world.gameObject().AddComponent<ConnectionGraph>();
    // Done ahead of the early return, so a stored graph that has no template gets one too.
    if (graph->trackConnection == nullptr) {
        graph->trackConnection = &TrackConnectionSpline::CreateTemplate(
            "TrackConnection", CONNECTION_TEMPLATE_NODES, &world.transform());
    }
    // A laid connection runs along the ground, whatever heights its spline was given.
    if (engine::GameObject* go = graph->trackConnection ? &graph->trackConnection->gameObject() : nullptr;
        go && !go->GetComponent<TrackConnectionStayOnGround>())
        go->AddComponent<TrackConnectionStayOnGround>();
    if (baked) return;
    engine::Log::Warning("Level {0} has no stored connection graph; baking it for this round", levelPath);
    // The bake measures every track at its full extent; the round keeps the extent its screen chose.
    std::vector<bool> extended;
    // One flag per track, in the order of the track list: if two tracks had true and false, they
    // get exactly those values back by index after the bake.
    for (const Track* t : tracks)
        extended.push_back(t->useExtendedTrackLength);
    GraphBake::Bake(*graph, tracks, &world);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i]->useExtendedTrackLength = extended[i];
}

}  // namespace sy

/*
 * Bakes a connection graph in three phases: empty nodes are laid for every track, worker threads
 * search each ordered pair of tracks for links, and the main thread merges what they found. During
 * the search the graph is only read, and each pair writes to its own result slot, so no lock is
 * needed. BakeLevel wraps this for a level given as data, building a temporary world and taking
 * the stored form before destroying it. TracksFingerprint hashes the bake's inputs so that a
 * stored graph can be matched to its level.
 */
#include "track/graph/graph_bake.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_spline.h"
#include "track/graph/connection_graph.h"
#include "track/graph/connection_graph_data.h"
#include "track/track.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

namespace sy {
namespace {

// Links found for one ordered pair of tracks, by the heading they leave in. The outer index is the
// node on the from-track, the inner list holds that node's links.
struct PairWork {
    std::vector<std::vector<TrackGraph::Link>> right;
    std::vector<std::vector<TrackGraph::Link>> left;
};

/// FNV-1a over the values the bake depends on.
class Fingerprint {
  public:
    // Bytes go in lowest first by shifting, so the hash does not depend on the machine's byte
    // order.
    void Add(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xffu;
            hash_ *= 1099511628211ull;
        }
    }
    // Hashes the exact bits, so the smallest change in a value counts, and 0.0 and -0.0 differ.
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    void Add(bool b) { Add(static_cast<std::uint32_t>(b ? 1 : 0)); }
    void Add(int i) { Add(static_cast<std::uint32_t>(i)); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // hashes differently from "a" then "bc".
        Add(static_cast<std::uint32_t>(s.size()));
        for (const char c : s)
            Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void AddGate(Fingerprint& f, const TrackGate& g) {
    f.Add(g.standardDistanceOnTrack());
    f.Add(g.extendedDistanceOnTrack());
    f.Add(g.allowEntrances);
    f.Add(g.allowExit);
    f.Add(g.destination.label);
}

}  // namespace

// Every list is preceded by its size, for the same reason as in strings. The order of tracks and
// of the Add calls is part of the result, so rearranging them changes the fingerprint of an
// unchanged level.
std::string GraphBake::TracksFingerprint(const std::vector<Track*>& tracks, const LevelWorld* world) {
    Fingerprint f;
    f.Add(static_cast<int>(tracks.size()));
    for (const Track* t : tracks) {
        const engine::Spline* s = t->GetSplineOrNull();
        f.Add(t->transform().position());
        if (s) {
            f.Add(s->closed());
            f.Add(s->interpolationAccuracy());
            f.Add(static_cast<int>(s->nodes().size()));
            for (const engine::Vector3& n : s->nodes())
                f.Add(n);
        }
        AddGate(f, t->leftGate);
        AddGate(f, t->rightGate);
        f.Add(static_cast<int>(t->trackSections.size()));
        for (const TrackSectionModifier& m : t->trackSections) {
            f.Add(static_cast<int>(m.type));
            f.Add(m.range.from);
            f.Add(m.range.to);
        }
    }
    if (world) {
        f.Add(static_cast<int>(world->obstructions.size()));
        for (const Obstruction& o : world->obstructions) {
            f.Add(o.position);
            f.Add(o.Radius());  // the radius the level plays with (scale 1: as authored)
        }
    }
    // Padded with zeros to 16 hex digits: a value of 255 gives "00000000000000ff".
    return fmt::format("{:016x}", f.value());
}

ConnectionGraphData GraphBake::BakeLevel(const LevelWorldData& data, int threads) {
    LevelWorld& world = LevelWorldBuilder::Build(data);
    for (Track* t : world.Tracks())
        t->SetUp();
    auto& graph = world.gameObject().AddComponent<ConnectionGraph>();
    graph.trackConnection = &TrackConnectionSpline::CreateTemplate("TrackConnection", 4, &world.transform());
    const std::vector<Track*> tracks = world.Tracks();
    Bake(graph, tracks, &world, threads);
    // Has to come before the world is destroyed, because the graph is a component on the world's
    // object and the tracks belong to that world.
    ConnectionGraphData stored =
        ConnectionGraphData::FromGraph(graph, tracks, TracksFingerprint(tracks, &world));
    engine::DestroyImmediate(&world.gameObject());
    return stored;
}

void GraphBake::Bake(ConnectionGraph& graph, const std::vector<Track*>& tracks, LevelWorld* world,
                     int threads) {
    TrackConnection* connectionTemplate = graph.trackConnection.Get();
    if (!connectionTemplate) {
        engine::Log::Warning("Could not find Connection prefab in GlobalGameSettings");
        return;
    }
    connectionTemplate->InitialiseSplineNodes();

    graph.graphs.clear();
    for (Track* t : tracks) {
        // Stays on for the whole bake and is set to false for each track at the end, whatever it
        // was before.
        t->useExtendedTrackLength = true;
        TrackGraph g;
        g.CreateEmptyNodes(*t, graph.nodeSpacing);
        graph.graphs.emplace_back(t, std::move(g));
    }

    const std::size_t n = graph.graphs.size();
    const std::size_t pairs = n * n;
    // Zero or a negative count means all cores. hardware_concurrency may return 0 when it cannot
    // tell, so that is raised to 1.
    std::size_t workers =
        threads > 0 ? static_cast<std::size_t>(threads) : std::max(1u, std::thread::hardware_concurrency());
    // More workers than pairs would idle: 3 tracks make 9 pairs, so 16 threads become 9. With no
    // tracks the minimum is 0 and is raised to 1, which keeps trials.front() valid below.
    workers = std::max<std::size_t>(1, std::min(workers, pairs));

    // One trial connection per worker, made here on the main thread (objects are made nowhere else).
    std::vector<TrackConnection*> trials;
    for (std::size_t w = 0; w < workers; ++w) {
        engine::GameObject& copy = engine::Instantiate(connectionTemplate->gameObject());
        copy.SetActive(false);
        auto* c = copy.GetComponent<TrackConnection>();
        c->InitialiseSplineNodes();
        c->SetWorld(world);
        trials.push_back(c);
    }

    // Sized before any thread starts, so the slots never move while workers write to them.
    std::vector<PairWork> results(pairs);
    std::atomic<std::size_t> next{0};
    const int restrictions = graph.restrictions;
    auto work = [&](TrackConnection& trial) {
        // fetch_add hands each k to exactly one worker. With n = 3, k = 7 means from-track 2 and
        // target track 1, the same a * n + b layout the merge reads.
        for (std::size_t k = next.fetch_add(1); k < pairs; k = next.fetch_add(1)) {
            const TrackGraph& from = graph.graphs[k / n].graph();
            const TrackGraph& to = graph.graphs[k % n].graph();
            results[k].right = from.FindLinks(Heading::Right, to, trial, restrictions);
            results[k].left = from.FindLinks(Heading::Left, to, trial, restrictions);
        }
    };
    if (workers == 1) {
        work(*trials.front());
    } else {
        std::vector<std::thread> pool;
        // std::ref hands over the trial itself, as std::thread would otherwise copy its argument.
        // All threads are joined before `results` is read or a trial destroyed.
        for (std::size_t w = 0; w < workers; ++w)
            pool.emplace_back(work, std::ref(*trials[w]));
        for (std::thread& t : pool)
            t.join();
    }

    // Merged in level order: the lists of each node come out as one thread would have made them.
    for (std::size_t a = 0; a < n; ++a) {
        TrackGraph& g = graph.graphs[a].graph();
        for (std::size_t b = 0; b < n; ++b) {
            Track* target = graph.graphs[b].track();
            g.AddLinks(Heading::Right, target, results[a * n + b].right);
            g.AddLinks(Heading::Left, target, results[a * n + b].left);
        }
        // Runs after the inner loop because gates and flags are derived from a node's links to all
        // targets.
        g.UpdateGatesAndFlags();
    }

    for (TrackConnection* c : trials)
        engine::DestroyImmediate(&c->gameObject());
    graph.currentVersion = ConnectionGraph::LATEST_VERSION;
    graph.bakedFromOtherTracks = false;
    for (Track* t : tracks)
        t->useExtendedTrackLength = false;
}

}  // namespace sy

/*
 * Converts a level's connection graph between three forms: JSON text, plain structs that name
 * tracks by index, and the live component that holds track handles. FromGraph and ToText lead from
 * the live graph to text; Parse or the resource loader, through Read, leads back to the structs,
 * and Apply turns those into a live graph. The indices mean something only against one track
 * order, so the list given to FromGraph must be ordered as LevelWorld::Tracks() is when Apply
 * runs. Read checks what the file alone can show, and Apply checks the indices against the level.
 */
#include "track/graph/connection_graph_data.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/utils/json_helper.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "track/graph/connection_graph.h"
#include "track/graph/graph_bake.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_DATA_ASSET(ConnectionGraphData);

namespace {

using engine::FieldReader;
using Json = nlohmann::ordered_json;

// Only the lower bound can be checked here, because the level's track count is not known until
// Apply. This also refuses the -1 that IndexOf gives for a track outside the list, should one have
// been written.
int ReadIndex(const FieldReader& r, std::string_view key) {
    const int i = r.Get<int>(key);
    if (i < 0) r.Fail(key, "expected a track index of 0 or more");
    return i;
}

std::vector<FloatRange> ReadAreas(const FieldReader& r, std::string_view key) {
    std::vector<FloatRange> out;
    for (const FieldReader& e : r.Array(key)) {
        const nlohmann::json& j = e.json();
        // Each end must be a float: a larger number would read as infinity, which the writer cannot write.
        const auto isFloat = [](const nlohmann::json& v) {
            // The test is made in double, before narrowing: 1e39 is a valid JSON number but lies
            // above the largest float, about 3.4e38, so it is refused.
            return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
        };
        // The order of the tests matters: j[0] and j[1] are looked at only once j is known to be
        // an array of two.
        if (!j.is_array() || j.size() != 2 || !isFloat(j[0]) || !isFloat(j[1])) {
            e.Fail({}, "expected an area [from, to] of two numbers within float range");
        }
        out.emplace_back(j[0].get<float>(), j[1].get<float>());
    }
    return out;
}

ConnectionGraphData::List ReadList(const FieldReader& r) {
    ConnectionGraphData::List l;
    l.track = ReadIndex(r, "track");
    l.rightAreas = ReadAreas(r, "rightAreas");
    l.leftAreas = ReadAreas(r, "leftAreas");
    l.rightAreasStandard = ReadAreas(r, "rightAreasStandard");
    l.leftAreasStandard = ReadAreas(r, "leftAreasStandard");
    return l;
}

// The accepted words are exactly those GatesJson writes, in lower case; a change to one side must
// be made to both.
ConnectionGraphData::Gate ReadGate(const FieldReader& r) {
    ConnectionGraphData::Gate g;
    g.track = ReadIndex(r, "track");
    const std::string side = r.Get<std::string>("gate");
    if (side == "right") {
        g.side = Heading::Right;
    } else if (side == "left") {
        g.side = Heading::Left;
    } else {
        r.Fail("gate", "expected \"right\" or \"left\"");
    }
    return g;
}

Json AreasJson(const std::vector<FloatRange>& areas) {
    Json a = Json::array();
    for (const FloatRange& r : areas)
        a.push_back(Json::array({JsonFloat(r.from), JsonFloat(r.to)}));
    return a;
}

Json ListsJson(const std::vector<ConnectionGraphData::List>& lists) {
    Json out = Json::array();
    for (const auto& l : lists) {
        out.push_back(Json{{"track", l.track},
                           {"rightAreas", AreasJson(l.rightAreas)},
                           {"leftAreas", AreasJson(l.leftAreas)},
                           {"rightAreasStandard", AreasJson(l.rightAreasStandard)},
                           {"leftAreasStandard", AreasJson(l.leftAreasStandard)}});
    }
    return out;
}

Json GatesJson(const std::vector<ConnectionGraphData::Gate>& gates) {
    Json out = Json::array();
    for (const auto& g : gates)
        out.push_back(Json{{"track", g.track}, {"gate", g.side == Heading::Right ? "right" : "left"}});
    return out;
}

// Gives -1 when the track is not in the list. That value is stored as it is, and Apply later
// refuses a graph that holds it.
int IndexOf(const std::vector<Track*>& tracks, const Track* t) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i] == t) return static_cast<int>(i);
    }
    return -1;
}

std::vector<ConnectionGraphData::List> ListsFrom(const std::vector<ConnectionList>& lists,
                                                 const std::vector<Track*>& tracks) {
    std::vector<ConnectionGraphData::List> out;
    for (const ConnectionList& cl : lists) {
        // The braces fill List by position, so the order must follow its declaration. The flag
        // picks the set: false gives the plain areas, true the standard ones.
        out.push_back({IndexOf(tracks, cl.track()), cl.RightAreas(false), cl.LeftAreas(false),
                       cl.RightAreas(true), cl.LeftAreas(true)});
    }
    return out;
}

std::vector<ConnectionGraphData::Gate> GatesFrom(const std::vector<TrackGateRef>& gates,
                                                 const std::vector<Track*>& tracks) {
    std::vector<ConnectionGraphData::Gate> out;
    for (const TrackGateRef& ref : gates) {
        const TrackGate* g = ref.Get();
        // A gate whose track is gone is left out, so the stored list can be shorter than the live
        // one. ListsFrom, in contrast, keeps an entry for each connection list.
        if (!g) continue;
        out.push_back({IndexOf(tracks, g->track.Get()), g->IsRightGate() ? Heading::Right : Heading::Left});
    }
    return out;
}

}  // namespace

void ConnectionGraphData::Read(const FieldReader& r) {
    ConnectionGraphData d;
    // A file without a version counts as 0. That differs from ConnectionGraph::LATEST_VERSION, so
    // its graph is still used but warned about.
    d.currentVersion = r.Get<int>("currentVersion", 0);
    r.Read("nodeSpacing", d.nodeSpacing);
    r.Read("onlyAllowCorrectDestinationConnections", d.onlyAllowCorrectDestinationConnections);
    r.Read("restrictions", d.restrictions);
    // Two bits are allowed, so 3 is both set; 4 or a negative number is refused.
    if (d.restrictions < 0 || d.restrictions > 3) r.Fail("restrictions", "expected a mask of 0 to 3");
    r.Read("tracksFingerprint", d.tracksFingerprint);
    for (const FieldReader& g : r.Array("graphs")) {
        Graph graph;
        graph.track = ReadIndex(g, "track");
        g.Read("nodeRadius", graph.nodeRadius);
        for (const FieldReader& e : g.Array("directlyConnectableGatesRight"))
            graph.directlyConnectableGatesRight.push_back(ReadGate(e));
        for (const FieldReader& e : g.Array("directlyConnectableGatesLeft"))
            graph.directlyConnectableGatesLeft.push_back(ReadGate(e));
        for (const FieldReader& n : g.Array("nodes")) {
            Node node;
            // The position is given no fallback, unlike the index and the flags, which become -1
            // and 0 when absent.
            node.distOnTrack = n.Get<float>("distOnTrack");
            node.index = n.Get<int>("index", -1);
            node.nodeFlags = n.Get<int>("nodeFlags", 0);
            for (const FieldReader& l : n.Array("connectionListsRight"))
                node.connectionListsRight.push_back(ReadList(l));
            for (const FieldReader& l : n.Array("connectionListsLeft"))
                node.connectionListsLeft.push_back(ReadList(l));
            graph.nodes.push_back(std::move(node));
        }
        d.graphs.push_back(std::move(graph));
    }
    // Taken only once the whole file has been read, so a broken file leaves nothing half filled.
    currentVersion = d.currentVersion;
    // A field added to the class must be copied here as well as read above, or its value is lost
    // with the local object.
    nodeSpacing = d.nodeSpacing;
    onlyAllowCorrectDestinationConnections = d.onlyAllowCorrectDestinationConnections;
    restrictions = d.restrictions;
    tracksFingerprint = std::move(d.tracksFingerprint);
    graphs = std::move(d.graphs);
    file = r.file();
}

ConnectionGraphData ConnectionGraphData::Parse(const std::string& text, const std::string& file) {
    const nlohmann::json j = engine::ParseJsonText(text, file);
    // The root must be an object because Read looks its fields up by key.
    if (!j.is_object()) throw engine::AssetError(file, "", "expected a JSON object");
    ConnectionGraphData d;
    d.Read(FieldReader(j, file));
    return d;
}

// The fingerprint comes from the caller because the live graph does not hold one; Apply compares
// it with a fingerprint computed from the level's tracks. Only stored settings are taken, so the
// template connection and the debug choice do not survive a trip through the file.
ConnectionGraphData ConnectionGraphData::FromGraph(const ConnectionGraph& graph,
                                                   const std::vector<Track*>& tracks,
                                                   std::string fingerprint) {
    ConnectionGraphData d;
    d.currentVersion = graph.currentVersion;
    d.nodeSpacing = graph.nodeSpacing;
    d.onlyAllowCorrectDestinationConnections = graph.onlyAllowCorrectDestinationConnections;
    d.restrictions = graph.restrictions;
    d.tracksFingerprint = std::move(fingerprint);
    for (const auto& pair : graph.graphs) {
        Graph g;
        g.track = IndexOf(tracks, pair.track());
        g.nodeRadius = pair.graph().nodeRadius;
        g.directlyConnectableGatesRight = GatesFrom(pair.graph().directlyConnectableGatesRight, tracks);
        g.directlyConnectableGatesLeft = GatesFrom(pair.graph().directlyConnectableGatesLeft, tracks);
        for (const TrackGraphNode& n : pair.graph().nodes) {
            g.nodes.push_back({n.distOnTrack, n.index, n.nodeFlags, ListsFrom(n.connectionListsRight, tracks),
                               ListsFrom(n.connectionListsLeft, tracks)});
        }
        d.graphs.push_back(std::move(g));
    }
    return d;
}

// The outer levels are joined by hand so that each node can have its own line, which one dump() of
// the whole would not give. A compact dump() ends with the closing brace; removing it leaves the
// object open for one more key. With no graphs the text ends in "graphs": [ followed by a line
// holding ]}.
std::string ConnectionGraphData::ToText() const {
    // The ordered JSON type keeps keys as inserted, so the same data gives its fields in the same
    // order each time.
    Json head{{"type", "ConnectionGraphData"},
              {"currentVersion", currentVersion},
              {"nodeSpacing", JsonFloat(nodeSpacing)},
              {"onlyAllowCorrectDestinationConnections", onlyAllowCorrectDestinationConnections},
              {"restrictions", restrictions},
              {"tracksFingerprint", tracksFingerprint}};
    std::string out = head.dump();
    out.pop_back();  // the closing brace: the graphs follow
    out += ",\n\"graphs\": [";
    for (std::size_t gi = 0; gi < graphs.size(); ++gi) {
        const Graph& g = graphs[gi];
        Json gh{{"track", g.track},
                {"nodeRadius", JsonFloat(g.nodeRadius)},
                {"directlyConnectableGatesRight", GatesJson(g.directlyConnectableGatesRight)},
                {"directlyConnectableGatesLeft", GatesJson(g.directlyConnectableGatesLeft)}};
        std::string gt = gh.dump();
        gt.pop_back();
        // The separator goes before an entry, not after it: the first graph gets a bare newline,
        // later ones a comma and a newline, so no comma trails the last. Nodes below follow the
        // same pattern.
        out += (gi ? ",\n" : "\n") + gt + ", \"nodes\": [";
        for (std::size_t ni = 0; ni < g.nodes.size(); ++ni) {
            const Node& n = g.nodes[ni];
            Json nj{{"distOnTrack", JsonFloat(n.distOnTrack)},
                    {"index", n.index},
                    {"nodeFlags", n.nodeFlags},
                    {"connectionListsRight", ListsJson(n.connectionListsRight)},
                    {"connectionListsLeft", ListsJson(n.connectionListsLeft)}};
            out += (ni ? ",\n  " : "\n  ") + nj.dump();
        }
        // Closes the node array, then the graph object whose brace was removed above.
        out += "]}";
    }
    out += "\n]}\n";
    return out;
}

// Works in two passes. All indices are checked before the world is touched, so a refused graph
// neither adds a component nor clears the graph already there.
ConnectionGraph* ConnectionGraphData::Apply(LevelWorld& world) const {
    const std::vector<Track*> tracks = world.Tracks();
    const int count = static_cast<int>(tracks.size());
    // With 3 tracks, 0 to 2 pass, while -1 and 3 are bad.
    auto bad = [&](int i) { return i < 0 || i >= count; };
    for (const Graph& g : graphs) {
        bool ok = !bad(g.track);
        for (const Gate& gate : g.directlyConnectableGatesRight)
            ok = ok && !bad(gate.track);
        for (const Gate& gate : g.directlyConnectableGatesLeft)
            ok = ok && !bad(gate.track);
        for (const Node& n : g.nodes) {
            for (const List& l : n.connectionListsRight)
                ok = ok && !bad(l.track);
            for (const List& l : n.connectionListsLeft)
                ok = ok && !bad(l.track);
        }
        if (!ok) {
            engine::Log::Error(
                "The connection graph {0} names a track the level does not have (the level has {1}); "
                "the level runs without a graph",
                file.empty() ? std::string("(not from a file)") : file, count);
            return nullptr;
        }
    }

    // An existing component is refilled, not replaced, so handles to it stay valid and settings
    // that the data does not hold, such as the template connection, are kept.
    ConnectionGraph* graph = world.GetComponent<ConnectionGraph>();
    if (!graph) graph = &world.gameObject().AddComponent<ConnectionGraph>();
    graph->currentVersion = currentVersion;
    graph->nodeSpacing = nodeSpacing;
    graph->onlyAllowCorrectDestinationConnections = onlyAllowCorrectDestinationConnections;
    graph->restrictions = restrictions;
    // A mismatch does not stop the load; the flag makes the graph warn at its first lookup,
    // provided its version is the latest.
    graph->bakedFromOtherTracks = tracksFingerprint != GraphBake::TracksFingerprint(tracks, &world);
    graph->graphs.clear();
    // The casts to an unsigned index, here and below, rely on the first pass: a -1 would turn into
    // a huge index.
    auto lists = [&](const std::vector<List>& stored) {
        std::vector<ConnectionList> out;
        for (const List& l : stored) {
            out.emplace_back(tracks[static_cast<std::size_t>(l.track)], l.rightAreas, l.leftAreas,
                             l.rightAreasStandard, l.leftAreasStandard);
        }
        return out;
    };
    // Reverses GatesFrom: the stored side is used as a heading, and the exit gate for Right is the
    // right gate. The handle then takes its track from the gate itself.
    auto gates = [&](const std::vector<Gate>& stored) {
        std::vector<TrackGateRef> out;
        for (const Gate& g : stored)
            out.emplace_back(&tracks[static_cast<std::size_t>(g.track)]->GetExitGate(g.side));
        return out;
    };
    for (const Graph& g : graphs) {
        Track* t = tracks[static_cast<std::size_t>(g.track)];
        TrackGraph tg;
        tg.nodeRadius = g.nodeRadius;
        tg.directlyConnectableGatesRight = gates(g.directlyConnectableGatesRight);
        tg.directlyConnectableGatesLeft = gates(g.directlyConnectableGatesLeft);
        for (const Node& n : g.nodes) {
            // The node is bound to the live track and its position first; the index and flags are
            // then set from the stored values.
            TrackGraphNode node(t, n.distOnTrack);
            node.index = n.index;
            node.nodeFlags = n.nodeFlags;
            node.connectionListsRight = lists(n.connectionListsRight);
            node.connectionListsLeft = lists(n.connectionListsLeft);
            tg.nodes.push_back(std::move(node));
        }
        graph->graphs.emplace_back(t, std::move(tg));
    }
    return graph;
}

std::string ConnectionGraphData::GraphPathFor(std::string_view levelPath) {
    std::string p(levelPath);
    constexpr std::string_view ext = ".json";
    // The length is tested first because the subtraction is unsigned: for a path of 1 character, 1
    // - 5 would wrap round. Only a final ".json" counts, so "a.json.bak" becomes
    // "a.json.bak.graph".
    if (p.size() >= ext.size() && p.compare(p.size() - ext.size(), ext.size(), ext) == 0) {
        return p.substr(0, p.size() - ext.size()) + ".graph.json";
    }
    return p + ".graph";
}

// A graph that failed to load and one that Apply refused both give nullptr, so the caller cannot
// tell them apart by the result.
ConnectionGraph* ConnectionGraphData::LoadFor(LevelWorld& world, std::string_view levelPath) {
    auto data = engine::Resources::Load<ConnectionGraphData>(GraphPathFor(levelPath));
    return data ? data->Apply(world) : nullptr;
}

}  // namespace sy

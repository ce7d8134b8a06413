// The connection graph: its bake on a small fixture level (the same whatever the threads, and again after
// saving and loading), and the queries that trains and the touch controller ask.
#include <gtest/gtest.h>

#include <set>

#include "connection_fixture.h"
#include "engine/log/log.h"
#include "track/graph/connection_graph.h"
#include "track/graph/connection_graph_data.h"
#include "track/graph/graph_bake.h"

using sy::ConnectionGraph;
using sy::ConnectionList;
using sy::FloatRange;
using sy::Heading;
using sy::TrackGraph;

namespace track_testing {
namespace {

/// Two straight tracks 300 long and 40 apart, the first with a no-connection stretch, and a looped track.
sy::LevelWorldData FixtureLevel() {
    sy::LevelWorldData data;
    sy::TrackData a = StraightTrack("A", 0.0f, 300.0f, "1", "2");
    sy::TrackSectionModifier none;
    none.type = sy::SectionModifierType::NO_CONNECTION;
    // On a track 300 long this closes the part from 135 to 165, a stretch of 30, which equals the
    // node spacing used in Baked.
    none.range = FloatRange(0.45f, 0.55f);
    a.trackSections.push_back(none);
    data.tracks.push_back(a);
    data.tracks.push_back(StraightTrack("B", -40.0f, 300.0f, "3", "4"));
    sy::TrackData loop = LoopTrack("Loop", 60.0f);
    loop.position = engine::Vector3(200.0f, 0.0f, -140.0f);
    data.tracks.push_back(loop);
    return data;
}

// Gives each test its own freshly baked graph over the fixture level. Baked has to run before T or
// world_ is used, as it is what sets the world.
class ConnectionGraphTest : public ConnectionTest {
  protected:
    // Builds the level, adds a graph to it and bakes. The connection template must be set before
    // BuildTrackGraph, which otherwise logs a warning and leaves the graph empty. The result
    // belongs to the level's game object, so tests change it in place and copy it when they need
    // the earlier state.
    ConnectionGraph& Baked(int threads = 0) {
        world_ = &Build(FixtureLevel());
        ConnectionGraph& g = world_->gameObject().AddComponent<ConnectionGraph>();
        g.nodeSpacing = 30.0f;
        g.trackConnection = &sy::TrackConnectionSpline::CreateTemplate("Connection", 4);
        g.BuildTrackGraph(threads);
        eng().Frame(1.0 / 60.0);  // the graph's start: finish points
        return g;
    }
    sy::Track& T(int i) { return TrackAt(*world_, i); }
    sy::LevelWorld* world_ = nullptr;
};

TEST_F(ConnectionGraphTest, BakeIsTheSameOnOneThreadOrMany) {
    ConnectionGraph& g = Baked(1);
    const std::vector<sy::Track*> tracks = world_->Tracks();
    // Both texts are made with the same fingerprint argument, so a difference between them can
    // come only from the baked data.
    const std::string once = sy::ConnectionGraphData::FromGraph(g, tracks, "").ToText();
    // A copy by value is needed because the next bake overwrites g itself.
    ConnectionGraph copy = g;
    g.BuildTrackGraph(4);
    EXPECT_TRUE(g.SameStoredData(copy));
    EXPECT_EQ(sy::ConnectionGraphData::FromGraph(g, tracks, "").ToText(), once);
    EXPECT_EQ(g.currentVersion, ConnectionGraph::LATEST_VERSION);
    // One graph for each of the three tracks, in the order of the level's tracks, even though
    // several threads filled them.
    ASSERT_EQ(g.graphs.size(), 3u);
    EXPECT_EQ(g.graphs[0].track(), &T(0));

    // Something was found: A reaches B in both headings.
    EXPECT_TRUE(g.GetGraphForTrack(&T(0))->CanConnectToTrackGateFromHeading(&T(1).rightGate, Heading::Right));
    EXPECT_TRUE(g.GetGraphForTrack(&T(0))->CanConnectToTrackGateFromHeading(&T(1).leftGate, Heading::Left));
}

TEST_F(ConnectionGraphTest, SavedAndReloadedKeepsNodesListsAndAreasInOrder) {
    ConnectionGraph& g = Baked();
    const std::vector<sy::Track*> tracks = world_->Tracks();
    const std::string text =
        sy::ConnectionGraphData::FromGraph(g, tracks, sy::GraphBake::TracksFingerprint(tracks, world_))
            .ToText();
    // Apply refills the very object g refers to, so the baked state has to be copied first.
    // Comparing with g afterwards would compare the graph with itself.
    ConnectionGraph baked = g;

    const sy::ConnectionGraphData loaded =
        sy::ConnectionGraphData::Parse(text, "level_worlds/fixture.graph.json");
    engine::LogCapture log;
    ConnectionGraph* applied = loaded.Apply(*world_);
    ASSERT_EQ(applied, &g);  // refills the level's graph
    EXPECT_TRUE(applied->SameStoredData(baked));
    EXPECT_FALSE(applied->bakedFromOtherTracks);
    // Writing the applied graph out again must give the identical text, which also catches a
    // changed order of nodes, lists or areas that a looser comparison could let through. The
    // loaded fingerprint is passed on so that this field matches too.
    EXPECT_EQ(sy::ConnectionGraphData::FromGraph(*applied, tracks, loaded.tracksFingerprint).ToText(), text);
    // Asking for a track's graph is the moment at which an out-of-date graph is warned about, so
    // the call is made for its log output and its result is ignored.
    applied->GetGraphForTrack(&T(0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ConnectionGraphTest, NoConnectionStretchLeavesNodesEmptyAndIsolatesNeighbours) {
    ConnectionGraph& g = Baked();
    const TrackGraph& a = *g.GetGraphForTrack(&T(0));
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        const sy::TrackGraphNode& n = a.nodes[i];
        // A node's index is its place in the array; the walks and neighbour lookups count on this.
        EXPECT_EQ(n.index, static_cast<int>(i));
        if (n.distOnTrack < 0.45f || n.distOnTrack > 0.55f) continue;
        EXPECT_FALSE(n.HasAnyConnectionsForHeading(Heading::Right));
        EXPECT_FALSE(n.HasAnyConnectionsForHeading(Heading::Left));
        // The nodes on both sides of an empty one count as isolated in either heading. They are
        // read without a bounds check, which relies on a node in the middle of the track never
        // being the first or last.
        for (const std::size_t k : {i - 1, i + 1}) {
            EXPECT_TRUE(a.nodes[k].IsIsolatedNode(Heading::Right));
            EXPECT_TRUE(a.nodes[k].IsIsolatedNode(Heading::Left));
        }
    }
}

TEST_F(ConnectionGraphTest, NodesAfterAPositionOnALoopComeOnceEach) {
    ConnectionGraph& g = Baked();
    const TrackGraph& loop = *g.GetGraphForTrack(&T(2));
    ASSERT_TRUE(loop.IsLooping());
    for (const Heading h : {Heading::Right, Heading::Left}) {
        std::vector<const sy::TrackGraphNode*> walked;
        for (const sy::TrackGraphNode* n : loop.GetNodesAfterPosition(h, 0.5f, 0.0f))
            walked.push_back(n);
        // As many steps as there are nodes, together with a set of the same size, means that none
        // is skipped and none comes twice, even though the walk crosses the seam.
        EXPECT_EQ(walked.size(), loop.nodes.size());
        EXPECT_EQ(std::set<const sy::TrackGraphNode*>(walked.begin(), walked.end()).size(),
                  loop.nodes.size());
        if (h == Heading::Right) {
            EXPECT_GE(walked.front()->distOnTrack, 0.5f);
            // The walk to the right ends on the node just before the one it started from. With ten
            // nodes and a start at index 5 the order would be 5 to 9, then 0 to 4. The subtraction
            // needs a start index of at least 1, which a start halfway round gives.
            EXPECT_EQ(walked.back(),
                      &loop.nodes[static_cast<std::size_t>(loop.GetNodeIndex(h, 0.5f, 0.0f)) - 1]);
        } else {
            EXPECT_LE(walked.front()->distOnTrack, 0.5f);
        }
    }
    // Past the end of an open track nothing is ahead; the walk can be made again.
    const TrackGraph& a = *g.GetGraphForTrack(&T(0));
    const auto none = a.GetNodesAfterPosition(Heading::Right, 0.99f, 0.0f);
    EXPECT_EQ(none.begin(), none.end());
    // The range is kept in a variable and counted several times: each begin() has to start the
    // walk afresh instead of going on from where the last one stopped.
    const auto ahead = a.GetNodesAfterPosition(Heading::Right, 0.5f, 0.0f);
    auto count = [&] {
        int c = 0;
        for ([[maybe_unused]] const sy::TrackGraphNode* n : ahead)
            ++c;
        return c;
    };
    EXPECT_GT(count(), 0);
    EXPECT_EQ(count(), count());
}

TEST_F(ConnectionGraphTest, VisitingTheNodesAheadWalksAsTheLazyWalkDoes) {
    ConnectionGraph& g = Baked();
    for (const int track : {0, 1, 2}) {  // open tracks and the loop
        const TrackGraph& graph = *g.GetGraphForTrack(&T(track));
        for (const Heading h : {Heading::Right, Heading::Left}) {
            // The positions include some before 0 and beyond 1, so both walks must also agree on
            // how they treat a point off the track. With three tracks, two headings, seven
            // positions and two offsets, 84 walks are compared.
            for (const float at : {-0.1f, 0.0f, 0.3f, 0.5f, 0.99f, 1.0f, 1.2f}) {
                for (const float offset : {0.0f, -0.05f}) {
                    std::vector<const sy::TrackGraphNode*> lazy, visited;
                    for (const sy::TrackGraphNode* n : graph.GetNodesAfterPosition(h, at, offset))
                        lazy.push_back(n);
                    // The visitor's return value means stop. One that returns false throughout
                    // lets the walk run to its end, and the call then reports false as well.
                    EXPECT_FALSE(
                        graph.VisitNodesAfterPosition(h, at, offset, [&](const sy::TrackGraphNode* n) {
                            visited.push_back(n);
                            return false;
                        }));
                    EXPECT_EQ(visited, lazy) << "track " << track << " at " << at << " offset " << offset;
                }
            }
        }
        // A visit that says stop ends the walk there.
        int seen = 0;
        // The second node visited asks to stop, so the call returns true if the walk has at least
        // two nodes. Starting at 0 heading Right puts the whole track ahead, which is why the
        // number of nodes decides the expected result.
        const bool stopped = graph.VisitNodesAfterPosition(
            Heading::Right, 0.0f, 0.0f, [&](const sy::TrackGraphNode*) { return ++seen == 2; });
        EXPECT_EQ(stopped, graph.nodes.size() >= 2);
    }
}

TEST_F(ConnectionGraphTest, GateANodeLeadsToForADestination) {
    ConnectionGraph& g = Baked();
    const TrackGraph& a = *g.GetGraphForTrack(&T(0));
    const sy::TrackGraphNode* first = nullptr;
    // Looks for the first node from the start of A that can land on B heading Right. The checks
    // below need such a node, since one without areas could lead to no gate on B.
    for (const sy::TrackGraphNode* n : a.GetNodesAfterPosition(Heading::Right, 0.0f, 0.0f)) {
        if (!n->GetConnectableAreasOnTrack(Heading::Right, &T(1)).rightAreas().empty()) {
            first = n;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    // B carries "3" on its left gate and "4" on its right one. A train landing on B heading Right
    // still has the right gate ahead, so only "4" gives a gate.
    EXPECT_EQ(first->GetConnectingGateForDestination(sy::Destination("4"), Heading::Right), &T(1).rightGate);
    EXPECT_EQ(first->GetConnectingGateForDestination(sy::Destination("3"), Heading::Right),
              nullptr);  // behind
    EXPECT_EQ(first->GetConnectingGateForDestination(sy::Destination("9"), Heading::Right), nullptr);
    // The wildcard takes whichever gate can be reached, so the test asks only that there is one
    // and not which.
    EXPECT_NE(first->GetConnectingGateForDestination(sy::Destination::Wildcard(), Heading::Right), nullptr);
    const auto landing = first->GetBestAreaForPoint(Heading::Right, &T(1), 0.7f);
    ASSERT_TRUE(landing.has_value());
    EXPECT_EQ(landing->track, &T(1));
}

TEST_F(ConnectionGraphTest, LastConnectablePointBetweenTwoTracks) {
    ConnectionGraph& g = Baked();
    const TrackGraph& a = *g.GetGraphForTrack(&T(0));
    float expected = 0.0f;
    for (const sy::TrackGraphNode& n : a.nodes) {
        // Works out the answer by brute force. The nodes run from the start of the track to its
        // end, so the last one to overwrite the value is the furthest that still connects.
        if (n.GetConnectableAreasOnTrack(Heading::Right, &T(1)).Any()) expected = n.distOnTrack;
    }
    EXPECT_GT(expected, 0.0f);
    // Compared exactly and without a tolerance, because the query is expected to return a node's
    // stored distance and not a computed one.
    EXPECT_EQ(g.GetLastConnectionPointBetweenTracks(&T(0), Heading::Right, &T(1)), expected);

    std::vector<sy::Track*> candidates;
    g.GetAllConnectionsForTrack(&T(0), Heading::Right, candidates);
    ASSERT_FALSE(candidates.empty());
    // The list begins with the track asked about, because staying on it is always one of the
    // choices.
    EXPECT_EQ(candidates.front(), &T(0));
}

TEST_F(ConnectionGraphTest, ForeignTrackOrEmptyGraphGivesTheDefault) {
    ConnectionGraph& g = Baked();
    // A second level with the same layout but its own track objects. The graph knows tracks by
    // identity, so an equal-looking track from elsewhere is not found.
    sy::LevelWorld& other = Build(FixtureLevel());
    sy::Track* foreign = other.Tracks().front();
    EXPECT_EQ(g.GetGraphForTrack(foreign), nullptr);
    EXPECT_EQ(g.GetLastConnectionPointBetweenTracks(foreign, Heading::Right, &T(1)), 0.0f);
    // With no connection the answer is the place where the heading begins, 0 for Right and 1 for
    // Left. A caller that compares it with a position then finds nothing ahead.
    EXPECT_EQ(g.GetLastConnectionPointBetweenTracks(&T(0), Heading::Right, foreign), 0.0f);
    EXPECT_EQ(g.GetLastConnectionPointBetweenTracks(&T(0), Heading::Left, foreign), 1.0f);
    // The list is filled beforehand to show that the call replaces its contents instead of
    // appending to them: T(1) is gone afterwards.
    std::vector<sy::Track*> candidates{&T(1)};
    g.GetAllConnectionsForTrack(foreign, Heading::Right, candidates);
    EXPECT_EQ(candidates, std::vector<sy::Track*>{foreign});

    // A default-constructed graph has no track and no nodes, yet its queries must still answer: -1
    // for an index, an empty walk and the heading's default distance.
    const TrackGraph empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_EQ(empty.GetNodeIndex(Heading::Right, 0.5f, 0.0f), -1);
    const auto none = empty.GetNodesAfterPosition(Heading::Left, 0.5f, 0.0f);
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_EQ(empty.GetLastConnectableAreaToTrack(Heading::Left, &T(0)), 1.0f);
    EXPECT_EQ(sy::TrackGraphNode().GetConnectableAreasOnTrack(Heading::Right, &T(0)).Any(), false);
}

TEST_F(ConnectionGraphTest, OutOfDateGraphIsWarnedAboutOncePerLevel) {
    ConnectionGraph& g = Baked();
    // Puts the version below the latest one, 1, after the bake. Three requests then have to
    // produce a single warning while still returning the graph.
    g.currentVersion = 0;
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(g.GetGraphForTrack(&T(0)), nullptr);  // still used
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Connection Graph is out of date (Current: 0 / Latest: 1)"), 1);

    // A graph baked from other tracks than the level's is out of date too.
    const std::vector<sy::Track*> tracks = world_->Tracks();
    // Restores the version, so that the fingerprint is the only thing left that can make the graph
    // out of date.
    g.currentVersion = 1;
    sy::ConnectionGraphData stale = sy::ConnectionGraphData::FromGraph(g, tracks, "0000000000000000");
    sy::LevelWorld& second = Build(FixtureLevel());
    // The second level has had no graph component added, so here Apply has to provide one, whereas
    // in the reload test it refilled the existing one.
    ConnectionGraph* applied = stale.Apply(second);
    ASSERT_NE(applied, nullptr);
    EXPECT_TRUE(applied->bakedFromOtherTracks);
    // Drops the earlier messages so that the count covers this level alone. The warning is given
    // once per level, so a new level warns again even though the first already did.
    log.Clear();
    applied->GetGraphForTrack(second.Tracks().front());
    applied->GetGraphForTrack(second.Tracks().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "baked from other tracks"), 1);
}

TEST_F(ConnectionGraphTest, BakeWithoutATemplateChangesNothing) {
    sy::LevelWorld& w = Build(FixtureLevel());
    ConnectionGraph& g = w.gameObject().AddComponent<ConnectionGraph>();
    engine::LogCapture log;
    // No trackConnection was set, so the bake has nothing to try connections with. It must give up
    // before touching the stored data: no graphs, and the version still 0.
    g.BuildTrackGraph();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Could not find Connection prefab in GlobalGameSettings"),
              1);
    EXPECT_TRUE(g.graphs.empty());
    EXPECT_EQ(g.currentVersion, 0);
}

TEST_F(ConnectionGraphTest, BrokenGraphDataNamesTheField) {
    sy::LevelWorld& w = Build(FixtureLevel());
    // The node has an index but none of its other fields, and Parse must refuse it instead of
    // filling in defaults.
    EXPECT_THROW(
        sy::ConnectionGraphData::Parse(R"({"graphs": [{"track": 0, "nodes": [{"index": 0}]}]})", "g.json"),
        engine::AssetError);
    // 1e400 is beyond the range of a double, and 3e10 below is beyond a 32-bit integer, whose
    // largest value is 2147483647. Both must end in an AssetError and not in an infinite spacing
    // or a wrapped track index.
    EXPECT_THROW(sy::ConnectionGraphData::Parse(R"({"nodeSpacing": 1e400, "graphs": []})", "g.json"),
                 engine::AssetError);
    EXPECT_THROW(sy::ConnectionGraphData::Parse(R"({"graphs": [{"track": 3e10, "nodes": []}]})", "g.json"),
                 engine::AssetError);
    // Parse accepts track 7 because it does not know the level. Only Apply can compare it with the
    // tracks there, three with indices 0 to 2, and it answers with null and an error instead of an
    // exception.
    const auto bad = sy::ConnectionGraphData::Parse(R"({"graphs": [{"track": 7, "nodes": []}]})", "g.json");
    engine::LogCapture log;
    EXPECT_EQ(bad.Apply(w), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "The connection graph g.json names a track the level does not have"),
              1);
}

// Lists and sequences on their own.

TEST_F(ConnectionGraphTest, ClosestConnectionPointOnALoopCountsRoundTheSeam) {
    sy::LevelWorld& w = Build(FixtureLevel());
    sy::Track* loop = w.Tracks()[2];
    ASSERT_TRUE(loop->IsLoopedTrack());
    const ConnectionList cl(loop, {FloatRange(0.02f, 0.30f), FloatRange(0.60f, 0.80f)}, {}, true);
    Heading h = Heading::Left;
    // From 0.95 the way forward over the seam to 0.02 is 0.07, while the way back to 0.80 is 0.15,
    // so 0.02 wins. Measured without the seam, 0.80 would look closer. The heading is an output:
    // it starts as Left and is overwritten because the area found is in the right list.
    EXPECT_FLOAT_EQ(cl.GetClosestConnectionPoint(0.95f, h), 0.02f);
    EXPECT_EQ(h, Heading::Right);

    // Inside a right and a left area: Right first.
    const ConnectionList both(loop, {FloatRange(0.1f, 0.3f)}, {FloatRange(0.2f, 0.4f)}, true);
    h = Heading::Left;
    // 0.25 lies in both areas, so the distance is zero either way and the point itself is
    // returned.
    EXPECT_FLOAT_EQ(both.GetClosestConnectionPoint(0.25f, h), 0.25f);
    EXPECT_EQ(h, Heading::Right);
}

TEST_F(ConnectionGraphTest, LastConnectionBeforeAPoint) {
    sy::LevelWorld& w = Build(FixtureLevel());
    sy::Track* b = w.Tracks()[1];
    // One row: the areas for each heading, the point p, and the expected position and heading.
    // When no position is expected the heading is not checked.
    struct Case {
        std::vector<FloatRange> right, left;
        float p;
        std::optional<float> at;
        Heading heading;
    };
    // A train heading Right comes to p from below, so its areas count up to p; one heading Left
    // comes from above, so its areas count down to p. In the third row the left area 0.7 to 0.8
    // gives 0.7, the end nearest to p. In the last row both areas lie beyond p for their headings,
    // so there is no result.
    const std::vector<Case> cases = {
        {{FloatRange(0.2f, 0.4f), FloatRange(0.5f, 0.8f)}, {}, 0.6f, 0.6f, Heading::Right},  // clamped to p
        {{FloatRange(0.2f, 0.4f)}, {}, 0.6f, 0.4f, Heading::Right},
        {{}, {FloatRange(0.7f, 0.8f)}, 0.5f, 0.7f, Heading::Left},
        {{FloatRange(0.2f, 0.4f)}, {FloatRange(0.6f, 0.7f)}, 0.5f, 0.4f, Heading::Right},  // a tie goes Right
        {{FloatRange(0.6f, 0.7f)}, {FloatRange(0.2f, 0.3f)}, 0.5f, std::nullopt, Heading::Right},
    };
    for (const Case& k : cases) {
        const ConnectionList cl(b, k.right, k.left, std::vector<FloatRange>(k.right),
                                std::vector<FloatRange>(k.left));
        const auto r = cl.GetLastConnectionBefore(k.p);
        ASSERT_EQ(r.has_value(), k.at.has_value());
        if (!r) continue;
        EXPECT_FLOAT_EQ(r->First(), *k.at);
        EXPECT_EQ(r->Second(), k.heading);
    }
}

TEST(ConnectionListTest, ReducedRangesAndSequences) {
    // Each range is clipped to 0.11 to 0.89 and dropped if nothing remains. The first and last lie
    // wholly outside; the second becomes 0.11 to 0.5 and the third 0.8 to 0.89.
    const auto reduced = ConnectionList::GetReducedRange(
        {FloatRange(0.0f, 0.04f), FloatRange(0.05f, 0.5f), FloatRange(0.8f, 0.95f), FloatRange(0.95f, 0.99f)},
        FloatRange(0.11f, 0.89f));
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_FLOAT_EQ(reduced[0].from, 0.11f);
    EXPECT_FLOAT_EQ(reduced[1].to, 0.89f);

    // Both values are passed in and updated when something closer is found, so the best can be
    // carried over several lists. The huge starting delta lets the first candidate win.
    float bestD = 0.5f;
    float bestDelta = 1e30f;
    EXPECT_TRUE(
        ConnectionList::CalculateBestDistanceInArea(0.5f, {FloatRange(0.3f, 0.7f)}, bestD, bestDelta));
    // The candidates are the ends of the area, even for a point inside it: 0.3 and 0.7 are both
    // 0.2 away from 0.5.
    EXPECT_FLOAT_EQ(bestD, 0.3f);  // a tie keeps the end met first

    std::vector<float> steps;
    // The last argument is the number of values and not of gaps, and both ends are included: three
    // values from 0 to 1 are 1 / (3 - 1) = 0.5 apart.
    for (float v : ConnectionGraph::StepFloat(0.0f, 1.0f, 3))
        steps.push_back(v);
    EXPECT_EQ(steps, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace track_testing

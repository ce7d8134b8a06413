// Branching splines with preferred ways: at a switch node the first preferred path that can be taken is
// (an entry whose spline leaves the node the other way does not match, so the next is tried), and the
// World scene's punt on the lake leaves its mooring and then laps the two lanes the way its turns
// prefer, never back to the mooring.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/object_builder.h"
#include "engine/spline/branching_spline.h"
#include "engine/spline/branching_spline_follower.h"
#include "presentation/props/branch_priority.h"
#include "support/engine_fixture.h"

namespace {

using engine::BranchDirection;
using engine::BranchingPath;

// The tests check one choice from three sides: a small network read from JSON, a switch node built
// by hand that has no order, and the lake punt's own object taken from the World scene. The first
// asks the network for the next path, the second calls the chooser directly, and the third only
// advances a follower and records the ways it takes.
class BranchPriorityTest : public testing_support::EngineTest {
  protected:
    void Frame() { eng().Frame(1.0 / 60.0); }
    // Makes a child of the network with a spline on it. The nodes are set before Recompute, so the
    // spline is worked out from its final shape. The new game object owns the spline; the caller
    // only borrows the reference.
    static engine::Spline& Lane(const char* name, engine::Transform& network,
                                std::vector<engine::Vector3> nodes) {
        engine::GameObject& go = engine::GameObject::Create(name, &network);
        auto& spline = go.AddComponent<engine::Spline>();
        spline.SetNodes(std::move(nodes));
        spline.Recompute();
        return spline;
    }
};

TEST_F(BranchPriorityTest, TheFirstPreferredPathThatLeavesTheNodeIsTaken) {
    // "Loop" ends at the junction, so from there it is run backwards only.
    const nlohmann::json authored = nlohmann::json::parse(R"({
        "name": "Network", "components": [{"type": "BranchingSpline"}],
        "children": [
            {"name": "In", "components": [{"type": "Spline", "nodes": [[-10, 0, 0], [-5, 0, 0], [0, 0, 0]]}]},
            {"name": "Loop", "components": [{"type": "Spline", "nodes": [[10, 0, 10], [5, 0, 5], [0, 0, 0]]}]},
            {"name": "Out", "components": [{"type": "Spline", "nodes": [[0, 0, 0], [5, 0, 0], [10, 0, 0]]}]},
            {"name": "Junction", "components": [
                {"type": "SplineSwitchNode"},
                {"type": "BranchPriority", "priority": [{"spline": "Loop", "direction": "Forwards"},
                                                        {"spline": "Out", "direction": "Forwards"},
                                                        {"spline": "Loop", "direction": "Backwards"}]}]}
        ]})");
    engine::GameObject& net = engine::BuildObject(engine::FieldReader(authored, "network"), nullptr);
    auto& network = *net.GetComponent<engine::BranchingSpline>();
    // The test never sets the chooser itself, so it must have been put in place while the object
    // was being built.
    ASSERT_TRUE(network.pathChooser) << "the junction's order chooses for the network";
    const auto spline = [&](const char* name) {
        return net.transform().Find(name)->gameObject().GetComponent<engine::Spline>();
    };

    // In run forwards ends at its last node, the origin, which is where Loop ends and Out begins.
    const BranchingPath arrived{spline("In"), BranchDirection::Forwards};
    const engine::SplineSwitchNode* junction = network.NodeAtEnd(arrived);
    ASSERT_NE(junction, nullptr);
    // Out has its first node here, so it leaves forwards; Loop has its last node here, so it
    // leaves backwards. In run backwards would also leave the node but is left out.
    const std::vector<BranchingPath> possible = network.PossiblePaths(*junction, arrived);
    ASSERT_EQ(possible.size(), 2u) << "out forwards and the loop backwards; never back the way it came";
    // Out forwards and Loop backwards are both possible and both in the order, so the earlier
    // entry decides between them.
    EXPECT_EQ(network.NextPath(arrived), (BranchingPath{spline("Out"), BranchDirection::Forwards}))
        << "the loop run forwards does not leave the junction: the next entry is taken";
    // Out has no node at its far end: a dead end turns the follower back.
    EXPECT_EQ(network.NextPath({spline("Out"), BranchDirection::Forwards}),
              (BranchingPath{spline("Out"), BranchDirection::Backwards}));
}

TEST_F(BranchPriorityTest, ANodeWithoutAnOrderIsLoggedAndAPossiblePathTaken) {
    engine::GameObject& net = engine::GameObject::Create("Network");
    engine::Spline& a = Lane("A", net.transform(), {{-10, 0, 0}, {0, 0, 0}});
    engine::Spline& b = Lane("B", net.transform(), {{0, 0, 0}, {10, 0, 0}});
    engine::GameObject& junction = engine::GameObject::Create("Junction", &net.transform());
    auto& node = junction.AddComponent<engine::SplineSwitchNode>();
    // Opened before the call so that the error it logs is caught.
    engine::LogCapture log;
    // With a single possible path, the expected answer does not depend on how the fallback picks.
    const std::vector<BranchingPath> possible{{&b, BranchDirection::Forwards}};
    EXPECT_EQ(sy::BranchPriority::BranchingController(node, 1.0f, possible), possible.front());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no BranchPriority"), 1);
    (void)a;
}

TEST_F(BranchPriorityTest, TheLakePuntLeavesItsMooringAndLapsTheLanesItsTurnsPrefer) {
    std::ifstream file(SWITCHYARD_DATA_DIR "/scenes/World.json");
    // The parse throws on a file that could not be opened, so a wrong data directory fails here.
    // The document must outlive the pointer taken into it below.
    const nlohmann::json world = nlohmann::json::parse(file);
    const nlohmann::json* loop = nullptr;
    for (const nlohmann::json& o : world["objects"])
        if (o.value("name", "") == "LakePuntLoop") loop = &o;
    ASSERT_NE(loop, nullptr);
    // Capturing starts before the build, so errors from reading the fields count as well as those
    // from the first frame.
    engine::LogCapture log;
    engine::GameObject& go = engine::BuildObject(engine::FieldReader(*loop, "World.json"), nullptr);
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto* punt = go.GetComponentInChildren<engine::BranchingSplineFollower>();
    ASSERT_NE(punt, nullptr);
    ASSERT_NE(punt->path().spline.Get(), nullptr);

    std::vector<std::string> ways;
    // Adds an entry only when the way changes: twenty steps along one lane give one name. The sign
    // is part of the name, so turning round on the same lane counts as a new way.
    const auto record = [&] {
        const std::string name = punt->path().spline->gameObject().name +
                                 (punt->path().direction == BranchDirection::Forwards ? "+" : "-");
        if (ways.empty() || ways.back() != name) ways.push_back(name);
    };
    record();
    // The follower is moved directly, 400 steps of 0.5, with no frames run in between.
    for (int step = 0; step < 400; ++step) {
        punt->Advance(0.5f);
        record();
    }
    // Seven ways are the mooring and three full laps of two lanes, enough to show that the pattern
    // repeats.
    ASSERT_GE(ways.size(), 7u);
    EXPECT_EQ(ways[0], "Mooring+");
    // Odd entries must be the west lane and even ones the east: 1 west, 2 east, 3 west. A return
    // to the mooring or a lane run backwards breaks the pattern.
    for (std::size_t i = 1; i < ways.size(); ++i)
        EXPECT_EQ(ways[i], i % 2 == 1 ? "WestLane+" : "EastLane+") << "way " << i;
    // Afloat where the lanes run: on the water's height, west of the boats' channel.
    const engine::Vector3 at = punt->transform().position();
    // The place is read wherever the last step left the punt, so the limits have to hold along the
    // lanes, not at one chosen point.
    EXPECT_NEAR(at.y, -0.36f, 0.01f);
    EXPECT_GT(at.x, 54.0f);
    EXPECT_LT(at.x, 60.0f);
}

}  // namespace

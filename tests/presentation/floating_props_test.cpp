// Ambient props on the water: the buoyancy of a sample point by depth, a body that floats at the water
// line (with its missing collider and body added), and boats sent along lanes one per lane with the
// shipped crossing animation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "presentation/props/boat_animation_manager.h"
#include "presentation/props/boat_lanes.h"
#include "presentation/props/buoyancy.h"
#include "presentation/props/prop_model.h"
#include "presentation/props/soccerball.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using sy::BoatLanes;
using sy::Buoyancy;
using sy::BuoyancyNode;

class FloatingPropsTest : public testing_support::EngineTest {};

TEST_F(FloatingPropsTest, ANodeLiftsBySubmersionAndNotAtAllAboveTheWater) {
    GameObject& go = GameObject::Create("Node");
    BuoyancyNode& node = go.AddComponent<BuoyancyNode>();
    node.Init(Buoyancy::WATER_DENSITY, -9.81f);
    // Mass over density gives a volume of 0.2; times the water's 1000 and 9.81 this makes 1962,
    // the lift of a wholly submerged node.
    EXPECT_FLOAT_EQ(node.localArchimedesForce.y, 1962.0f) << "the defaults: 100 / 500 × 9.81 × 1000";
    // The radius is 10 and the water line is at 0, so the submerged part is k = 0.5 - centreY /
    // 20, held to at most 1, and the lift share is its square root. At 5 that is k = 0.25 and a
    // share of 0.5; at 10 k reaches 0 and the node is not pushed.
    struct Case {
        float centreY;
        bool pushed;
        float liftShare;
    } cases[] = {
        {0.0f, true, std::sqrt(0.5f)},  // centre on the water line
        {-10.0f, true, 1.0f},           // one radius under
        {-25.0f, true, 1.0f},           // deep under
        {5.0f, true, 0.5f},             // k = 0.25
        {10.0f, false, 0.0f},           // touching the surface from above: nothing, not even damping
        {30.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        Vector3 force{0.0f};
        // The point sinks at 2 units per second, so damping adds 20 upwards to every lift. On the
        // water line the sum is 0.7071 × 1962 + 20, about 1407.3.
        const bool pushed =
            Buoyancy::NodeForce(node, {0.0f, c.centreY, 0.0f}, {0.0f, -2.0f, 0.0f}, 0.0f, force);
        EXPECT_EQ(pushed, c.pushed) << c.centreY;
        if (!pushed) continue;
        // The damping pushes against the point's motion: 2 × 0.1 × 100 up.
        EXPECT_NEAR(force.y, c.liftShare * 1962.0f + 20.0f, 0.01f) << c.centreY;
    }
}

TEST_F(FloatingPropsTest, TheWaterRollsAlongXPlusZWithGameTime) {
    GameObject& go = GameObject::Create("Water");
    Buoyancy& b = go.AddComponent<Buoyancy>();
    // The level is waterHeight + sin((x + z) / waveLength + time / wavePeriod) × waveHeight. For x
    // = 1, z = 2 and time 1 the angle is 3 / 2 + 1 / 0.5 = 3.5, which gives about -0.435.
    b.waterHeight = -0.4f;
    b.waveLength = 2.0f;
    b.waveHeight = 0.1f;
    b.wavePeriod = 0.5f;
    EXPECT_FLOAT_EQ(b.GetWaterLevel(0.0f, 0.0f, 0.0f), -0.4f);
    EXPECT_NEAR(b.GetWaterLevel(1.0f, 2.0f, 1.0f), -0.4f + std::sin(1.5f + 2.0f) * 0.1f, 1e-6f);
    // Only the sum of x and z enters the angle, so swapping them leaves the level unchanged.
    EXPECT_FLOAT_EQ(b.GetWaterLevel(3.0f, 0.0f, 0.25f), b.GetWaterLevel(0.0f, 3.0f, 0.25f));
}

TEST_F(FloatingPropsTest, ABodyWithoutColliderOrRigidBodyGetsThemWithAWarningAndFloats) {
    // Started before the Buoyancy is added, because adding it is what logs the two warnings.
    engine::LogCapture log;
    GameObject& go = GameObject::Create("Crate");
    go.transform().localPosition = {0.0f, 1.0f, 0.0f};
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
            // The nodes have to be children before the Buoyancy is added, as it has found all four
            // by the time AddComponent returns. Their places at the four corners balance the lift,
            // so the body has no reason to tip.
            GameObject& n = GameObject::Create("Node", &go.transform());
            n.transform().localPosition = {x, 0.0f, z};
            BuoyancyNode& node = n.AddComponent<BuoyancyNode>();
            // Each node's volume is 2.5 / 5000 = 0.0005, which lifts 0.0005 × 1000 × 9.81 = 4.905.
            // The four together lift 19.62, twice the weight of a body of mass 1.
            node.radius = 0.25f;
            // A quarter of the body's lift each, as heavy points in thin water: well damped.
            node.pointMass = 2.5f;
            node.density = 5000.0f;
        }
    Buoyancy& b = go.AddComponent<Buoyancy>();
    // Still water gives the body one fixed height to settle at; with waves the final position
    // would depend on the moment it is read.
    b.waveHeight = 0.0f;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no collider"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no rigid body"), 1);
    ASSERT_NE(go.GetComponent<engine::Collider>(), nullptr);
    ASSERT_NE(b.body(), nullptr);
    EXPECT_EQ(b.nodes().size(), 4u);
    // Long enough for the drop from height 1 to die out. At rest the nodes need half their full
    // lift: the square root of k is 0.5, so k is 0.25, and the centre stands at 0.25 × (1 - 2 ×
    // 0.25) = 0.125.
    eng().RunSeconds(12.0);
    // Four nodes of a quarter of its mass lift twice its weight when wholly under: it rests with the
    // nodes' centres half a radius above the water (k = 1/4).
    EXPECT_NEAR(go.transform().position().y, 0.125f, 0.05f);
    // Tells a body at rest from one that merely passes the right height while still bobbing.
    EXPECT_LT(std::abs(b.body()->velocity().y), 0.05f);
    EXPECT_EQ(b.forces.size(), 4u);
}

/// Boats as children with a small controller of their own: a lane trigger plays for `seconds`, then
/// "Finished".
class BoatLanesTest : public testing_support::EngineTest {
  protected:
    // Builds the controller as data, with one trigger and one state for each lane and direction.
    // Four lanes give eight triggers and, with Finished, nine states.
    BoatLanes& Lanes(int boats, int lanes) {
        nlohmann::json states = nlohmann::json::array({{{"name", "Finished"}}});
        nlohmann::json params = nlohmann::json::array();
        nlohmann::json any = nlohmann::json::array();
        for (int lane = 0; lane < lanes; ++lane)
            for (int d : {-1, 1}) {
                // Taken from the component's own naming function, so parameter, state and
                // transition carry exactly the name that BoatLanes will trigger.
                const std::string name = BoatLanes::LaneTrigger(lane, d);
                params.push_back({{"name", name}, {"type", "Trigger"}});
                // Leaving from any state lets a boat start a crossing whichever lane it sailed
                // last.
                any.push_back({{"to", name}, {"conditions", {{{"parameter", name}, {"mode", "If"}}}}});
                states.push_back(
                    {{"name", name},
                     {"clip", {{"type", "AnimationClip"}, {"length", 2.0}}},
                     {"transitions", {{{"to", "Finished"}, {"hasExitTime", true}, {"exitTime", 1}}}}});
            }
        data().Write("boats.json", nlohmann::json({{"type", "AnimatorController"},
                                                   {"parameters", params},
                                                   {"states", states},
                                                   {"anyStateTransitions", any}})
                                       .dump());
        auto controller = engine::Resources::Load<engine::AnimatorController>("boats");
        EXPECT_NE(controller, nullptr);
        GameObject& root = GameObject::Create("Boats");
        // Kept off until the boats are its children and the lanes and cooldowns are set, so the
        // component does not start with its defaults.
        root.SetActive(false);
        for (int i = 0; i < boats; ++i)
            GameObject::Create("Boat", &root.transform())
                .AddComponent<engine::Animator>()
                .SetController(controller);
        BoatLanes& lanesComponent = root.AddComponent<BoatLanes>();
        // The length of this list is the number of lanes. Each entry holds the index of the boat
        // sailing there, or -1 for an empty lane.
        lanesComponent.boatInLane.assign(static_cast<std::size_t>(lanes), -1);
        // Short waits let several boats leave well within the two seconds of a crossing.
        lanesComponent.spawnCooldownMin = 0.1f;
        lanesComponent.spawnCooldownMax = 0.2f;
        root.SetActive(true);
        return lanesComponent;
    }
    // Boat 0 is a valid entry, so a lane is busy from zero upwards: {1, -1, 0, -1} counts as two.
    static int Busy(const BoatLanes& l) {
        int n = 0;
        for (int b : l.boatInLane)
            n += b >= 0;
        return n;
    }
};

TEST_F(BoatLanesTest, TheTriggerNamesCountLanesFromOne) {
    EXPECT_EQ(BoatLanes::LaneTrigger(0, 1), "Lane_01_1");
    EXPECT_EQ(BoatLanes::LaneTrigger(1, -1), "Lane_02_-1");
    // The zero is put in front of the number and not used as padding to two digits, so the tenth
    // lane is 010. Controllers have to name their triggers the same way.
    EXPECT_EQ(BoatLanes::LaneTrigger(9, 1), "Lane_010_1");
}

TEST_F(BoatLanesTest, MoreLanesThanBoatsLeavesLanesEmptyAndEachBoatSailsOneLane) {
    BoatLanes& l = Lanes(2, 4);
    ASSERT_EQ(l.boats.size(), 2u);
    // Enough time for both boats to leave, but less than one crossing, so neither has freed its
    // lane yet.
    eng().RunSeconds(1.0);
    EXPECT_EQ(Busy(l), 2);
    std::set<int> boats(l.boatInLane.begin(), l.boatInLane.end());
    // Two busy lanes that hold both 0 and 1 prove that no boat sails two lanes at once; -1 stands
    // for the two empty ones.
    EXPECT_EQ(boats, (std::set<int>{-1, 0, 1}));
    for (int boat = 0; boat < 2; ++boat) {
        const int lane = l.GetLaneNumberForBoat(boat);
        // The boat is turned by 0 or 180 degrees for its direction. Either may come up, so both
        // are accepted.
        const float zTurn = l.boatObjects[static_cast<std::size_t>(boat)]->transform().localEulerAngles().z;
        EXPECT_TRUE(std::abs(zTurn) < 0.01f || std::abs(zTurn - 180.0f) < 0.01f) << zTurn;
        EXPECT_GE(lane, 0);
    }
}

TEST_F(BoatLanesTest, MoreBoatsThanLanesWaitUntilACrossingFinishes) {
    BoatLanes& l = Lanes(3, 1);
    eng().RunSeconds(0.5);
    ASSERT_EQ(Busy(l), 1);
    const int first = l.boatInLane[0];
    EXPECT_FALSE(l.BoatAnimationIsFinished(first)) << "sailing";
    // Brings the time to 1.5 s, still short of the two seconds a crossing takes, so the same boat
    // must hold the lane.
    eng().RunSeconds(1.0);
    EXPECT_EQ(l.boatInLane[0], first) << "the others wait while the lane is taken";
    // The crossing lasts two seconds; then the lane frees and another boat (or the same) is sent.
    std::set<int> sailed{first};
    // Samples the lane once a second over several crossings. The lane may be empty between two
    // boats, so -1 is left out, and the set counts a boat seen twice only once.
    for (int i = 0; i < 12; ++i) {
        eng().RunSeconds(1.0);
        if (l.boatInLane[0] >= 0) sailed.insert(l.boatInLane[0]);
    }
    EXPECT_GE(sailed.size(), 2u);
    EXPECT_EQ(Busy(l), 1);
}

TEST_F(FloatingPropsTest, TheShippedBoatsAndBuoysAreMadeFromTheirTemplates) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    for (const char* name : {"FishingBoat", "Sailboat", "Ferry", "Yacht"}) {
        auto prefab = engine::Resources::Load<engine::Prefab>(std::string("presentation/props/") + name);
        ASSERT_NE(prefab, nullptr) << name;
        GameObject& boat = engine::Instantiate(*prefab);
        const auto* animator = boat.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        ASSERT_NE(animator->controller(), nullptr) << name;
        // Three lanes in both directions make six triggers that each shipped controller must have.
        // FindParameter gives an index, so zero already means found.
        for (int lane = 0; lane < 3; ++lane)
            for (int d : {-1, 1})
                EXPECT_GE(animator->controller()->FindParameter(
                              engine::Animator::StringToHash(BoatLanes::LaneTrigger(lane, d))),
                          0);
        EXPECT_NE(boat.GetComponentInChildren<sy::PropModel>(), nullptr);
    }
    auto buoy = engine::Resources::Load<engine::Prefab>("presentation/props/Buoy");
    ASSERT_NE(buoy, nullptr);
    GameObject& b = engine::Instantiate(*buoy);
    ASSERT_NE(b.GetComponent<Buoyancy>(), nullptr);
    EXPECT_EQ(b.GetComponent<Buoyancy>()->nodes().size(), 4u);
}

}  // namespace

namespace {

/// Boats run by the older manager: a lane trigger ("Lane_01" …) plays for two seconds, then "Finished".
class BoatAnimationManagerTest : public testing_support::EngineTest {
  protected:
    // Works like Lanes above, but this manager has one trigger per lane whatever the direction, so
    // there are half as many states.
    sy::BoatAnimationManager& Manager(int boats, int lanes, float cooldown) {
        nlohmann::json states = nlohmann::json::array({{{"name", "Finished"}}});
        nlohmann::json params = nlohmann::json::array();
        nlohmann::json any = nlohmann::json::array();
        for (int lane = 0; lane < lanes; ++lane) {
            const std::string name = sy::BoatAnimationManager::LaneTrigger(lane);
            params.push_back({{"name", name}, {"type", "Trigger"}});
            any.push_back({{"to", name}, {"conditions", {{{"parameter", name}, {"mode", "If"}}}}});
            states.push_back(
                {{"name", name},
                 {"clip", {{"type", "AnimationClip"}, {"length", 2.0}}},
                 {"transitions", {{{"to", "Finished"}, {"hasExitTime", true}, {"exitTime", 1}}}}});
        }
        data().Write("old_boats.json", nlohmann::json({{"type", "AnimatorController"},
                                                       {"parameters", params},
                                                       {"states", states},
                                                       {"anyStateTransitions", any}})
                                           .dump());
        auto controller = engine::Resources::Load<engine::AnimatorController>("old_boats");
        EXPECT_NE(controller, nullptr);
        GameObject& root = GameObject::Create("OldBoats");
        // Off until numberOfLanes and spawnCooldown are set and the boats are in place, so the
        // manager starts with the test's values.
        root.SetActive(false);
        for (int i = 0; i < boats; ++i)
            GameObject::Create("Boat", &root.transform())
                .AddComponent<engine::Animator>()
                .SetController(controller);
        auto& manager = root.AddComponent<sy::BoatAnimationManager>();
        manager.numberOfLanes = lanes;
        manager.spawnCooldown = cooldown;
        root.SetActive(true);
        return manager;
    }
    // isBoatFree has one entry per boat, not per lane, so this counts the boats under way.
    static int Sailing(const sy::BoatAnimationManager& m) {
        int n = 0;
        for (bool free : m.isBoatFree)
            n += !free;
        return n;
    }
};

TEST_F(BoatAnimationManagerTest, TheLowestFreeBoatTakesEachLaneAndIsMirroredForItsWay) {
    sy::BoatAnimationManager& m = Manager(3, 2, 0.0f);
    EXPECT_EQ(sy::BoatAnimationManager::LaneTrigger(0), "Lane_01");
    // With no base cooldown, half a second is enough to fill both lanes, and it is too short for
    // any crossing to end.
    eng().RunSeconds(0.5);
    ASSERT_EQ(m.boatCurrentLane.size(), 3u);
    EXPECT_EQ(m.boatCurrentLane[0], 0) << "boat 0 first, on lane 0";
    EXPECT_EQ(m.boatCurrentLane[1], 1);
    EXPECT_TRUE(m.isBoatFree[2]) << "every lane is taken: the third boat waits";
    EXPECT_EQ(Sailing(m), 2) << "a boat is not freed by the Finished state it leaves";
    for (int boat = 0; boat < 2; ++boat) {
        // The direction shows in the sign of the y scale. It may be either way, but the size must
        // stay 1.
        const float y = m.boatAnimatorObjects[static_cast<std::size_t>(boat)]->transform().localScale.y;
        EXPECT_TRUE(y == 1.0f || y == -1.0f) << y;
    }
    // Three seconds in all: the first crossings ended after about two, and the boats sent next are
    // still on their way. Having the lowest free indices, boats 0 and 1 go again and boat 2 keeps
    // waiting.
    eng().RunSeconds(2.5);
    EXPECT_EQ(Sailing(m), 2) << "once the crossings are over the lanes are taken again";
    EXPECT_GE(m.boatCurrentLane[0], 0) << "by the lowest free boats";
    EXPECT_TRUE(m.isBoatFree[2]);
}

TEST_F(BoatAnimationManagerTest, ALaneWaitsTheCooldownBetweenBoats) {
    sy::BoatAnimationManager& m = Manager(1, 1, 5.0f);
    // The wait is the cooldown of 5 plus a random 0.1 to 0.7. Four seconds is below the shortest
    // wait of 5.1, and the six reached after the next run is above the longest of 5.7.
    eng().RunSeconds(4.0);
    EXPECT_TRUE(m.isBoatFree[0]) << "the first boat waits out the cooldown too";
    eng().RunSeconds(2.0);
    EXPECT_FALSE(m.isBoatFree[0]);
    EXPECT_GE(m.randSpawnCooldown, 5.1f);
    EXPECT_LE(m.randSpawnCooldown, 5.7f);
}

TEST_F(FloatingPropsTest, TheBallIsKickedAtOnceAndThenAtItsIntervals) {
    GameObject& ball = GameObject::Create("Ball");
    ball.SetActive(false);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    // Without gravity only a kick can change the velocity, so comparing velocities is enough to
    // detect one.
    body.useGravity = false;
    auto& kicker = ball.AddComponent<sy::Soccerball>();
    // Equal ends fix the random ranges: each kick has a strength of 2, giving a resting ball a
    // speed of 2 / mass, and kicks come one second apart. Only the direction is left open, so the
    // test checks the length and not the components along the ground.
    kicker.forceAmount = {2.0f, 2.0f};
    kicker.timeBetweenKicks = {1.0f, 1.0f};
    ball.SetActive(true);
    eng().RunFrames(2);
    const Vector3 v = body.velocity();
    EXPECT_NEAR(glm::length(v), 2.0f / body.mass, 1e-3f) << "the first kick on the first frame";
    EXPECT_NEAR(v.y, 0.0f, 1e-5f) << "along the ground";
    eng().RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(body.velocity(), v), 0.0f, 1e-4f) << "no kick before the interval is out";
    // Now about 1.2 s after the first kick, past one interval but short of two, so exactly one
    // more kick has been added to the velocity.
    eng().RunSeconds(0.7);
    EXPECT_GT(glm::distance(body.velocity(), v), 1e-3f) << "kicked again";
}

}  // namespace

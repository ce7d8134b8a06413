// Where the exit signs stand: which gates get one, the computed placement beside the track, placements
// that are kept once made (or moved by hand), and the signs made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/spline/spline.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/feedback/signs/track_lollipop_placement.h"
#include "round/feedback/signs/track_lollipop_placement_controller.h"
#include "round/level/world_container.h"
#include "track/track.h"
#include "track/track_fixture.h"
#include "track/world/level_world.h"

namespace {

using sy::Destination;
using sy::Heading;
using sy::TrackLollipopCreator;
using sy::TrackLollipopPlacement;
using sy::TrackLollipopPlacementController;

// The tests build tracks from level data held in memory, let the creator fill a fresh controller
// with placements, and look those up by destination, heading and track index. A gate's heading
// here points inward, so a left gate is found under Heading::Right and a right gate under
// Heading::Left. Later tests turn placements into signs and signs back into placements. The
// creator and controller are the shared state: flags and templates set on the creator last for the
// rest of that test, and placements gather in the controller across repeated runs.
class LollipopPlacementTest : public track_testing::TrackTest {
  protected:
    // The resource root is the source tree's data folder, so a template name such as
    // round/signs/lollipop loads the shipped sign. The controller sits on its own object, apart
    // from the tracks that a test builds later.
    void SetUp() override {
        TrackTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        controller =
            &engine::GameObject::Create("Placements").AddComponent<TrackLollipopPlacementController>();
    }
    // A track's place in the returned vector follows the order of data.tracks, and it is the index
    // that placements are keyed by.
    std::vector<sy::Track*> Tracks(const sy::LevelWorldData& data) { return Build(data).Tracks(); }

    TrackLollipopCreator creator;
    TrackLollipopPlacementController* controller = nullptr;
};

// A gate gets a sign if trains may exit there, whatever the ban says. Without an exit it needs
// both allowed entrances and no ban: {false, true, false} gives a sign, {false, true, true} does
// not.
TEST_F(LollipopPlacementTest, WhichGatesGetASign) {
    struct Case {
        bool allowExit, allowEntrances, ban;
        bool wantSign;
    } cases[] = {
        {true, true, true, true},   {true, false, true, true},    {false, true, true, false},
        {false, true, false, true}, {false, false, false, false}, {false, false, true, false},
    };
    for (const Case& k : cases) {
        sy::TrackGate gate;
        gate.allowExit = k.allowExit;
        gate.allowEntrances = k.allowEntrances;
        // One creator serves all the cases, so the ban has to be set on each pass or it would
        // carry over from the case before.
        creator.banLolliesOnBlockedExits = k.ban;
        EXPECT_EQ(creator.GetsSign(gate), k.wantSign)
            << "exit " << k.allowExit << " entrances " << k.allowEntrances << " ban " << k.ban;
    }
}

// Both gates lead to destination 1, so only the heading tells their placements apart.
TEST_F(LollipopPlacementTest, EachExitGetsAPlacementInwardOfItsGateAndBesideTheTrack) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "1"));
    const auto tracks = Tracks(data);
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    ASSERT_EQ(controller->lollipopPlacements.size(), 2u) << "two gates of one destination: two placements";
    TrackLollipopPlacement* left = controller->FindPlacement(Destination("1"), Heading::Right, 0);
    TrackLollipopPlacement* right = controller->FindPlacement(Destination("1"), Heading::Left, 0);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(left, right);
    // 40 units inward of each gate's standard place, along the straight track.
    const engine::Spline& spline = *tracks[0]->GetSplineOrNull();
    // The subtraction is turned round for the right gate below, so +40 means inward at both ends:
    // towards larger x from the left gate, towards smaller x from the right one.
    EXPECT_NEAR(
        left->lollipop->position().x - spline.GetPosition(tracks[0]->leftGate.standardDistanceOnTrack()).x,
        40.0f, 0.05f);
    EXPECT_NEAR(
        spline.GetPosition(tracks[0]->rightGate.standardDistanceOnTrack()).x - right->lollipop->position().x,
        40.0f, 0.05f);
    // The absolute value leaves the side open. The next check compares the signed values, so both
    // signs must stand on the same side.
    EXPECT_NEAR(std::abs(left->lollipop->position().z), 15.0f, 0.01f) << "15 units to the side";
    EXPECT_NEAR(left->lollipop->position().z, right->lollipop->position().z, 1e-4f);
    // Since the two names are equal, a placement can't be told from its neighbour by object name;
    // use FindPlacement.
    EXPECT_EQ(left->gameObject().name, "lollipopPlacement0");
    EXPECT_EQ(right->gameObject().name, "lollipopPlacement0") << "named by the track index only";
}

TEST_F(LollipopPlacementTest, TriggerMarkersShareTheSignsPlaceAndTurnEitherWayAboutUp) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "2"));
    creator.CreateLollipopPlacementsIfRequired(Tracks(data), *controller);
    const TrackLollipopPlacement* p = controller->FindPlacement(Destination("2"), Heading::Left, 0);
    ASSERT_NE(p, nullptr);
    const engine::Vector3 at = p->lollipop->position();
    EXPECT_NEAR(glm::distance(p->clockwiseCollision->position(), at), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(p->anticlockwiseCollision->position(), at), 0.0f, 1e-4f);
    const engine::Vector3 f = p->lollipop->forward();
    // Gives the signed turn from the sign's forward to the marker's about the up axis. Turning
    // from +z to +x, for example, has a cross product of y = 1 and a dot product of 0, which makes
    // +90 degrees.
    auto yawFrom = [&](const engine::Transform& t) {
        const engine::Vector3 g = t.forward();
        return glm::degrees(std::atan2(glm::cross(f, g).y, glm::dot(f, g)));
    };
    EXPECT_NEAR(yawFrom(*p->clockwiseCollision), 14.692f, 0.01f);
    EXPECT_NEAR(yawFrom(*p->anticlockwiseCollision), -14.692f, 0.01f);
    // A pitch or roll would tip the up vector and bring its y below 1, which the yaw alone would
    // not show.
    EXPECT_NEAR(p->clockwiseCollision->up().y, 1.0f, 1e-4f) << "turned about the up axis only";
}

TEST_F(LollipopPlacementTest, ATrackRunningAgainstTheRightAxisGetsItsSignOnTheSameSide) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("Along", 0.0f, 100.0f, "1", "2"));
    sy::TrackData against = track_testing::StraightTrack("Against", 100.0f, 100.0f, "3", "4");
    // Swapping the end nodes makes the spline run the other way while the track stays where it is.
    // A side taken from the spline's direction alone would then flip, giving offsets of opposite
    // sign on the two tracks.
    std::swap(against.nodes[0], against.nodes[1]);
    data.tracks.push_back(against);
    creator.CreateLollipopPlacementsIfRequired(Tracks(data), *controller);
    const TrackLollipopPlacement* a = controller->FindPlacement(Destination("2"), Heading::Left, 0);
    const TrackLollipopPlacement* b = controller->FindPlacement(Destination("4"), Heading::Left, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The tracks lie at z = 0 and z = 100, so each sign's offset is measured from its own track
    // before the two are compared.
    EXPECT_NEAR(a->lollipop->position().z - 0.0f, b->lollipop->position().z - 100.0f, 1e-3f)
        << "the same side of each track";
}

TEST_F(LollipopPlacementTest, RunningTwiceAddsNothingAndKeepsMovedPlacements) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "2"));
    const auto tracks = Tracks(data);
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    TrackLollipopPlacement* p = controller->FindPlacement(Destination("1"), Heading::Right, 0);
    ASSERT_NE(p, nullptr);
    // The new place is well away from the computed one, which has a z of 15 units to one side, so
    // a second run that computed it again would be noticed.
    p->lollipop->SetPosition({123.0f, 0.0f, 45.0f});  // a designer moved it
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    EXPECT_EQ(controller->lollipopPlacements.size(), 2u);
    EXPECT_NEAR(p->lollipop->position().x, 123.0f, 1e-4f);
    // Destination, heading and track index together form the key, and adding a key that is already
    // held is refused with false.
    EXPECT_FALSE(controller->AddPlacement(Destination("1"), Heading::Right, 0));
}

// The creator starts with the ban on, so the first run leaves the left gate without a placement.
// The second run, with the ban lifted, adds the one that is now allowed.
TEST_F(LollipopPlacementTest, AGateThatOnlyLetsTrainsInGetsASignOnlyWithoutTheBan) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "2"));
    data.tracks[0].leftGate.allowExit = false;
    const auto tracks = Tracks(data);
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    EXPECT_EQ(controller->FindPlacement(Destination("1"), Heading::Right, 0), nullptr);
    creator.banLolliesOnBlockedExits = false;
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    EXPECT_NE(controller->FindPlacement(Destination("1"), Heading::Right, 0), nullptr);
}

// The object starts with a clockwise marker and a stray child, but with no sign transform and no
// anticlockwise marker. Reset has to supply the two that are absent.
TEST_F(LollipopPlacementTest, ResettingAPlacementKeepsItsMarkersAndRemovesAnyOtherChild) {
    engine::GameObject& go = engine::GameObject::Create("Placement");
    // The marker carries the constant's name, which sets it apart from the stray child.
    engine::GameObject::Create(TrackLollipopPlacement::ClockwiseTransform, &go.transform());
    engine::GameObject::Create("Stray", &go.transform());
    auto& placement = go.AddComponent<TrackLollipopPlacement>();
    engine::LogCapture log;
    placement.Reset();
    EXPECT_TRUE(log.Contains("Unwanted child Stray"));
    ASSERT_TRUE(placement.lollipop.IsAlive());
    EXPECT_EQ(placement.clockwiseCollision->gameObject().name, TrackLollipopPlacement::ClockwiseTransform);
    EXPECT_TRUE(placement.anticlockwiseCollision.IsAlive());
}

// Three placements go in and one sign comes out: destination 1 on track 0 is good, destination 9
// has no template, and track index 5 lies beyond the single track.
TEST_F(LollipopPlacementTest, SignsAreMadeWhereThePlacementsSayAndBadPlacementsAreSkipped) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "9"));
    const auto tracks = Tracks(data);
    creator.lollipopsForTracks.push_back({Destination("1"), "round/signs/lollipop"});
    creator.CreateLollipopPlacementsIfRequired(tracks, *controller);
    controller->AddPlacement(Destination("1"), Heading::Right, 5);  // no such track
    engine::Transform& parent = engine::GameObject::Create("lollipops").transform();
    engine::LogCapture log;
    creator.PlaceLollipopSigns(tracks, *controller, parent);
    EXPECT_TRUE(log.Contains("Track index for lollipop is out of range!"));
    ASSERT_EQ(parent.childCount(), 1) << "destination 9 has no template";
    auto* sign = parent.GetChild(0)->gameObject().GetComponent<sy::TrackLollipop>();
    ASSERT_NE(sign, nullptr);
    const TrackLollipopPlacement* p = controller->FindPlacement(Destination("1"), Heading::Right, 0);
    EXPECT_NEAR(glm::distance(sign->transform().position(), p->lollipop->position()), 0.0f, 1e-4f);
    EXPECT_EQ(sign->destination(), Destination("1"));
    // The gate learns of its sign only once the sign has started, so a frame must run before
    // leftGate.lollipop is read.
    eng().Frame(1.0 / 60.0);
    EXPECT_EQ(tracks[0]->leftGate.lollipop, sign) << "the sign hooks itself to its gate when it starts";
    EXPECT_TRUE(sign->clockwiseTrigger.IsAlive());
}

// The level tool for hand-placed signs: every sign under the level's signs object becomes the placement of
// its destination, heading and track at the sign's own place, and the signs go; placing the signs again
// puts them where the hand put them.
TEST_F(LollipopPlacementTest, HandPlacedSignsBecomePlacementsWhereTheyStand) {
    engine::LogCapture log;
    // This call has to come before the WorldContainer is added below, as it checks the answer of
    // -1 given when there is none.
    EXPECT_EQ(creator.ReplaceLollipopPrefabWithPlacement(), -1);
    EXPECT_TRUE(log.Contains("Could not find WorldContainer instance! Replacement failed."));

    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "1", "1"));
    sy::LevelWorld& world = Build(data);
    world.gameObject().AddComponent<sy::WorldContainer>();
    creator.lollipopsForTracks.push_back({Destination("1"), "round/signs/lollipop"});
    // Puts signs at both gates of the track. The frame after it lets them start, and their
    // triggers are read further down.
    creator.PutPrefabsInWorld();
    eng().Frame(1.0 / 60.0);
    engine::Transform& signs = *world.transform().Find(TrackLollipopCreator::PARENT_TRANSFORM_NAME);
    ASSERT_EQ(signs.childCount(), 2);
    // A designer moves the left gate's sign and its clockwise trigger.
    auto* moved = signs.GetChild(0)->gameObject().GetComponent<sy::TrackLollipop>();
    ASSERT_NE(moved, nullptr);
    // The heading is read from the sign itself, so the lookup after the replacement doesn't depend
    // on which gate's sign is the first child.
    const Heading heading = moved->entranceHeading;
    const engine::Vector3 handPlaced = moved->transform().position() + engine::Vector3(7.0f, 0.0f, -4.0f);
    moved->transform().SetPosition(handPlaced);
    // Read after the sign has been moved, so the expected trigger place includes the move.
    const engine::Vector3 trigger = moved->clockwiseTrigger->position();

    // The return value counts the signs turned into placements, here one for each gate.
    EXPECT_EQ(creator.ReplaceLollipopPrefabWithPlacement(), 2);
    EXPECT_EQ(signs.childCount(), 0) << "the level holds placements only";
    TrackLollipopPlacementController& placements =
        creator.GetPlacementController(*sy::WorldContainer::instance());
    // Both keys were already held, so the existing placements took on the new positions; a count
    // of 4 would mean they had been duplicated.
    EXPECT_EQ(placements.lollipopPlacements.size(), 2u) << "the signs' placements, none added";
    const TrackLollipopPlacement* p = placements.FindPlacement(Destination("1"), heading, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(glm::distance(p->lollipop->position(), handPlaced), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(p->clockwiseCollision->position(), trigger), 0.0f, 1e-4f);

    creator.PlaceLollipopSigns(world.Tracks(), placements, signs);
    ASSERT_EQ(signs.childCount(), 2);
    bool found = false;
    // Looks through all the signs, so the check holds whatever order they are made in.
    for (int i = 0; i < signs.childCount(); ++i)
        found = found || glm::distance(signs.GetChild(i)->position(), handPlaced) < 1e-4f;
    EXPECT_TRUE(found) << "the sign stands where the hand put it";
}

}  // namespace

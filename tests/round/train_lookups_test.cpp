// Which train a touch grabs and which track point a drawn line connects to.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "round/level/level_controller_utils.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

namespace {

using engine::Vector3;
using sy::LevelControllerUtils;

// Stands for no distance at all: a train without carriages, or one that is not on the track in
// question.
constexpr float FAR_AWAY = std::numeric_limits<float>::max();

// A train reduced to what the lookups ask for. Its position and its distance along the track are
// set independently, so a test can vary one while the other stays the same.
class FakeTrain : public sy::LookupTrain {
  public:
    FakeTrain(std::vector<Vector3> c, float along = FAR_AWAY) : centres(std::move(c)), distanceAlong(along) {}
    std::vector<Vector3> centres;
    float distanceAlong;
    float GetDistanceSq(const Vector3& p) const override {
        // The distance is squared and ignores height: a centre at x 10 is 100 from the origin.
        // Without centres the result stays at the maximum.
        float best = FAR_AWAY;
        for (const Vector3& c : centres)
            best = std::min(best, (c.x - p.x) * (c.x - p.x) + (c.z - p.z) * (c.z - p.z));
        return best;
    }
    std::vector<Vector3> CarriageCentres() const override { return centres; }
    float GetDistanceFromTrackPositionOnCurrentTrack(const sy::TrackParameter&) const override {
        return distanceAlong;
    }
    sy::TrainInputHandler* touchController() const override { return nullptr; }
};

class FakeLevel : public sy::LookupLevel {
  public:
    // Holds plain pointers without owning them; the trains are locals of each test and must
    // outlive its lookups.
    std::vector<sy::LookupTrain*> trainList;
    std::vector<sy::Track*> trackList;
    std::vector<sy::LookupTrain*> trains() const override { return trainList; }
    std::vector<sy::Track*> tracks() const override { return trackList; }
};

// A straight track along x from -50 to 50 at depth z, gates at 0.1 and 0.9, right gate labelled `right`.
sy::TrackData Straight(const std::string& name, float z, const std::string& right) {
    sy::TrackData t;
    t.name = name;
    t.nodes = {{-50.0f, 0.0f, z}, {50.0f, 0.0f, z}};
    t.leftGate = sy::TrackGate(0.1f, 0.05f);
    t.rightGate = sy::TrackGate(0.9f, 0.95f);
    // The left label differs from the numbered destinations the tests ask for, so only a right
    // gate can make a track the favoured one.
    t.leftGate.destination = sy::Destination("L" + name);
    t.rightGate.destination = sy::Destination(right);
    return t;
}

class TrainLookupsTest : public testing_support::EngineTest {
  protected:
    // Tracks come back in the order of the data, which the tests rely on when they take index 0 as
    // A and index 1 as B.
    std::vector<sy::Track*> Tracks(std::vector<sy::TrackData> data) {
        sy::LevelWorldData level;
        level.tracks = std::move(data);
        sy::LevelWorld& world = sy::LevelWorldBuilder::Build(level);
        eng().Frame(1.0 / 60.0);
        return world.Tracks();
    }
    FakeLevel level;
};

TEST_F(TrainLookupsTest, WithoutTrainsEveryTrainLookupFindsNone) {
    level.trackList = Tracks({Straight("A", 0, "1")});
    // The ray points straight down at the origin. The limits of 1e9 below are far beyond the
    // scene, so it is the lack of trains that gives null.
    const engine::Ray ray({0, 100, 0}, {0, -1, 0});
    EXPECT_EQ(LevelControllerUtils::GetTrainClosestTo(level, Vector3(0.0f)), nullptr);
    EXPECT_EQ(LevelControllerUtils::GetTrainClosestTo(level, ray, 1e9f), nullptr);
    EXPECT_EQ(LevelControllerUtils::GetTrainNearby(level, Vector3(0.0f), 1e9f), nullptr);
    EXPECT_EQ(LevelControllerUtils::GetTrainNearby(level, ray, 1e9f), nullptr);
    EXPECT_EQ(LevelControllerUtils::GetClosestTrainsOnTrackFacingPosition(level, Vector3(0.0f)), nullptr);
}

TEST_F(TrainLookupsTest, OfTwoEquallyNearTrainsTheEarlierInTheListWins) {
    // Both trains are at squared distance 100, on opposite sides of the point and of the ray.
    FakeTrain a({{10, 0, 0}}), b({{-10, 0, 0}});
    level.trainList = {&a, &b};
    EXPECT_EQ(LevelControllerUtils::GetTrainClosestTo(level, Vector3(0.0f)), &a);
    EXPECT_EQ(LevelControllerUtils::GetTrainClosestTo(level, engine::Ray({0, 100, 0}, {0, -1, 0}), 1e9f), &a);
}

TEST_F(TrainLookupsTest, NearbyNeedsADistanceStrictlyBelowTheLimit) {
    FakeTrain a({{80, 0, 0}});
    level.trainList = {&a};
    // The limit is a squared distance: 80 x 80 is exactly 6400 and does not count. From x = 1 the
    // gap is 79, squared 6241, and the train is found.
    EXPECT_EQ(LevelControllerUtils::GetTrainNearby(level, Vector3(0.0f), 6400.0f), nullptr);
    EXPECT_EQ(LevelControllerUtils::GetTrainNearby(level, Vector3(1, 0, 0), 6400.0f), &a);
}

TEST_F(TrainLookupsTest, CarriagesBehindTheLocomotiveCountTheirRayDistanceScaled) {
    const engine::Ray down({0, 100, 0}, {0, -1, 0});
    // Locomotive 10 away (100), second carriage 10 away too: scaled to 60 by 0.6.
    EXPECT_FLOAT_EQ(LevelControllerUtils::GetDistanceSq(down, {{10, 0, 0}, {0, 0, 10}}, 0.6f), 60.0f);
    // The first centre is the locomotive and is never scaled, so a lone one keeps its full 100.
    EXPECT_FLOAT_EQ(LevelControllerUtils::GetDistanceSq(down, {{10, 0, 0}}, 0.6f), 100.0f);
    EXPECT_EQ(LevelControllerUtils::GetDistanceSq(down, {}, 0.6f), FAR_AWAY);
    // A point behind the ray's origin is measured from the origin.
    EXPECT_FLOAT_EQ(LevelControllerUtils::GetDistanceSq(down, {{0, 110, 0}}, 0.6f), 100.0f);
}

TEST_F(TrainLookupsTest, TheNearestTrackPointLiesOnTheNearestTrack) {
    level.trackList = Tracks({Straight("A", 0, "1"), Straight("B", -50, "2")});
    // From z -40, track B is 10 away and A is 40; from z -20, A is 20 away and B is 30.
    const sy::TrackParameter near = LevelControllerUtils::FindNearestTrackParameter(level, {10, 0, -40});
    ASSERT_EQ(near.track(), level.trackList[1]);
    EXPECT_NEAR(near.GetPosition().x, 10.0f, 1.0f);
    EXPECT_EQ(LevelControllerUtils::FindNearestTrackParameter(level, {10, 0, -20}).track(),
              level.trackList[0]);
}

struct FavouredCase {
    const char* name;
    bool favouredFirst;
    float plainZ;  // the unfavoured track's depth; the favoured one lies at z 100
    const char* winner;
};

class FavouredTrack : public TrainLookupsTest, public ::testing::WithParamInterface<FavouredCase> {};

// The favoured track is 100 from the point, the plain one 60. On the same side plain distance
// decides and B wins. On opposite sides the favoured track's distance is weighted down far enough
// to beat 60, so A wins.
TEST_P(FavouredTrack, WeighsDestinationTracksAndComparesSameDirectionsByDistance) {
    const FavouredCase& c = GetParam();
    auto tracks = Tracks({Straight("A", 100, "3"), Straight("B", c.plainZ, "4")});
    // Swapping the list shows that the outcome does not depend on which track is examined first.
    if (!c.favouredFirst) std::swap(tracks[0], tracks[1]);
    // The last argument is the track the line starts from; null leaves its bonus, tested further
    // down, out of these cases.
    const sy::TrackParameter p = LevelControllerUtils::FindNearestFavouredTrack(
        tracks, Vector3(0.0f), Vector3(1, 0, 0), sy::Destination("3"), nullptr);
    ASSERT_NE(p.track(), nullptr);
    EXPECT_EQ(p.track()->gameObject().name, c.winner);
}

INSTANTIATE_TEST_SUITE_P(Cases, FavouredTrack,
                         ::testing::Values(FavouredCase{"FavouredFirstSameDirection", true, 60, "B"},
                                           FavouredCase{"FavouredFirstOtherDirection", true, -60, "A"},
                                           FavouredCase{"PlainFirstSameDirection", false, 60, "B"},
                                           FavouredCase{"PlainFirstOtherDirection", false, -60, "A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrainLookupsTest, TheOwnTrackIsStickierThanAnother) {
    // Neither track leads to "3", so only the bonus for the own track is at work: 0.83 x 50 is
    // 41.5, less than 45.
    auto tracks = Tracks({Straight("A", 50, "5"), Straight("B", -45, "6")});
    const auto p = LevelControllerUtils::FindNearestFavouredTrack(tracks, Vector3(0.0f), Vector3(1, 0, 0),
                                                                  sy::Destination("3"), tracks[0]);
    EXPECT_EQ(p.track(), tracks[0]);  // 0.83 x 50 < 45
}

TEST_F(TrainLookupsTest, TheFacingTrainIsTheNearestAheadOfThePointWithin145) {
    level.trackList = Tracks({Straight("A", 0, "1")});
    // All trains share one centre, so only the distance along the track can decide. Zero, negative
    // and exactly 145 are all refused, and the far train is listed before the near one so that
    // list order cannot give the right answer.
    FakeTrain atPoint({{0, 0, 0}}, 0.0f), behind({{0, 0, 0}}, -5.0f), tooFar({{0, 0, 0}}, 145.0f),
        far({{0, 0, 0}}, 120.0f), near({{0, 0, 0}}, 100.0f), offTrack({{0, 0, 0}});
    level.trainList = {&atPoint, &behind, &tooFar, &far, &near, &offTrack};
    EXPECT_EQ(LevelControllerUtils::GetClosestTrainsOnTrackFacingPosition(level, {0, 0, 5}), &near);
    // Without the two valid trains nothing is left, which confirms that each of the others is
    // refused and not merely beaten by a nearer one.
    level.trainList = {&atPoint, &behind, &tooFar, &offTrack};
    EXPECT_EQ(LevelControllerUtils::GetClosestTrainsOnTrackFacingPosition(level, {0, 0, 5}), nullptr);
}

}  // namespace

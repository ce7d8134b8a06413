// Scripted spawn lists: reading, release times with the warning offset, completion, track lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "round/spawning/controlled_spawn_data.h"
#include "round/spawning/spawn_data.h"
#include "support/engine_fixture.h"
#include "track/track_fixture.h"

using sy::ControlledSpawnData;
using sy::ControlledSpawnDataPoint;

namespace {

// Checks scripted spawn lists in three stages: parsing an asset into timed points, releasing those
// points through a spawner, and resolving a point's track name in a built level. The spawner is
// driven by hand with chosen frame lengths, so the elapsed time after an update is known exactly.
// A point is due once that time passes its timestamp minus the warning offset, which is fixed when
// the spawner is made. Release and completion are separate: the spawner reports itself done after
// the last timestamp has passed, not when the last point goes out.
ControlledSpawnDataPoint ControlledPoint(float timestamp, std::string track) {
    ControlledSpawnDataPoint p;
    p.timestamp = timestamp;
    p.trackName = std::move(track);
    return p;
}

std::vector<std::string> Tracks(const std::vector<ControlledSpawnDataPoint>& points) {
    std::vector<std::string> out;
    for (const auto& p : points)
        out.push_back(p.trackName);
    return out;
}

using Names = std::vector<std::string>;

TEST(ControlledSpawnData, ReadsItsPointsFromTheAsset) {
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto list = engine::Resources::Load<ControlledSpawnData>("round/spawn/spawn_data_scripted_intro");
    // The root is global, so it goes back before the first ASSERT. A failed ASSERT leaves the test
    // at once and would hand the changed root to later tests.
    engine::Resources::SetRoot(saved);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->spawnData.size(), 3u);
    const ControlledSpawnDataPoint& first = list->spawnData[0];
    EXPECT_FLOAT_EQ(first.timestamp, 1);
    EXPECT_EQ(first.trackName, "North");
    EXPECT_EQ(first.destination, sy::Destination("2"));
    EXPECT_EQ(first.heading, sy::OptionalHeading::Right);
    EXPECT_FALSE(first.HasSpecificTrain());
    EXPECT_EQ(list->spawnData[1].heading, sy::OptionalHeading::None);
    EXPECT_EQ(list->spawnData[2].heading, sy::OptionalHeading::Left);
    EXPECT_TRUE(list->spawnData[2].destination.IsWildcard());
    EXPECT_EQ(list->spawnData[2].useSpecificTrain, "trains/long_freight");
    EXPECT_EQ(list->spawnData[2].ToString(),
              "[ControlledSpawnDataPoint: timestamp=4, destination=[Dest'n:*], heading=Left, track=South]");

    // Points without a specific train pass nothing to the callback, so three points give one name.
    Names loaded;
    list->LoadRequiredCarriages([&](const std::string& train) { loaded.push_back(train); });
    EXPECT_EQ(loaded, Names{"trains/long_freight"});
}

// Wrong order is repaired rather than refused: times 5 and 2 come back as 2 and 5, which puts A
// before B.
TEST(ControlledSpawnData, AListOutOfTimeOrderIsSortedWithAnError) {
    engine::LogCapture log;
    auto parsed = engine::Resources::ParseAsset(
        R"({"type": "ControlledSpawnData", "spawnData": [
            {"timestamp": 5, "trackName": "B", "destination": "1"},
            {"timestamp": 2, "trackName": "A", "destination": "1"}]})",
        "lists/unsorted.json");
    auto list = std::dynamic_pointer_cast<ControlledSpawnData>(parsed);
    ASSERT_TRUE(list);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Tracks(list->spawnData), (Names{"A", "B"}));
    EXPECT_TRUE(log.Contains("lists/unsorted.json: field 'spawnData': points are not in time order"));
}

// A missing track name has no repair, so parsing throws, where wrong order merely logs an error.
TEST(ControlledSpawnData, APointWithoutATrackNameIsAMalformedAsset) {
    EXPECT_THROW(
        engine::Resources::ParseAsset(
            R"({"type": "ControlledSpawnData", "spawnData": [{"timestamp": 1, "destination": "1"}]})",
            "lists/bad.json"),
        engine::AssetError);
}

TEST(ControlledSpawner, ReleasesAPointTheWarningOffsetEarly) {
    ControlledSpawnData list;
    list.spawnData = {ControlledPoint(4, "A")};
    auto spawner = list.CreateSpawner(1.0f);
    // Elapsed time before each frame: 0, 1, 2, 3. The point goes once elapsed + dt passes 4 − 1.
    Names released;
    for (int frame = 0; frame < 4; ++frame) {
        // The comparison is strict: frame 2 ends at exactly 3 and releases nothing, frame 3 ends
        // at 4 and releases the point.
        const auto due = spawner.UpdateAndGetSpawns(1.0f);
        SCOPED_TRACE(frame);
        EXPECT_EQ(due.size(), frame == 3 ? 1u : 0u);
    }
    EXPECT_FLOAT_EQ(spawner.previousTime, 4.0f);
    EXPECT_EQ(spawner.nextIndex, 1);
    EXPECT_FALSE(spawner.HasSpawnedAllTrains());  // released early, but its time has not passed yet
    // At 4.1 the point's own time has passed. The index already stands beyond the point, so it is
    // not handed out a second time.
    EXPECT_TRUE(spawner.UpdateAndGetSpawns(0.1f).empty());
    EXPECT_TRUE(spawner.HasSpawnedAllTrains());
}

TEST(ControlledSpawner, PointsOfOneTimeComeInOneFrameInListOrder) {
    ControlledSpawnData list;
    list.spawnData = {ControlledPoint(1, "A"), ControlledPoint(2, "B"), ControlledPoint(2, "C"),
                      ControlledPoint(6, "D")};
    auto spawner = list.CreateSpawner(0.0f);
    // The updates end at 1.5, 2.5, 3.5 and 13.5 seconds, so the times 1, 2 and 6 fall into the
    // first, second and fourth.
    EXPECT_EQ(Tracks(spawner.UpdateAndGetSpawns(1.5f)), Names{"A"});
    EXPECT_EQ(Tracks(spawner.UpdateAndGetSpawns(1.0f)), (Names{"B", "C"}));
    EXPECT_TRUE(spawner.UpdateAndGetSpawns(1.0f).empty());
    // A long frame releases everything due at once.
    EXPECT_EQ(Tracks(spawner.UpdateAndGetSpawns(10.0f)), Names{"D"});
    EXPECT_TRUE(spawner.HasSpawnedAllTrains());
}

// With no timestamp to wait for, the spawner is done before its first update, whatever the warning
// offset.
TEST(ControlledSpawner, AnEmptyListIsDoneAtOnce) {
    ControlledSpawnData list;
    auto spawner = list.CreateSpawner(2.0f);
    EXPECT_TRUE(spawner.HasSpawnedAllTrains());
    EXPECT_TRUE(spawner.UpdateAndGetSpawns(1.0f).empty());
}

TEST(ControlledSpawner, TakesTheWarningOffsetFromTheActiveSpawnDataWhenMade) {
    sy::SpawnData active;
    active.difficultyCurve = engine::AnimationCurve::Constant(0, 1, 0.5f);
    active.trainWarningTime = {2, 4};
    ControlledSpawnData list;
    list.spawnData = {ControlledPoint(3.5f, "A")};
    auto spawner = list.CreateSpawner(active);
    // The scale is 0.5, so the range 2 to 4 gives 2 + 0.5 × 2 = 3.
    EXPECT_FLOAT_EQ(spawner.warningTime, 3.0f);
    active.trainWarningTime = {0, 0};  // later changes do not reach a made spawner
    // With the kept offset of 3 the point is due after 0.5 seconds; with the new offset of 0 it
    // would wait until 3.5.
    EXPECT_EQ(spawner.UpdateAndGetSpawns(0.6f).size(), 1u);
}

class ControlledSpawnTrackTest : public track_testing::TrackTest {};

// Track names need not be unique: the first match in the world's order wins, and an unknown name
// gives null, which callers must expect.
TEST_F(ControlledSpawnTrackTest, APointFindsTheFirstTrackOfItsName) {
    sy::LevelWorldData data;
    data.tracks = {track_testing::StraightTrack("North", 0), track_testing::StraightTrack("South", -50),
                   track_testing::StraightTrack("North", -100)};
    sy::LevelWorld& world = Build(data);
    const auto tracks = world.Tracks();
    EXPECT_EQ(ControlledPoint(0, "North").track(world), tracks[0]);
    EXPECT_EQ(ControlledPoint(0, "South").track(world), tracks[1]);
    EXPECT_EQ(ControlledPoint(0, "Nowhere").track(world), nullptr);
}

}  // namespace

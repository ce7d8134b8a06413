/*
 * Checks that level JSON parses into track data, that bad input is reported by file and field, and
 * that a level can be built into a live world. The tests go from text to data to world: first
 * Parse alone, then LevelWorldBuilder::Load, which reads a file from the test's data folder. Both
 * stages use the same five-track fixture, so the parsed values in the first test explain what the
 * loaded world shows later. Parse reports errors by throwing AssetError, while Load logs them and
 * returns null. The last test parses the example in the level guide, so the guide and the parser
 * have to change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/track_utils.h"
#include "track_fixture.h"

using sy::Destination;
using sy::Heading;
using sy::LevelWorldData;
using sy::OptionalHeading;
using sy::SectionModifierType;
using track_testing::Labels;
using track_testing::Weights;

namespace {

// The path starts at the source directory set by the build, so the working directory doesn't
// matter. A file that can't be opened gives an empty string, and the failure then shows up in the
// test that parses it.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/track/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelFile, ReadsEveryAuthoredFieldAndTheDefaults) {
    const LevelWorldData d = LevelWorldData::Parse(ReadFixture("five_tracks.json"), "five_tracks.json");
    // The count is asserted because the lines below index into the vector; a shorter list must end
    // the test here.
    ASSERT_EQ(d.tracks.size(), 5u);
    const sy::TrackData& north = d.tracks[0];
    EXPECT_EQ(north.name, "North");
    EXPECT_EQ(north.position, engine::Vector3(0, 0, 200));
    EXPECT_EQ(north.nodes.size(), 3u);
    EXPECT_FALSE(north.closed);
    EXPECT_FLOAT_EQ(north.extraTrackLengthAtExit, 40.0f);
    EXPECT_FLOAT_EQ(north.meshSize, 32.0f);
    EXPECT_EQ(north.oneWayTrack, OptionalHeading::None);
    EXPECT_FLOAT_EQ(north.leftGate.standardDistanceOnTrack(), 0.1f);
    EXPECT_FLOAT_EQ(north.leftGate.extendedDistanceOnTrack(), 0.02f);
    EXPECT_EQ(north.rightGate.destination, Destination("2"));
    EXPECT_TRUE(north.leftGate.allowEntrances);
    EXPECT_TRUE(north.leftGate.allowExit);
    EXPECT_TRUE(north.leftGate.flashTrackOnError);
    // Parse leaves an unauthored exit list empty. Load fills it in: the same gate holds "2", "4"
    // and "7" in the world test below.
    EXPECT_TRUE(north.leftGate.potentialExits.empty());
    ASSERT_EQ(north.trackSections.size(), 2u);
    EXPECT_EQ(north.trackSections[1].type, SectionModifierType::UNIFORM_SPEED);
    EXPECT_FLOAT_EQ(north.trackSections[1].start(), 0.4f);
    EXPECT_FLOAT_EQ(north.trackSections[1].reverseSpeedModifier, 1.0f);

    const sy::TrackData& middle = d.tracks[1];
    EXPECT_EQ(middle.oneWayTrack, OptionalHeading::Right);
    EXPECT_FALSE(middle.leftGate.allowEntrances);
    EXPECT_FALSE(middle.leftGate.flashTrackOnError);
    ASSERT_EQ(middle.blockages.size(), 2u);
    EXPECT_EQ(middle.blockages[0].direction, OptionalHeading::Left);
    EXPECT_FLOAT_EQ(middle.blockages[0].radius, 12.0f);
    EXPECT_FLOAT_EQ(middle.blockages[1].position, 0.5f);
    EXPECT_FLOAT_EQ(middle.blockages[1].radius, 10.0f);
    EXPECT_EQ(middle.blockages[1].direction, OptionalHeading::None);

    const sy::TrackData& south = d.tracks[2];
    EXPECT_FLOAT_EQ(south.extraTrackLengthAtExit, 60.0f);
    EXPECT_FLOAT_EQ(south.meshSize, 24.0f);
    EXPECT_FALSE(south.rightGate.allowExit);
    EXPECT_FALSE(south.rightGate.destination.IsValid());
    // An exit with weight 0 is kept in the list, not dropped, so both entries are still there
    // after parsing.
    EXPECT_EQ(Weights(south.rightGate), (std::vector<int>{2, 0}));
    EXPECT_EQ(south.trackSections[0].direction, Heading::Left);
    EXPECT_EQ(south.trackSections[1].type, SectionModifierType::NO_CONNECTION_IN);

    EXPECT_TRUE(d.tracks[4].closed);
    ASSERT_EQ(d.obstructions.size(), 1u);
    EXPECT_FLOAT_EQ(d.obstructions[0].radius, 25.0f);
}

// Each broken level names the file and the field at fault.
TEST(LevelFile, MalformedLevelsNameTheFileAndField) {
    // These fragments carry no outer braces and no comma at either end, so each case can join them
    // to its own fields and still be valid JSON.
    const std::string gates =
        R"("leftGate": {"standardDistanceOnTrack": 0.1, "extendedDistanceOnTrack": 0.1},
           "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9})";
    const std::string nodes = R"("nodes": [[0,0,0],[100,0,0]])";
    // Wraps one track in an otherwise good level, which is why the expected paths of these cases
    // start with tracks[0].
    auto level = [&](const std::string& track) {
        return R"({"type": "LevelWorldData", "tracks": [)" + track + "]}";
    };
    struct Case {
        std::string text;
        std::string field;
    };
    // Each text pairs with the exact path the error must give, built from field names and list
    // indexes. A missing field is named as if it were there: a track with gates but no nodes gives
    // tracks[0].nodes. Where two values only clash with each other, as in the range [0.8, 0.2],
    // the path stops at the list and names neither element.
    const std::vector<Case> cases = {
        {R"({"type": "LevelWorldData"})", "tracks"},
        {R"({"tracks": {}})", "tracks"},
        {level("3"), "tracks[0]"},
        {level("{" + gates + "}"), "tracks[0].nodes"},
        {level(R"({"nodes": [[0,0,0]], )" + gates + "}"), "tracks[0].nodes"},
        {level("{" + nodes +
               R"(, "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9}})"),
         "tracks[0].leftGate"},
        {level("{" + nodes + R"(, "leftGate": {"standardDistanceOnTrack": 0.1},
               "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9}})"),
         "tracks[0].leftGate.extendedDistanceOnTrack"},
        {level("{" + nodes +
               R"(, "leftGate": {"standardDistanceOnTrack": "near", "extendedDistanceOnTrack": 0},
               "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9}})"),
         "tracks[0].leftGate.standardDistanceOnTrack"},
        {level("{" + nodes + R"(, "leftGate": {"standardDistanceOnTrack": 1.5, "extendedDistanceOnTrack": 0},
               "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9}})"),
         "tracks[0].leftGate.standardDistanceOnTrack"},
        {level("{" + nodes + "," + gates + R"(, "oneWayTrack": "Up"})"), "tracks[0].oneWayTrack"},
        {level("{" + nodes + "," + gates + R"(, "trackSections": [{"type": "FAST"}]})"),
         "tracks[0].trackSections[0].type"},
        {level("{" + nodes + "," + gates + R"(, "trackSections": [{"type": 1, "range": [0.8, 0.2]}]})"),
         "tracks[0].trackSections[0].range"},
        {level("{" + nodes + "," + gates + R"(, "trackSections": [{"type": 2, "direction": "None"}]})"),
         "tracks[0].trackSections[0].direction"},
        {level("{" + nodes + "," + gates + R"(, "blockages": [{"radius": -1}]})"),
         "tracks[0].blockages[0].radius"},
        {level("{" + nodes + "," + gates + R"(, "meshSize": 0})"), "tracks[0].meshSize"},
        {level("{" + nodes + "," + gates + R"(, "closed": "yes"})"), "tracks[0].closed"},
        {R"({"tracks": [], "obstructions": [{"position": [0,0,0]}]})", "obstructions[0].radius"},
        {level("{" + nodes +
               R"(, "leftGate": {"standardDistanceOnTrack": 0.1, "extendedDistanceOnTrack": 0.1,
               "potentialExits": [{"destination": "1", "weight": -2}]},
               "rightGate": {"standardDistanceOnTrack": 0.9, "extendedDistanceOnTrack": 0.9}})"),
         "tracks[0].leftGate.potentialExits[0].weight"},
    };
    // ADD_FAILURE and EXPECT don't end the test, so one wrongly accepted level doesn't hide the
    // results of the cases after it.
    for (const Case& c : cases) {
        try {
            LevelWorldData::Parse(c.text, "level_worlds/broken.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "level_worlds/broken.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// Only the file is checked here, since text that fails as JSON has no field to point to.
TEST(LevelFile, TextThatIsNotJsonNamesTheFile) {
    try {
        LevelWorldData::Parse("{tracks: ", "level_worlds/broken.json");
        ADD_FAILURE();
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.file(), "level_worlds/broken.json");
    }
}

class LevelWorldTest : public track_testing::TrackTest {};

TEST_F(LevelWorldTest, LoadsALevelFileIntoAWorldOfTracksInLevelOrder) {
    // The file is written with its .json ending but loaded without it; Load takes the bare asset
    // path.
    data().Write("level_worlds/five.json", ReadFixture("five_tracks.json"));
    sy::LevelWorld* w = sy::LevelWorldBuilder::Load("level_worlds/five");
    ASSERT_NE(w, nullptr);
    // One frame runs before the checks, so they see the world after its first update and not just
    // as Load returned it.
    eng().Frame(1.0 / 60.0);
    const auto tracks = w->Tracks();
    ASSERT_EQ(tracks.size(), 5u);
    EXPECT_EQ(tracks[1]->gameObject().name, "Middle");
    EXPECT_EQ(tracks[1]->transform().parent()->gameObject().name, "Tracks");
    EXPECT_EQ(w->gameObject().name, "World");
    EXPECT_NE(tracks[0]->GetComponent<engine::SplineMesh>(), nullptr);
    EXPECT_EQ(tracks[0]->spline, tracks[0]->GetComponent<engine::Spline>());
    EXPECT_EQ(tracks[1]->oneWayTrack, OptionalHeading::Right);
    // The expected 0.4 is a speed factor, not a position. The uniform-speed section parsed above
    // has a reverse modifier of 1.0, so the two headings can be told apart.
    EXPECT_FLOAT_EQ(tracks[0]->SpeedModifier(0.5f, Heading::Right), 0.4f);
    EXPECT_NEAR(tracks[0]->transform().position().z, 200.0f, 1e-4f);
    EXPECT_TRUE(tracks[4]->IsLoopedTrack());
    ASSERT_EQ(w->obstructions.size(), 1u);

    // Left gates send trains Right, to the right exits that allow exit on open tracks: North "2", Middle "4",
    // Far South "7" (South's right gate is closed, the loop is no candidate).
    EXPECT_EQ(Labels(tracks[0]->leftGate), (std::vector<std::string>{"2", "4", "7"}));
    // Weights run parallel to the labels: "2" has weight 1, "4" has 4 and "7" has 2.
    EXPECT_EQ(Weights(tracks[0]->leftGate), (std::vector<int>{1, 4, 2}));
    // Middle's left gate was parsed with allowEntrances false, and loading leaves its list empty.
    EXPECT_TRUE(tracks[1]->leftGate.potentialExits.empty());
    // An authored list is kept as it is.
    EXPECT_EQ(Labels(tracks[2]->rightGate), (std::vector<std::string>{"1", "3"}));
    // The loop's gates get no exits.
    EXPECT_TRUE(tracks[4]->leftGate.potentialExits.empty());
}

// The parse error must not leave Load: the caller sees only null, and the log carries the file and
// the field path.
TEST_F(LevelWorldTest, AMalformedFileIsLoggedWithFileAndFieldAndBuildsNothing) {
    data().Write("level_worlds/broken.json", R"({"type": "LevelWorldData", "tracks": [{"nodes": 4}]})");
    // The capture has to exist before Load runs, or the messages would be missed.
    engine::LogCapture log;
    EXPECT_EQ(sy::LevelWorldBuilder::Load("level_worlds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.json")) << log.Entries().size();
    EXPECT_TRUE(log.Contains("tracks[0].nodes"));
    // A null result alone could hide a half-built world left in the scene, so the scene is
    // searched as well.
    EXPECT_EQ(engine::FindObjectOfType<sy::LevelWorld>(), nullptr);
    EXPECT_EQ(sy::LevelWorldBuilder::Load("level_worlds/missing"), nullptr);
}

}  // namespace

namespace {

// The example in the authors' guide must stay a valid level.
TEST(LevelFile, TheGuidesExampleIsAValidLevel) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/data/level_worlds/README.md");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    const std::string open = "```json\n";
    // The search runs from the end, so the last json block in the guide is the one tested. A new
    // json block added after the example would take its place.
    const std::size_t start = text.rfind(open);
    ASSERT_NE(start, std::string::npos);
    // The search starts behind the opening fence so that it can't find that fence again. Without a
    // closing fence, end is npos and substr simply runs to the end of the text.
    const std::size_t end = text.find("```", start + open.size());
    const LevelWorldData d =
        LevelWorldData::Parse(text.substr(start + open.size(), end - start - open.size()), "README.md");
    ASSERT_EQ(d.tracks.size(), 2u);
    EXPECT_EQ(d.tracks[1].blockages[0].direction, OptionalHeading::Left);
    EXPECT_EQ(d.obstructions.size(), 1u);
}

}  // namespace

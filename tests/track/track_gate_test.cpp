/*
 * Checks how a gate chooses the exit for an entering train and when it counts as available. The
 * tests build small levels of straight tracks, run a frame so that the tracks set up their exit
 * lists, then read the weights or draw destinations. Two separate counts can close a gate:
 * blockages of the whole gate, and bars on single destination labels. A gate is also unavailable
 * when what is left to draw has no weight. The last tests add rule components to a level and let a
 * frame apply them to its gates.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "track/gates/track_gate_blocker.h"
#include "track/gates/track_gate_prevent_spawning.h"
#include "track/track_utils.h"
#include "track_fixture.h"

using sy::Destination;
using sy::Heading;
using sy::TrackGate;
using track_testing::Labels;
using track_testing::Weights;

namespace {

class TrackGateTest : public track_testing::TrackTest {};

// The own track's exit weighs 1 and another track's exit 5 minus its distance in level order. For
// track 2 that gives 5 − 2 = 3, 4, then 1 for itself, 4, 3, 2. Six tracks are needed to reach a
// weight of 0, which the pair 0 and 5 has at distance 5.
TEST_F(TrackGateTest, DefaultWeightsFollowDistanceInLevelOrder) {
    sy::LevelWorld& w = BuildTracks(6);
    const auto tracks = w.Tracks();
    EXPECT_EQ(Weights(tracks[0]->leftGate), (std::vector<int>{1, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Labels(tracks[0]->leftGate), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Weights(tracks[2]->leftGate), (std::vector<int>{3, 4, 1, 4, 3, 2}));
    // Trains entering at a right gate head Left and leave by left gates.
    EXPECT_EQ(Labels(tracks[5]->rightGate), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5", "L6"}));
    EXPECT_EQ(Weights(tracks[5]->rightGate), (std::vector<int>{0, 1, 2, 3, 4, 1}));
}

// Inverting turns each weight w into 5 − w: track 0's usual 1, 4, 3, 2, 1 becomes 4, 1, 2, 3, 4,
// so far tracks are favoured over neighbours.
TEST_F(TrackGateTest, InvertedWeightsWhenTheLevelAsks) {
    sy::LevelWorld& w = BuildTracks(5, /*invert=*/true);
    EXPECT_EQ(Weights(w.Tracks()[0]->leftGate), (std::vector<int>{4, 1, 2, 3, 4}));
}

TEST_F(TrackGateTest, TheFirstBagCycleGivesEachExitItsWeightAndNeverAWeightZeroExit) {
    sy::LevelWorld& w = BuildTracks(6);
    TrackGate& gate = w.Tracks()[0]->leftGate;
    std::map<std::string, int> drawn;
    // 11 is the sum of the weights 1 + 4 + 3 + 2 + 1 + 0, one full bag. Fewer or more draws would
    // make the exact counts below depend on chance.
    for (int i = 0; i < 11; ++i)
        ++drawn[gate.GetRandomDestination().value().label];
    EXPECT_EQ(drawn, (std::map<std::string, int>{{"1", 1}, {"2", 4}, {"3", 3}, {"4", 2}, {"5", 1}}));
    // Once the bag is drawn empty it keeps drawing from all its entries, still never from a weight of 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(gate.GetRandomDestination().value(), Destination("6"));
}

// With two tracks the left gate's exits are "1" and "2", weighing 1 and 4. "3" is no exit of this
// gate, so barring it changes no draw. "2" is barred twice and released once, which leaves one bar
// standing; as the heavier exit it would soon turn up in ten draws if bars were not counted.
TEST_F(TrackGateTest, BarredDestinationsAreSkippedAndCounted) {
    sy::LevelWorld& w = BuildTracks(2);
    TrackGate& gate = w.Tracks()[0]->leftGate;
    gate.BlockDestination(Destination("3"));
    gate.BlockDestination(Destination("2"));
    gate.BlockDestination(Destination("2"));
    gate.UnblockDestination(Destination("2"));
    EXPECT_TRUE(gate.blockedDestination.Contains(Destination("2")));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gate.GetRandomDestination().value(), Destination("1"));
    gate.UnblockDestination(Destination("2"));
    EXPECT_FALSE(gate.blockedDestination.Contains(Destination("2")));
}

// Both exits of the gate are barred, so a draw has to return an empty optional and log the reason
// instead of handing out a barred label. The logged text lists the barred destinations, separated
// by commas.
TEST_F(TrackGateTest, NothingToDrawWarnsAndGivesNone) {
    sy::LevelWorld& w = BuildTracks(2);
    TrackGate& gate = w.Tracks()[0]->leftGate;
    gate.BlockDestination(Destination("1"));
    gate.BlockDestination(Destination("2"));
    EXPECT_FALSE(gate.Available());
    engine::LogCapture log;
    EXPECT_FALSE(gate.GetRandomDestination().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Called GetRandomDestination() on track gate with no available destinations. "
                        "IsAvailable?:False blocked:["),
              1);
    EXPECT_TRUE(log.Contains("[Dest'n:1]"));
    EXPECT_TRUE(log.Contains(", "));
}

TEST_F(TrackGateTest, WeightZeroExitsDoNotMakeAGateAvailable) {
    sy::LevelWorld& w = BuildTracks(6);
    TrackGate& gate = w.Tracks()[0]->leftGate;
    for (const char* d : {"1", "2", "3", "4", "5"})
        gate.BlockDestination(Destination(d));
    // Only track 5's exit is left, and it weighs 0: nothing could be drawn.
    EXPECT_FALSE(gate.HasAvailablePotentialExits());
    EXPECT_FALSE(gate.Available());
}

// Two blocks and one release leave the gate closed; the second release opens it.
TEST_F(TrackGateTest, BlocksAreCountedAndNeverGoBelowZero) {
    sy::LevelWorld& w = BuildTracks(2);
    TrackGate& gate = w.Tracks()[0]->leftGate;
    EXPECT_TRUE(gate.Available());
    gate.BlockGate();
    gate.BlockGate();
    gate.UnblockGate();
    EXPECT_FALSE(gate.Available());
    gate.UnblockGate();
    EXPECT_TRUE(gate.Available());

    engine::LogCapture log;
    // One release too many must leave the count at 0. At −1, the next BlockGate would only bring
    // it back to 0 and the gate would stay open.
    gate.UnblockGate();
    EXPECT_EQ(gate.blockages, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not blocked"), 1);
    gate.BlockGate();
    EXPECT_FALSE(gate.Available());
}

// The delay is 0.5 seconds: after 0.3 the blockage still stands, after 0.6 in all it has been
// taken off.
TEST_F(TrackGateTest, UnblockAfterDelayWaitsForScaledTime) {
    sy::LevelWorld& w = BuildTracks(1);
    TrackGate& gate = w.Tracks()[0]->rightGate;
    gate.BlockGate();
    gate.UnblockGateAfterDelay(0.5f);
    eng().RunSeconds(0.3);
    EXPECT_EQ(gate.blockages, 1);
    eng().RunSeconds(0.3);
    EXPECT_EQ(gate.blockages, 0);
}

TEST_F(TrackGateTest, AGateWithoutEntrancesHasNoExitsAndIsNeverAvailable) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f));
    data.tracks.back().leftGate.allowEntrances = false;
    // An authored exit is put in on purpose: a gate closed to entrances must lose even that one,
    // so an empty list here is not just a list that was never filled.
    data.tracks.back().leftGate.potentialExits.emplace_back(Destination("9"), 3);
    sy::LevelWorld& w = Build(data);
    sy::Track& t = *w.Tracks()[0];
    t.FixExits();
    EXPECT_TRUE(t.leftGate.potentialExits.empty());
    EXPECT_FALSE(t.leftGate.Available());
}

// "7" is the label of no track in this level, so finding it after the build shows that the
// authored list was taken as it stands. An explicit FixExits on a straight track does replace the
// list, here with "1", the track's own right exit.
TEST_F(TrackGateTest, AuthoredExitListsAreKeptAndLoopedTracksAreNoCandidates) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "L1", "1"));
    data.tracks.back().leftGate.potentialExits.emplace_back(Destination("7"), 2);
    data.tracks.push_back(track_testing::LoopTrack("Loop"));
    data.tracks.back().leftGate.potentialExits.emplace_back(Destination("5"), 1);
    sy::LevelWorld& w = Build(data);
    const auto tracks = w.Tracks();
    EXPECT_EQ(Labels(tracks[0]->leftGate), std::vector<std::string>{"7"});
    // A looped track keeps its authored lists, empty or not, even when asked to rebuild them.
    tracks[1]->FixExits();
    EXPECT_EQ(Labels(tracks[1]->leftGate), std::vector<std::string>{"5"});
    EXPECT_TRUE(tracks[1]->rightGate.potentialExits.empty());
    // Rebuilding the straight track's list skips the looped track's exit.
    tracks[0]->FixExits();
    EXPECT_EQ(Labels(tracks[0]->leftGate), std::vector<std::string>{"1"});
}

TEST_F(TrackGateTest, ExitWeightKeepsItsOwnCopy) {
    Destination d("4");
    TrackGate::ExitWeight e(d, 2);
    // Changing the label after the pair is made would show through if the pair referred to the
    // caller's object.
    d.label = "6";
    EXPECT_EQ(e.Key(), Destination("4"));
    EXPECT_EQ(e.Value(), 2);
}

TEST_F(TrackGateTest, MatchesDestinationAndText) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("T1", 0.0f, 100.0f, "", "3"));
    sy::LevelWorld& w = Build(data);
    sy::Track& t = *w.Tracks()[0];
    EXPECT_TRUE(t.rightGate.MatchesDestination(Destination("3")));
    EXPECT_FALSE(t.rightGate.MatchesDestination(Destination("4")));
    EXPECT_TRUE(t.leftGate.MatchesDestination(Destination::Wildcard()));
    EXPECT_FALSE(t.leftGate.MatchesDestination(Destination("3")));
    EXPECT_EQ(t.rightGate.ToString(), "[T1.RightExit]");
    EXPECT_EQ(t.leftGate.ToString(), "[T1.LeftExit]");
    EXPECT_TRUE(t.rightGate.IsRightGate());
    EXPECT_EQ(t.rightGate.EntranceHeading(), Heading::Left);
    EXPECT_EQ(t.rightGate.ExitHeading(), Heading::Right);
    EXPECT_EQ(t.leftGate.EntranceHeading(), Heading::Right);
}

// Gate 0.1 of a 100-unit track starting at x = −50 lies at −50 + 10 = −40. The tangent points the
// way an entering train travels, so at the right gate it is −x.
TEST_F(TrackGateTest, PositionAndTangentOfEnteringTrains) {
    sy::LevelWorld& w = BuildTracks(1);
    sy::Track& t = *w.Tracks()[0];
    EXPECT_NEAR(t.leftGate.Position().x, -40.0f, 1e-3f);
    EXPECT_NEAR(t.rightGate.Position().x, 40.0f, 1e-3f);
    EXPECT_NEAR(t.leftGate.Tangent().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.rightGate.Tangent().x, -1.0f, 1e-5f);
}

// Trains that head Left enter at right gates, so blocking that heading adds a blockage to the
// right gates and leaves the left ones alone.
TEST_F(TrackGateTest, BlockerBlocksEveryGateOfTheHeadingForTheRound) {
    sy::LevelWorld& w = BuildTracks(3);
    engine::GameObject::Create("Blocker").AddComponent<sy::TrackGateBlocker>().blockHeadingDirection =
        Heading::Left;
    eng().Frame(1.0 / 60.0);
    for (sy::Track* t : w.Tracks()) {
        EXPECT_EQ(t->rightGate.blockages, 1);
        EXPECT_EQ(t->leftGate.blockages, 0);
    }
}

TEST_F(TrackGateTest, PreventSpawningOnTheCorrectTrackZeroesTheGatesOwnLabel) {
    sy::LevelWorldData data;
    for (int i = 0; i < 3; ++i) {
        // Every left gate carries the label of its own track's right exit.
        data.tracks.push_back(track_testing::StraightTrack("T" + std::to_string(i), -50.0f * i, 100.0f,
                                                           std::to_string(i + 1), std::to_string(i + 1)));
    }
    // The builder is called directly because the fixture's Build would run a frame before the rule
    // object exists.
    sy::LevelWorldBuilder::Build(data);
    engine::GameObject::Create("Rule").AddComponent<sy::TrackGatePreventSpawningTrainOnCorrectTrack>();
    eng().Frame(1.0 / 60.0);
    sy::LevelWorld& w = *engine::FindObjectOfType<sy::LevelWorld>();
    // Track 1 would normally weigh its exits 4, 1, 4. The rule sets the one carrying the gate's
    // own label, "2", to 0. The 16 draws below go through the bag of 8 and on past its first
    // cycle.
    EXPECT_EQ(Weights(w.Tracks()[1]->leftGate), (std::vector<int>{4, 0, 4}));
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(w.Tracks()[1]->leftGate.GetRandomDestination().value(), Destination("2"));
}

}  // namespace

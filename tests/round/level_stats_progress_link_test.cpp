// A round's results in the save: the statistics write through the save owner's links into the city's
// progress record, the game-wide trains total, the local high scores and the city level's best star
// completion.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cargo_test_rows.h"
#include "core/boot/loading_bar_display.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "playerdata/save_fixture.h"
#include "round/assembly/round_context.h"
#include "round/level/level_data.h"
#include "round/level/round_level.h"
#include "round/round_test_support.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "round/scoring/level_stats_progress_link.h"
#include "round/scoring/level_stats_services.h"

namespace {

using sy::LevelStats;
using sy::PlayerProgressionStatsLink;

class Mons : public sy::RoundCity {
  public:
    // The save files the city's progress under this name, and the fixture's city() looks it up by
    // the same text.
    std::string name() const override { return "Mons"; }
    float daylength(const sy::RoundWorldMap*) const override { return 60.0f; }
    float maximumDayLength() const override { return 60.0f; }
};

class Controller : public sy::RoundLevelController {
  public:
    Controller() : level(std::make_shared<sy::LevelData>()) {}
    const sy::RoundCity* cityLocation() const override { return &city; }
    const sy::LevelData* levelData() const override { return level.get(); }
    void EndGameRound(sy::EndGameReason) override {}
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
    Mons city;
    std::shared_ptr<sy::LevelData> level;
};

class LevelStatsProgressLinkTest : public round_test::RoundTest {
  protected:
    // The save environment comes first, then the progression that opens a save in it, then the
    // round. The progress links go onto the round before the statistics receive its context, so
    // the results have a save to reach.
    void SetUp() override {
        RoundTest::SetUp();
        env.emplace();
        cargo_test::UseRows({cargo_test::Row("COAL", 3)});
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        ASSERT_NE(save(), nullptr);
        // Starting from 10 shows that a round adds to the game-wide total: two trains make it 12.
        save()->totalTrains = 10;
        // Three levels give the city a last level, index 2, which behaves differently from the
        // others.
        sy::LevelProgress::PopulateCityLevels(city().cityLevels, 3);
        controller.level->leaderboard = 4;
        engine::GameObject& round = engine::GameObject::Create("Round");
        sy::RoundContext& context = sy::RoundContext::On(round);
        context.SetLevel(&controller);
        round.AddComponent<sy::RoundProgressLinks>();
        stats = &round.AddComponent<LevelStats>();
        stats->SetRound(context);
        Begin();
        gsm().ChangeState(round_test::GameState::Game);
        // The state change is only requested above; this applies it, so the counts begin after the
        // round has left its opening state.
        Apply();
    }
    // Undoes SetUp in reverse: the progression goes while its save environment still exists, and
    // the environment goes last.
    void TearDown() override {
        engine::DestroyImmediate(&progression->gameObject());
        RoundTest::TearDown();
        env.reset();
    }

    sy::PlayerDataStore* save() { return progression->activePlayerData(); }
    // Returns the save's own record by reference, so a later call sees what the round has written.
    sy::LevelProgress& city() { return save()->GetLocationProgressFromCityName("Mons"); }
    std::vector<int> Scores() {
        // The table is keyed by a name made from the leaderboard number, the 4 that SetUp gives
        // the level.
        return save()->GetHighscoreTable().GetTable(PlayerProgressionStatsLink::LeaderboardName(4)).scores;
    }
    /// Three of four stars, two trains and five units of coal delivered, a score of 90.
    void PlayARound() {
        for (int i = 0; i < 4; ++i)
            stats->round()->statsFeeds().OnStarAttachedToTrain.Invoke();
        for (int i = 0; i < 3; ++i)
            stats->round()->statsFeeds().OnStarCollected.Invoke();
        stats->round()->statsFeeds().OnTrainScoreCounted.Invoke(true);
        stats->round()->statsFeeds().OnTrainScoreCounted.Invoke(true);
        for (int i = 0; i < 5; ++i)
            stats->round()->statsFeeds().OnCargoSuccessfullyDelivered.Invoke(sy::cargo::Make("COAL"),
                                                                             sy::Destination("1"));
        // The score event is static and carries the total first, which is the value that becomes
        // the high score.
        sy::GameScoringSystem::OnScoreUpdated.Invoke(90, 90);
    }

    std::optional<save_test::SaveEnvironment> env;
    sy::PlayerProgression* progression = nullptr;
    Controller controller;
    LevelStats* stats = nullptr;
};

TEST_F(LevelStatsProgressLinkTest, ACompletedRoundWritesItsResultsIntoTheSave) {
    PlayARound();
    stats->TallyEarningsAndFinishLevel();
    EXPECT_EQ(city().roundsPlayed, 1);
    EXPECT_EQ(city().totalTrains, 2);
    EXPECT_EQ(city().totalFreightDelivered, 5);
    // Five units of coal at 3 coins each.
    EXPECT_EQ(city().totalCoinsEarned, 15);
    EXPECT_EQ(save()->totalTrains, 12);
    EXPECT_EQ(Scores(), std::vector<int>{90});
    EXPECT_NE(stats->round()->abTesting(), nullptr) << "the player's groups, for the level's tutorials";
    // The round's level reads the list back through the tables its context holds.
    EXPECT_EQ(controller.level->GetHighScore(stats->round()->highScores()), 90);
    // Three of four stars is 75 percent, short of the 100 that completes the level.
    EXPECT_EQ(city().cityLevels[0].bestStarsCollectedPercent, 75);
    EXPECT_FALSE(city().cityLevels[0].complete);

    // The next round of the city, worse: the best completion stays and its score joins the list.
    engine::DestroyImmediate(&stats->gameObject());
    engine::GameObject& next = engine::GameObject::Create("Round");
    sy::RoundContext& context = sy::RoundContext::On(next);
    context.SetLevel(&controller);
    next.AddComponent<sy::RoundProgressLinks>();
    stats = &next.AddComponent<LevelStats>();
    stats->SetRound(context);
    eng().Frame(1.0 / 60);
    sy::GameScoringSystem::OnScoreUpdated.Invoke(40, 40);
    for (int i = 0; i < 4; ++i)
        stats->round()->statsFeeds().OnStarAttachedToTrain.Invoke();
    // One of four stars is 25 percent, below the stored 75, so the record must not move.
    stats->round()->statsFeeds().OnStarCollected.Invoke();
    stats->TallyEarningsAndFinishLevel();
    EXPECT_EQ(city().roundsPlayed, 2);
    EXPECT_EQ(Scores(), (std::vector<int>{90, 40}));
    EXPECT_EQ(controller.level->GetLocalScoreListSize(stats->round()->highScores()), 2);
    EXPECT_EQ(city().cityLevels[0].bestStarsCollectedPercent, 75);
}

TEST_F(LevelStatsProgressLinkTest, ALevelWithoutALeaderboardWritesNoCompletionAndNoHighScore) {
    // This one setting turns off the high score and the completion. The city's counts, its coins
    // and the game-wide total are still written.
    controller.level->leaderboard = sy::LevelData::LEADERBOARD_INVALID;
    PlayARound();
    stats->TallyEarningsAndFinishLevel();
    EXPECT_TRUE(save()->GetHighscoreTable().scoresDictionary.empty());
    EXPECT_EQ(city().cityLevels[0].bestStarsCollectedPercent, 0);
    EXPECT_EQ(city().roundsPlayed, 1);
    EXPECT_EQ(city().totalTrains, 2);
    EXPECT_EQ(city().totalFreightDelivered, 5);
    EXPECT_EQ(city().totalCoinsEarned, 15);
    EXPECT_EQ(save()->totalTrains, 12);
}

TEST_F(LevelStatsProgressLinkTest, QuittingFromPauseWritesNoCoinsAndNoCompletion) {
    PlayARound();
    // Pause is pushed over the running game, since leaving counts as quitting when the load starts
    // from pause.
    gsm().PushState(round_test::GameState::Pause);
    Apply();
    // No tally is called here: the announcement of the scene load makes the statistics write the
    // unfinished round.
    sy::LoadingBarDisplay::OnPreLoadScene.Invoke(sy::Scenes::World);
    EXPECT_EQ(city().roundsPlayed, 1);
    EXPECT_EQ(city().totalTrains, 2);
    EXPECT_EQ(city().totalFreightDelivered, 5);
    EXPECT_EQ(save()->totalTrains, 12);
    EXPECT_EQ(Scores(), std::vector<int>{90});
    // Five units of coal were delivered, yet a round that is quit earns the city nothing.
    EXPECT_EQ(city().totalCoinsEarned, 0);
    EXPECT_EQ(city().cityLevels[0].bestStarsCollectedPercent, 0);
}

TEST_F(LevelStatsProgressLinkTest, AllStarsCompleteTheLevelOnceAndTheTopLevelRecordsNothing) {
    sy::PlayerProgressionCityLevels levels(*progression, "Mons", 3);
    // True is returned at the moment the level becomes complete, so the repeat below returns
    // false.
    EXPECT_TRUE(levels.SetLevelCompletion(0, 100));
    EXPECT_TRUE(city().cityLevels[0].complete);
    EXPECT_FALSE(levels.SetLevelCompletion(0, 100));  // already complete
    // Of three levels, index 2 is the last; it refuses the completion and its best percentage
    // stays 0.
    EXPECT_FALSE(levels.SetLevelCompletion(2, 100));  // the city's last level
    EXPECT_EQ(city().cityLevels[2].bestStarsCollectedPercent, 0);
    EXPECT_EQ(levels.CityLevelForCurrentObjective(), 0);  // the choice stays on the level just played
}

}  // namespace

/*
 * Drives the small records held in a player's save: level progress, highscores, day counting,
 * encoded names, volumes, save conditions and seeded random numbers. Most tests build a record as
 * a local, call it in a fixed order and check its fields after each step. Time comes from the save
 * fixture's manual clock or from a lambda that reads a local variable, so no test has to wait. The
 * last test also needs the engine fixture, because its generator keeps its seed in a component on
 * a game object.
 */
#include "playerdata/records/progress_records.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "playerdata/player_game_settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/player_random.h"
#include "playerdata/save/save_conditions.h"
#include "save_fixture.h"

namespace {

using namespace sy;

TEST(LevelProgressTest, CompletedLevelsCountToTheLastCompleteOne) {
    LevelProgress city;
    city.cityLevels = {{1, true, 0, false}, {2, false, 0, false}, {3, true, 0, false}, {4, false, 0, false}};
    // Levels 1 and 3 are complete and 2 is not, yet the result is 3: the gap counts too, where
    // counting flags would give 2.
    EXPECT_EQ(city.GetNumberOfCompletedLevels(), 3);
    LevelProgress none;
    LevelProgress::PopulateCityLevels(none.cityLevels, 3);
    EXPECT_EQ(none.cityLevels.size(), 3u);
    EXPECT_EQ(none.cityLevels[2].level, 3);
    EXPECT_EQ(none.GetNumberOfCompletedLevels(), 0);
    // The argument is a zero-based index, not a level number: three entries hold levels 1 to 3, so
    // 3 is already past the end.
    EXPECT_THROW(none.GetStatsForLevel(3), std::out_of_range);
}

TEST(HighscoreTableTest, ListsStayOrderedAndShort) {
    HighscoreTable table;
    HighscoreTable::HighscoreList& list = table.GetTable("Mons");
    list.InsertScore(900);
    list.InsertScore(500);
    list.InsertScore(700);
    EXPECT_EQ(list.scores, (std::vector<std::int32_t>{900, 700, 500}));
    // Scores 100 to 110 bring the total inserted to 14, of which ten stay, with the best still in
    // front.
    for (int i = 0; i < 11; ++i)
        list.InsertScore(100 + i);
    EXPECT_EQ(list.scores.size(), 10u);
    EXPECT_EQ(list.scores.front(), 900);
}

TEST(HighscoreTableTest, PostsTheBestScoreWhileItWasNotUploaded) {
    HighscoreTable table;
    table.GetTable("Mons").InsertScore(900);
    // The stored 900 has not reached the server, so it is returned for posting in place of the new
    // 100. Once 900 is marked as recorded, the same call returns 100.
    EXPECT_EQ(table.PostHighScore("Mons", 100), 900);
    table.MarkHighscoreRecorded("Mons", true, 900);
    EXPECT_EQ(table.PostHighScore("Mons", 100), 100);
    table.UpdateScoreFromServer("Mons", 1000);
    EXPECT_EQ(table.GetHighScore("Mons"), 1000);
    EXPECT_TRUE(table.GetTable("Mons").hasTopScoreBeenUploaded);
}

TEST(DailyProgressTest, ANewDayAfterTwoDaysAndThreeHours) {
    save_test::SaveEnvironment env;
    DailyProgress days = DailyProgress::Create();
    days.dayNumber = 4;
    days.daysSinceInstall = 2;
    // 51 hours are two whole days and three hours. The day number rises by one however long the
    // absence, while the install count adds both whole days.
    env.clock->Advance(std::chrono::hours(51));
    days.CheckForNewDay();
    EXPECT_EQ(days.dayNumber, 5);
    EXPECT_EQ(days.daysSinceInstall, 4 + 2);  // raised to the day number, then the whole days away
    EXPECT_EQ(days.dayStartTimeUTC, env.clock->UtcNow());
    // The first call moved the day's start to the current time, so a second call at the same
    // moment changes nothing.
    days.CheckForNewDay();
    EXPECT_EQ(days.dayNumber, 5);
}

TEST(DailyProgressTest, AStartBefore2000IsNow) {
    save_test::SaveEnvironment env;
    DailyProgress days;
    days.dayStartTimeUTC = DateTime::FromCivil(1999, 12, 31, 0, 0, 0, DateTimeKind::Utc);
    days.RunInitialisationCheck();
    EXPECT_EQ(days.dayStartTimeUTC, save_test::FIXED_NOW);
}

TEST(PlayerDataInfoTest, NamesAreBase64AndShownAsStoredWhenNotBase64) {
    PlayerDataInfo info;
    info.SetDeviceName("Zoë's phone");
    // The ë takes two bytes in UTF-8, so the name has 12 bytes, which give 16 base64 characters
    // without padding.
    EXPECT_EQ(info.deviceName, "Wm/DqydzIHBob25l");
    EXPECT_EQ(info.DeviceName(), "Zoë's phone");
    info.playerName = "not base64!";
    EXPECT_EQ(info.PlayerName(), "not base64!");
}

TEST(PlayerGameSettingsTest, VolumesAreWholePercentsAndSettersAnnounce) {
    PlayerGameSettings settings;
    int changed = 0;
    auto sub = PlayerGameSettings::OnGameSettingsChanged.Subscribe([&](PlayerGameSettings&) { ++changed; });
    // 45.6 percent is rounded to 46, not cut to 45, and the getter then gives the rounded value
    // back. The 7.0 below is clamped to 100.
    settings.SetMusicVolume(0.456f);
    EXPECT_EQ(settings.musicVol, 46);
    EXPECT_FLOAT_EQ(settings.musicVolume(), 0.46f);
    settings.SetSfxVolume(7.0f);
    EXPECT_EQ(settings.sfxVol, 100);
    EXPECT_EQ(changed, 2);
}

TEST(SaveConditionsTest, TimedConditionFollowsItsFirstRequest) {
    float now = 0;
    TimedSaveCondition timed(30, [&] { return now; });
    now = 100;
    timed.Request();
    now = 120;
    timed.Request();
    now = 129;
    EXPECT_FALSE(timed.IsRequired());
    now = 130;
    EXPECT_TRUE(timed.IsRequired());
    // Here the request is consumed after it fell due at 130, so the later request with limit 0 is
    // due at once. The second condition is consumed at 110, before its 30 have passed, and limit 0
    // does not shorten that wait: it is due at 100 + 30 = 130.
    now = 135;
    timed.Consume();
    now = 140;
    timed.RequestWithNewLimit(0);
    EXPECT_TRUE(timed.IsRequired());  // the stored time is still 100

    TimedSaveCondition second(30, [&] { return now; });
    now = 100;
    second.Request();
    now = 110;
    second.Consume();
    now = 115;
    second.RequestWithNewLimit(0);
    now = 129.9f;
    EXPECT_FALSE(second.IsRequired());
    now = 130;
    EXPECT_TRUE(second.IsRequired());

    TimedSaveCondition fresh(30, [&] { return now; });
    now = 10;
    // With no earlier request the wait runs from time 0, so it is due at 30, neither at once nor
    // at 10 + 30.
    fresh.RequestWithNewLimit(0);
    now = 29.9f;
    EXPECT_FALSE(fresh.IsRequired());
    now = 30;
    EXPECT_TRUE(fresh.IsRequired());
}

TEST(SaveConditionsTest, CountedConditionIsDueAtItsThreshold) {
    CountedSaveCondition counted(1);
    EXPECT_FALSE(counted.IsRequired());
    counted.Request();
    counted.Request();
    EXPECT_TRUE(counted.IsRequired());
    // One Consume settles both requests.
    counted.Consume();
    EXPECT_FALSE(counted.IsRequired());
}

class PlayerRandomTest : public testing_support::EngineTest {
  protected:
    // Built with the fixture object and destroyed after TearDown, so clock and settings outlast
    // the engine objects of the test.
    std::optional<save_test::SaveEnvironment> env{std::in_place};
};

TEST_F(PlayerRandomTest, AKeyedGeneratorContinuesFromTheSavedSeed) {
    engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
    PlayerProgression& owner = go.AddComponent<PlayerProgression>();
    owner.SetSeed("GachaTile", 1234);
    PlayerRandom& tiles = PlayerRandom::GachaTileGenerator();
    const int first = tiles.Next(1000);
    const std::int32_t seedAfter = owner.GetSeed("GachaTile", 0);
    EXPECT_NE(seedAfter, 1234);
    // Putting the seed back must repeat both the number and the seed that follows it. This shows
    // that the generator takes its state from the owner on each draw and keeps no private copy.
    owner.SetSeed("GachaTile", 1234);
    EXPECT_EQ(tiles.Next(1000), first);
    EXPECT_EQ(owner.GetSeed("GachaTile", 0), seedAfter);
    EXPECT_TRUE(owner.immediateSave.IsRequired());
    engine::DestroyImmediate(&go);
}

}  // namespace

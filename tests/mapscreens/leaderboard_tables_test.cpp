// The leaderboard tables against the real back-end server on 127.0.0.1: rounds post their scores through
// the save's high-score table and the social object to the level's board; the score screen's table and
// the location window's page read them back, with the players' names, best first. Without a sign-in the
// score screen's table shows its cannot-connect panel and the map's world list stays empty. Pictures of
// both are drawn by the real GL device offscreen and kept under artefacts/mapscreens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "../backend/backend_server_process.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "game/platform/social/zintu_social_link.h"
#include "game/ui_platform_hooks_link.h"
#include "mapscreens/location/leaderboard_view_table.h"
#include "playerdata/player_progression.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats_progress_link.h"
#include "roundscreens/scorescreen/game_reward_leaderboard_view_table.h"
#include "services/social/backend_game_services.h"
#include "services/social/zintu_social.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/leaderboard/leaderboard_view_table_row.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace {

using namespace sy;
using backend_test::BackendServerProcess;

constexpr int KOLN_BOARD = 2;  // the board of Köln's first level

// Each test gets its own server process, with its database in a temporary folder, so no board
// carries scores over from another test. The usual order in a test is SignIn, PlayRound, then a
// table or page built under the canvas and run with RunUntil until the server's answer has
// arrived. The account signed in last is the one that PlayRound posts for and Name reads.
class LeaderboardTablesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        engine::Settings::Main().Load(settingsFolder.path() / "settings.json");
        server.emplace(serverFolder.path() / "backend.sqlite");
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        // Wraps the progression by reference, so the component has to exist before this line.
        highScores.emplace(*progression);
        UIPlatformHooksLink::Install();
        ZintuSocial::Init();
        ZintuSocial::instance()->gameObject().AddComponent<ZintuSocialLink>();
        level = engine::Resources::Load<LevelData>("round/level_data/koln_1");
        // The tests compare against KOLN_BOARD, so a change of the board number in the level data
        // stops here instead of showing up as odd rows. A fatal failure in SetUp skips the test
        // body, but TearDown still runs.
        ASSERT_TRUE(level && level->leaderboard == KOLN_BOARD);
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        canvas = &canvasObject;
    }
    // The settings and the current game services are shared by the whole process, so both are
    // cleared before the next test. The settings are then loaded from a path in a folder that was
    // not created, which leaves this test's file behind. The server stops last, after the engine's
    // objects have been torn down, so a request still under way does not lose its server first.
    void TearDown() override {
        UIPlatformHooksLink::Uninstall();
        IGameServices::Reset();
        engine::Settings::Main().DeleteAll();
        engine::Settings::Main().Load(settingsFolder.path() / "gone" / "settings.json");
        EngineTest::TearDown();
        server.reset();
    }
    // Drives the engine frame by frame until the condition holds. The condition is tested before
    // the first frame, so one that is already true costs no frame. The limit is 20 seconds of real
    // time, while each pass gives the engine 1/30 s and sleeps 2 ms, so game time can run well
    // ahead of the clock and the server process still gets time to answer. Returns false on
    // timeout; callers assert on the result.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            eng().Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    ZintuSocial& Social() { return *ZintuSocial::instance(); }
    // Replaces the current game services with ones keyed by the account name, then logs in and
    // waits. The same name gives the same key, and a different name gives a different player. The
    // assertion leaves only this helper when it fails, and the test body goes on.
    void SignIn(const std::string& account) {
        IGameServices::SetCurrent(std::make_shared<BackendGameServices>(
            BackEndOptions{server->url(), "SwitchyardTest", account + "-shared-account-key", 5.0}));
        Social().DoLogin();
        ASSERT_TRUE(RunUntil([&] { return Social().IsLoggedIn(); })) << account;
    }
    /// A finished round of Köln's first level with this score, as the round writes it.
    void PlayRound(int score) {
        // The link takes a function rather than the round scores themselves, so the social link is
        // looked up when the score is posted.
        PlayerProgressionStatsLink(*progression, [this] {
            return Social().GetComponent<ZintuSocialLink>()->roundScores();
        }).PostHighScore(KOLN_BOARD, score);
        // Waiting for the post to finish keeps a score from still being on its way when the next
        // account signs in and replaces the services.
        ASSERT_TRUE(RunUntil([&] { return !Social().postingHighscore; }));
    }
    // Builds the table on a page of fixed size under the canvas. The tests switch the table on
    // themselves, after any hooks they need are in place. The high scores are handed over as a
    // function that returns the address of the fixture's own object, so what the table writes
    // there can be read back by the test.
    GameRewardLeaderboardViewTable& ScoreScreenTable(std::shared_ptr<const LevelData> of) {
        engine::ui::RectTransform& page = engine::ui::RectTransform::Of(
            engine::GameObject::Create("LeaderboardPage", &canvas->transform()));
        page.gameObject().layer = engine::ui::UI_LAYER;
        page.SetSizeDelta({920, 380});
        return GameRewardLeaderboardViewTable::Build(page.transform(), std::move(of),
                                                     [this]() -> RoundHighScores* { return &*highScores; });
    }
    // Joins the label texts of a row with single spaces, so labels "1", "Ann" and "800" become "1
    // Ann 800". References whose row has been destroyed are skipped, so the result can be shorter
    // than the input.
    static std::vector<std::string> RowTexts(const std::vector<engine::Ref<LeaderboardViewTableRow>>& rows) {
        std::vector<std::string> out;
        for (const auto& ref : rows) {
            const LeaderboardViewTableRow* row = ref.Get();
            if (!row) continue;
            std::string line;
            for (const UIFormatLabel& l : row->labels.formatlabels)
                line += (line.empty() ? "" : " ") + l.label->text();
            out.push_back(line);
        }
        return out;
    }
    // The name comes from the signed-in services and is not the account string given to SignIn, so
    // tests read it while that account is signed in and build their expected rows from it.
    std::string Name() const { return IGameServices::Current().LocalUserName(); }

    testing_support::TempDir settingsFolder;
    testing_support::TempDir serverFolder;
    // Declared after the folder that holds its database: members are destroyed in reverse order,
    // so the process would end before its folder is removed even without the reset in TearDown.
    std::optional<BackendServerProcess> server;
    PlayerProgression* progression = nullptr;
    std::optional<PlayerProgressionHighScores> highScores;
    std::shared_ptr<const LevelData> level;
    engine::GameObject* canvas = nullptr;
};

// Five players post in an order that is not the ranking: 800, 650, 500 and 300 make the four rows,
// and 100 falls off the end.
TEST_F(LeaderboardTablesTest, RoundsReachTheBoardAndTheScoreScreenShowsItsTopFourBestFirst) {
    std::vector<std::string> names;
    for (const auto& [account, score] : std::vector<std::pair<std::string, int>>{
             {"ada", 300}, {"ben", 800}, {"cleo", 500}, {"dan", 100}, {"eve", 650}}) {
        SignIn(account);
        PlayRound(score);
        // Has to be read before the next SignIn changes the player. The indexes follow the posting
        // order: 0 is ada, 1 ben, 2 cleo, 3 dan and 4 eve.
        names.push_back(Name());
    }
    // Eve is the player on this device; her local list is lost (a fresh save), the board still has her 650.
    progression->activePlayerData()->GetHighscoreTable().scoresDictionary.clear();
    // Proves that the local best really is gone, so the 650 found further down can only have come
    // from the board.
    ASSERT_EQ(level->GetHighScore(&*highScores), 0);

    GameRewardLeaderboardViewTable& table = ScoreScreenTable(level);
    table.gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return table.hasSetLeaderboard(); }));
    EXPECT_EQ(RowTexts(table.activeRows()),
              (std::vector<std::string>{"1 " + names[1] + " 800", "2 " + names[4] + " 650",
                                        "3 " + names[2] + " 500", "4 " + names[0] + " 300"}))
        << "four rows of five scores";
    EXPECT_EQ(level->GetHighScore(&*highScores), 650) << "the board's score raised the lost local best";
    EXPECT_FALSE(table.cantConnectPanel->activeSelf());
    EXPECT_TRUE(table.toggleTimeScope->interactable());
    EXPECT_GE(table.rowContainer->sizeDelta().y, GameRewardLeaderboardViewTable::MIN_CONTAINER_HEIGHT);

    // A new best of this round is posted; the shown table downloads again and has it on top.
    PlayRound(900);
    // The flag alone could still be true from the first download, so the wait also asks for the
    // new top row. Eve's 900 takes the place of her 650, which leaves 900, 800, 500 and 300.
    ASSERT_TRUE(RunUntil([&] {
        const auto rows = RowTexts(table.activeRows());
        return table.hasSetLeaderboard() && !rows.empty() && rows[0] == "1 " + names[4] + " 900";
    }));
    EXPECT_EQ(RowTexts(table.activeRows()).size(), 4u);
    // The board's answer marks the round's own list (the one the round keeps its scores under) uploaded.
    EXPECT_TRUE(progression->activePlayerData()
                    ->GetHighscoreTable()
                    .GetTable(PlayerProgressionStatsLink::LeaderboardName(KOLN_BOARD))
                    .hasTopScoreBeenUploaded);

    // The location window's page of Köln lists the same board.
    engine::GameObject& window = engine::GameObject::Create("Window", &canvas->transform());
    window.layer = engine::ui::UI_LAYER;
    LeaderboardViewTable& page = LeaderboardViewTable::Create(window.transform(), {});
    EXPECT_EQ(page.lbType(), LeaderboardViewTable::LeaderboardType::WORLD) << "nothing stored";
    EXPECT_EQ(page.preferredTimeScope(), SocialTimeScope::Week);
    MapTileLocation& koln = engine::GameObject::Create("Koln").AddComponent<MapTileLocation>();
    koln.isCity = true;
    koln.locationData = CityLocation::LoadCity("Koln");
    ASSERT_TRUE(page.ShouldInstantiateForLocation(koln));
    page.LoadDetails(koln);
    // Six scores were posted by five accounts, and Eve's two share one row. The page also lists
    // the fifth player, whom the score screen leaves out.
    ASSERT_TRUE(RunUntil([&] { return page.RowCount() == 5; }));
    EXPECT_FALSE(page.noScores->activeSelf());
}

TEST_F(LeaderboardTablesTest, WithoutASignInTheTableCannotConnectAndTheFourthRetryOpensTheBoardsScreen) {
    // No back end: every sign-in fails at once, while the network itself is up (offline, a retry only
    // shows the no-network alert).
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(BackEndOptions{}));
    const auto reachable = UIPlatformHooks::Get().networkReachable;
    // Puts the hook back in its destructor, because a failed assertion returns from the test early
    // and would skip a plain statement at the end.
    const struct RestoreReachable {
        std::function<bool()> hook;
        ~RestoreReachable() { UIPlatformHooks::Get().networkReachable = hook; }
    } restoreReachable{reachable};
    UIPlatformHooks::Get().networkReachable = [] { return true; };
    int forced = 0;
    UIPlatformHooks::Get().forceOpenLeaderboard = [&](int board, SocialTimeScope) {
        EXPECT_EQ(board, KOLN_BOARD);
        ++forced;
    };
    GameRewardLeaderboardViewTable& table = ScoreScreenTable(level);
    table.gameObject().SetActive(true);
    // One frame is enough here: with no back end to ask, the sign-in has failed by then.
    eng().Frame(1.0 / 30.0);
    EXPECT_TRUE(table.cantConnectPanel->activeSelf());
    EXPECT_FALSE(table.scrollArea->activeSelf());
    EXPECT_FALSE(table.spinner->activeSelf());

    for (int press = 1; press <= 3; ++press) {
        table.tryAgainButton->onClick.Invoke();
        // A press starts a new sign-in, and the screen opens when that sign-in fails, so the count
        // is checked after the wait and one more frame. Presses 1, 2 and 3 bring the count to 1, 2
        // and 3.
        ASSERT_TRUE(RunUntil([&] { return !table.waitingForLogin(); })) << press;
        eng().Frame(1.0 / 30.0);
        EXPECT_TRUE(table.cantConnectPanel->activeSelf()) << press;
        EXPECT_EQ(forced, press) << "a failed sign-in after a retry opens the board's own screen";
    }
    // The fourth press opens the screen directly, without a sign-in, which is why the count is 4
    // with no frame run in between. It also sets the press counter back to 0, so a fifth press
    // would count as a first one.
    table.tryAgainButton->onClick.Invoke();
    EXPECT_EQ(table.numPressesOfTryAgain(), 0) << "a new series";
    EXPECT_EQ(forced, 4);
    EXPECT_FALSE(table.waitingForLogin()) << "the fourth press only opens the screen";

    // The map's world list of a player who is not signed in stays empty.
    engine::GameObject& window = engine::GameObject::Create("Window", &canvas->transform());
    LeaderboardViewTable& page = LeaderboardViewTable::Create(window.transform(), {});
    MapTileLocation& koln = engine::GameObject::Create("Koln").AddComponent<MapTileLocation>();
    koln.isCity = true;
    koln.locationData = CityLocation::LoadCity("Koln");
    page.LoadDetails(koln);
    eng().Frame(1.0 / 30.0);
    EXPECT_EQ(page.RowCount(), 0u);
    EXPECT_TRUE(page.noScores->activeSelf()) << "an empty list says so";
}

// The player is signed in, so the panel must come from the level and not from a failed sign-in. No
// frame is run between switching the table on and the checks: the decision falls during
// activation. The table counts as set although it has no rows, so code waiting for
// hasSetLeaderboard does not hang on such a level.
TEST_F(LeaderboardTablesTest, ALevelWithoutABoardShowsTheCannotConnectPanelAtOnce) {
    SignIn("fay");
    std::shared_ptr<const LevelData> special = engine::Resources::Load<LevelData>("round/level_data/default");
    ASSERT_TRUE(special && !special->HasLeaderboard());
    GameRewardLeaderboardViewTable& table = ScoreScreenTable(special);
    table.gameObject().SetActive(true);
    EXPECT_FALSE(table.openLeaderboardButton->interactable());
    EXPECT_TRUE(table.cantConnectPanel->activeSelf());
    EXPECT_FALSE(table.spinner->activeSelf());
    EXPECT_TRUE(table.hasSetLeaderboard());
}

// The location page's stored choices and its local list.
TEST_F(LeaderboardTablesTest, TheLocalListRanksTheSavedScoresUnderThePlayersName) {
    // The page reads its stored type when it is created, so the value has to be written first. In
    // this test 0 is read back as LOCAL, FRIENDS is stored as 1, and 7 matches no type.
    engine::Settings::Main().SetInt(LeaderboardViewTable::PreferredLeaderboardType, 0);
    engine::GameObject& window = engine::GameObject::Create("Window", &canvas->transform());
    LeaderboardViewTable& page = LeaderboardViewTable::Create(window.transform(), [](int board) {
        return board == KOLN_BOARD ? std::vector<int>{700, 400, 90} : std::vector<int>{};
    });
    ASSERT_EQ(page.lbType(), LeaderboardViewTable::LeaderboardType::LOCAL);
    MapTileLocation& koln = engine::GameObject::Create("Koln").AddComponent<MapTileLocation>();
    koln.isCity = true;
    koln.locationData = CityLocation::LoadCity("Koln");
    page.LoadDetails(koln);
    // The local list comes from the function given to Create, so the rows are there as soon as
    // LoadDetails returns, with no sign-in and no frames to wait for.
    EXPECT_EQ(page.RowCount(), 3u);
    // Ranks follow the position in the list, counted from 1: 700 gets rank 1, 400 rank 2 and 90
    // rank 3.
    const auto entries = LeaderboardViewTable::LocalEntries({700, 400, 90}, "Me");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].rank, 3);
    EXPECT_EQ(entries[0].score, 700);

    // A location that is no city gets no page; a new choice is stored.
    MapTileLocation& town = engine::GameObject::Create("Town").AddComponent<MapTileLocation>();
    town.isCity = false;
    town.locationData = CityLocation::LoadCity("Mons");
    EXPECT_FALSE(page.ShouldInstantiateForLocation(town));
    // The page still holds Köln's three rows at this point, so a count of 0 shows that loading
    // another location clears the old ones.
    page.LoadDetails(town);
    EXPECT_EQ(page.RowCount(), 0u);
    page.SetLbType(LeaderboardViewTable::LeaderboardType::FRIENDS);
    EXPECT_EQ(engine::Settings::Main().GetInt(LeaderboardViewTable::PreferredLeaderboardType), 1);

    // A broken stored choice falls back to the world list.
    engine::Settings::Main().SetInt(LeaderboardViewTable::PreferredLeaderboardType, 7);
    LeaderboardViewTable& again = LeaderboardViewTable::Create(window.transform(), {});
    EXPECT_EQ(again.lbType(), LeaderboardViewTable::LeaderboardType::WORLD);
}

TEST_F(LeaderboardTablesTest, ARowWithoutAPictureShowsTheDefaultOneInOneOfItsColours) {
    engine::GameObject& go = engine::GameObject::Create("Row", &canvas->transform());
    engine::GameObject& pic = engine::GameObject::Create("Picture", &go.transform());
    auto& image = pic.AddComponent<engine::ui::Image>();
    auto& row = go.AddComponent<LeaderboardViewTableRow>();
    row.profileImage = &image;
    row.defaultProfileImage = engine::ui::UiSprites::Get("knob");
    const std::vector<engine::Color> colours = LeaderboardViewTableRow::DefaultColours();
    for (int i = 0; i < 8; ++i) {
        // Grey is set again in each pass, so a call that left the colour alone could not pass on
        // the colour chosen in the pass before.
        image.SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        row.SetPic(nullptr);
        EXPECT_EQ(image.sprite(), row.defaultProfileImage);
        EXPECT_NE(std::find(colours.begin(), colours.end(), image.color()), colours.end());
    }
    row.SetPic(engine::ui::UiSprites::Get("panel"));
    EXPECT_EQ(image.sprite(), engine::ui::UiSprites::Get("panel"));
    // A real picture has to be white, or the colour of the default picture shown before would tint
    // it.
    EXPECT_EQ(image.color(), engine::Color(1, 1, 1, 1));
}

// Adds the offscreen GL device to the same fixture, so the server, accounts and tables work as
// above and the result can also be drawn.
class LeaderboardPictureTest : public testing_support::OffscreenGlTest<LeaderboardTablesTest> {};

TEST_F(LeaderboardPictureTest, TheScoreScreenTabAndTheLocationPageWithEveryTextInItsBox) {
    std::shared_ptr<Localisation> asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
    ASSERT_TRUE(asset);
    // The current localisation is shared state, set before any text is built and taken back at the
    // end of the test.
    Localisation::SetCurrentForTest(asset);
    for (const auto& [account, score] :
         std::vector<std::pair<std::string, int>>{{"greta", 1250}, {"hugo", 980}, {"iris", 410}}) {
        SignIn(account);
        PlayRound(score);
    }
    const int w = 960, h = 540;
    engine::Screen::SetSize(w, h);
    GameRewardLeaderboardViewTable& table = ScoreScreenTable(level);
    table.gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return table.hasSetLeaderboard(); }));
    engine::GameObject& window = engine::GameObject::Create("Window", &canvas->transform());
    window.layer = engine::ui::UI_LAYER;
    engine::ui::RectTransform& windowRect = engine::ui::RectTransform::Of(window);
    windowRect.SetSizeDelta({360, 420});
    windowRect.SetAnchoredPosition({380, 0});
    LeaderboardViewTable& page = LeaderboardViewTable::Create(window.transform(), {});
    MapTileLocation& koln = engine::GameObject::Create("Koln").AddComponent<MapTileLocation>();
    koln.isCity = true;
    koln.locationData = CityLocation::LoadCity("Koln");
    for (const auto& [language, name] : {std::pair{LanguageId::English, "leaderboard_tables_en"},
                                         std::pair{LanguageId::German, "leaderboard_tables_de"}}) {
        SCOPED_TRACE(name);
        // The language changes while both views already exist, so their texts have to be produced
        // again: the toggle does it for the table, and LoadDetails for the page.
        ASSERT_TRUE(asset->SetLang(language));
        table.HandleToggleTimeScope();  // the scope button's text in this language
        window.SetActive(true);
        page.LoadDetails(koln);
        // Both views must have their rows before a picture is taken. Three accounts posted, so the
        // page is complete at three rows.
        ASSERT_TRUE(RunUntil([&] { return table.hasSetLeaderboard() && page.RowCount() == 3; }));
        // One picture of each: the score screen's tab, then the location page.
        for (const bool map : {false, true}) {
            // One view is hidden while the other is drawn, so they do not cover each other. The
            // frame that follows lets the switch take effect before the picture is drawn and the
            // texts are measured.
            table.gameObject().SetActive(!map);
            window.SetActive(map);
            eng().Frame(1.0 / 30.0);
            // English gives leaderboard_tables_en_score_screen.png and
            // leaderboard_tables_en_location.png; German gives the same pair with de.
            const std::string file = std::string(name) + (map ? "_location" : "_score_screen") + ".png";
            const engine::Image picture = testing_support::DrawOverlays(
                *device_, w, h, engine::Color(0.10f, 0.12f, 0.16f),
                (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "mapscreens" / file).string());
            ASSERT_GT(picture.width, 0);
            const std::vector<std::string> overflowing = testing_support::OverflowingTexts(*canvas);
            EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
        }
        // The location picture comes last and leaves the table hidden. The next language toggles
        // the table and waits for its rows, so it has to be active again by then.
        table.gameObject().SetActive(true);
    }
    Localisation::SetCurrentForTest(nullptr);
}

}  // namespace

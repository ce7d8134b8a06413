// The first connection a new player makes in the shipped World scene, by mouse: "Edit tracks", the
// starting tiles dragged from the drawer one by one from the straight beside Mons round to Bruges. The last
// one reaches Bruges and the edit mode keeps the layout at once: Bruges joins the network, its
// first-connection tutorial is queued, and the network score of the committed layout reaches the
// NetworkRating leaderboard of the real back-end server on 127.0.0.1.
#include <chrono>
#include <optional>
#include <thread>

#include "../backend/backend_server_process.h"
#include "edit_mode_fixture.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "game/platform/social/social_leaderboard_poster.h"
#include "services/social/backend_game_services.h"
#include "services/social/zintu_social.h"
#include "support/whole_game/game_tutorials.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_screen_gates.h"
#include "tutorials/conditions/show_tutorial_on_state_view.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/map_location_services_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/drawing/play_particles_on_build_map_path.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/network_scoring_system.h"

namespace mapscreens_test {
namespace {

class BrugesConnectionTest : public EditModeSceneTest {
  protected:
    void SetUp() override {
        EditModeSceneTest::SetUp();
        server.emplace(serverFolder.path() / "backend.sqlite");
        locationServices.Install();
        sy::TutorialQueue::Reset();
    }
    void TearDown() override {
        sy::TutorialQueue::Reset();
        locationServices.Uninstall();
        sy::IGameServices::Reset();
        EditModeSceneTest::TearDown();
        server.reset();
    }
    /// Frames (answers of the server arrive between them) until `done`; false after 20 s of wall time.
    bool WaitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    testing_support::TempDir serverFolder;
    std::optional<backend_test::BackendServerProcess> server;
    sy::MapLocationServicesLink locationServices;
};

TEST_F(BrugesConnectionTest, DraggingTheStartingTilesToBrugesQueuesItsTutorialAndPostsTheScore) {
    sy::IGameServices::SetCurrent(std::make_shared<sy::BackendGameServices>(
        sy::BackEndOptions{server->url(), "SwitchyardTest", "ida-shared-account-key", 5.0}));
    OpenWorld();
    if (!sy::ZintuSocial::instance()) sy::ZintuSocial::Init();
    sy::ZintuSocial& social = *sy::ZintuSocial::instance();
    social.DoLogin();
    ASSERT_TRUE(WaitFor([&] { return social.IsLoggedIn(); }));

    sy::MapTileLocation* mons = City("Mons");
    sy::MapTileLocation* bruges = City("Bruges");
    ASSERT_NE(mons, nullptr);
    ASSERT_NE(bruges, nullptr);
    ASSERT_FALSE(bruges->IsLocationConnected());
    // The first-tile tutorial's trigger is on while Bruges is still to be reached.
    sy::ShowTutorialOnStateView* firstTileTrigger = nullptr;
    for (sy::ShowTutorialOnStateView* t : engine::FindObjectsOfType<sy::ShowTutorialOnStateView>())
        if (t->tutorialToPlay == "tutorials/Tute_MapIntro_PlaceFirstTile") firstTileTrigger = t;
    ASSERT_NE(firstTileTrigger, nullptr);
    EXPECT_TRUE(firstTileTrigger->enabled());
    sy::NetworkScoringSystem* scoring = sy::NetworkScoringSystem::instance();
    ASSERT_NE(scoring, nullptr) << "the World scene creates the scoring system";
    // As the game's map assembly hands it over.
    scoring->poster = std::make_shared<sy::SocialLeaderboardPoster>();
    auto* growth = engine::FindObjectOfType<sy::PlayParticlesOnBuildMapPath>();
    ASSERT_NE(growth, nullptr) << "the World scene runs sparks along new track";
    ASSERT_NE(growth->particleSystem.Get(), nullptr);
    ConnectBrugesByMouse();
    EXPECT_GT(growth->position(), 0.0f) << "the sparks ran along the track that reached further";
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    // The last tile reaches Bruges: the edit mode keeps a newly reached location at once (the layout is
    // committed as if OK had been pressed); OK stays for nothing else to keep.
    EXPECT_FALSE(buttons->okButton()->gameObject().activeInHierarchy());

    // Bruges is connected, and its first-connection tutorial waits in the queue or the map's tutorial
    // window has already taken it and shows it.
    EXPECT_TRUE(bruges->IsLocationConnected());
    const std::shared_ptr<sy::TutorialData>& shown =
        testing_support::GameTutorials().runnerEvents().activeTutorial;
    const std::string tutorial = sy::TutorialQueue::HasTutorialQueued()
                                     ? sy::TutorialQueue::queuedTutorial()->tutorialData->name()
                                     : (shown ? shown->name() : std::string());
    EXPECT_EQ(tutorial, "Tute_BrugesIntro_FirstConnection");
    // A player who has reached Bruges is not taught the first tile any more.
    EXPECT_FALSE(firstTileTrigger->enabled());

    // Past the start, the trader is open to this player.
    EXPECT_FALSE(Map()->screenGates.startingTilesNeeded());

    // The committed network's score is on the server's board.
    const int score = scoring->GetNetworkScore();
    EXPECT_GT(score, 0);
    ASSERT_TRUE(WaitFor([&] { return !social.postingHighscore; }));
    std::optional<std::vector<sy::SocialScore>> board;
    social.DownloadScoresForLevel(
        sy::LeaderboardId::NetworkRating, sy::LeaderboardTimeScope::AllTime, sy::LeaderboardUserScope::Global,
        [&](std::vector<sy::SocialScore> s, std::vector<sy::SocialProfile>) { board = s; });
    ASSERT_TRUE(WaitFor([&] { return board.has_value(); }));
    ASSERT_EQ(board->size(), 1u);
    EXPECT_EQ((*board)[0].value, score);
    EXPECT_EQ((*board)[0].userId, sy::IGameServices::Current().LocalUserId());
}

}  // namespace
}  // namespace mapscreens_test

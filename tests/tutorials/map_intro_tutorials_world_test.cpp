// The map's first tutorials in the shipped World scene, played with the mouse: a step that asks for a press
// of Edit tracks shows that button over the tutorial, highlighted on the top layer; a tap on the bubble does
// not pass it (nor mark the tutorial done); pressing the button opens the edit mode and completes the
// tutorial. The first trade is offered only once the trader can open, with the five tiles it asks for, and
// its trader step waits for the trader.
#include <gtest/gtest.h>

#include "../mapscreens/edit_mode_fixture.h"
#include "../mapscreens/linked_world_scene_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "playerdata/player_progression.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/flagged/tutorial_flagged_button.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/windows/tutorial_window.h"

namespace mapscreens_test {
namespace {

class MapIntroTutorialsWorldTest : public EditModeSceneTest {
  protected:
    void SetUp() override {
        EditModeSceneTest::SetUp();
        locationServices.Install();
    }
    void TearDown() override {
        locationServices.Uninstall();
        sy::TutorialQueue::Reset();
        EditModeSceneTest::TearDown();
    }
    static sy::TutorialWindow* Window() { return engine::FindObjectOfType<sy::TutorialWindow>(true); }
    static sy::TutorialCompleteFlags& Flags() {
        return sy::PlayerProgression::instance()->activePlayerData()->tutorialProgress.tutorialFlags;
    }
    /// Every shipped tutorial but `keep` counts as played, so that only `keep` is queued over the map.
    static void OnlyLeave(const std::string& keep) {
        const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName);
        ASSERT_NE(tutorials, nullptr);
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && t->name() != keep && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    }
    /// Runs the map until the window plays `name`.
    bool UntilPlaying(const std::string& name) {
        return StepUntil(
            [&] {
                const sy::TutorialWindow* w = Window();
                return w && w->tutorialToPlay && w->tutorialToPlay->name() == name &&
                       w->tutorialRunner.IsTutorialRunning() && w->gameObject().activeInHierarchy();
            },
            20.0f);
    }
    static sy::TutorialFlaggedButton* FlaggedEditButton() {
        for (sy::TutorialFlaggedButton* b : engine::FindObjectsOfType<sy::TutorialFlaggedButton>(true))
            if (b->gameObject().name == "EditTracks") return b;
        return nullptr;
    }
    /// A tap on the tutorial's window (it takes taps anywhere on the screen but on a raised control).
    void TapTheBubble() {
        engine::ui::Canvas::ForceUpdateCanvases();  // the window's canvas is laid out as it is drawn
        Tap({WIDTH * 0.5f, HEIGHT * 0.5f});
    }

    sy::MapLocationServicesLink locationServices;
};

TEST_F(MapIntroTutorialsWorldTest, TapEditTracksWaitsForThatButtonShownAndRaisedOverTheTutorial) {
    OpenWorld();
    OnlyLeave("Tute_MapIntro_PlaceFirstTile");
    // A new player back from the first round: the broken-network tutorial, marked played above, has not
    // really pressed Edit tracks for them.
    sy::TutorialData::tutorialProgress()->SetFlag(sy::TutorialCompleteFlags::PressedEditModeButton, false);
    sy::TutorialData::tutorialProgress()->AddFlag(sy::TutorialCompleteFlags::GoConnectFirstTrain);
    const auto firstTile =
        engine::Resources::Load<sy::TutorialData>("tutorials/Tute_MapIntro_PlaceFirstTile");
    ASSERT_NE(firstTile, nullptr);
    sy::TutorialQueue::QueueTutorial(firstTile);
    ASSERT_TRUE(UntilPlaying("Tute_MapIntro_PlaceFirstTile"));
    sy::TutorialWindow* window = Window();
    // The first step is the guide's news: taps finish its typing and move on.
    for (int taps = 0; taps < 30 && window->tutorialRunner.stepIndex() < 1; ++taps) {
        TapTheBubble();
        Step(3);
    }
    ASSERT_EQ(window->tutorialRunner.stepIndex(), 1);
    Step(16);
    sy::MapEditModeButtons& buttons = *engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons.openButton(), nullptr);
    EXPECT_TRUE(buttons.openButton()->gameObject().activeInHierarchy())
        << "Edit tracks shows over the tutorial";
    sy::TutorialFlaggedButton* flagged = FlaggedEditButton();
    ASSERT_NE(flagged, nullptr);
    EXPECT_TRUE(flagged->isHighlighted);
    EXPECT_TRUE(flagged->IsOnTopLayer()) << "drawn above the tutorial's dimming";

    // Taps on the bubble do not pass the step that waits for the button.
    for (int i = 0; i < 3; ++i) {
        TapTheBubble();
        Step(8);
    }
    EXPECT_EQ(window->tutorialRunner.stepIndex(), 1);
    EXPECT_TRUE(window->tutorialRunner.IsTutorialRunning());
    EXPECT_FALSE(firstTile->HasTutorialBeenCompleted());

    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*buttons.openButton()));
    Step(4);
    EXPECT_TRUE(Edit().isInEditingMode());
    EXPECT_TRUE(firstTile->HasTutorialBeenCompleted()) << "pressing the button completes the tutorial";
    EXPECT_FALSE(flagged->IsOnTopLayer());
}

TEST_F(MapIntroTutorialsWorldTest, TheFirstTradeWaitsForTheOpenTraderAndTopsTheDrawerUpToATrade) {
    OpenWorld();
    OnlyLeave("Tute_MapIntro_FirstTrade");
    sy::TutorialProgressData* progress = sy::TutorialData::tutorialProgress();
    // Bruges has not joined yet: its tutorial, marked played above, has not begun the second shift.
    progress->SetFlag(sy::TutorialCompleteFlags::HasBegunSecondShift, false);
    progress->AddFlag(sy::TutorialCompleteFlags::GoConnectFirstTrain);
    progress->AddFlag(sy::TutorialCompleteFlags::GoPlaceATile);
    progress->AddFlag(sy::TutorialCompleteFlags::PlacedTiles);
    const auto trade = engine::Resources::Load<sy::TutorialData>("tutorials/Tute_MapIntro_FirstTrade");
    ASSERT_NE(trade, nullptr);
    // Before a second city joins the network the trader stays away: its tutorial is not offered.
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    mons->GoToLocation();  // the map's main state gains the focus again when the city closes
    Step(8);
    DetailState()->ClearFocus();
    Step(40);
    EXPECT_FALSE(Window()->tutorialToPlay && Window()->tutorialToPlay->name() == "Tute_MapIntro_FirstTrade");

    // Bruges joins (the second shift begins): the trader opens, and its tutorial comes.
    progress->AddFlag(sy::TutorialCompleteFlags::HasBegunSecondShift);
    LetTheStartingTilesBeTraded();
    mons->GoToLocation();
    Step(8);
    DetailState()->ClearFocus();
    ASSERT_TRUE(UntilPlaying("Tute_MapIntro_FirstTrade"));
    sy::TutorialWindow* window = Window();
    for (int taps = 0; taps < 30 && window->tutorialRunner.stepIndex() < 2; ++taps) {
        TapTheBubble();
        Step(3);
    }
    ASSERT_EQ(window->tutorialRunner.stepIndex(), 2) << "at the trader step";
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    EXPECT_GE(drawer->GetTileCount(sy::TileValue::Wood), 5) << "the trade asks for five tiles of one kind";
    // Neither taps on the bubble nor time pass the step that waits for the trader.
    for (int i = 0; i < 4; ++i) {
        TapTheBubble();
        Step(32);
    }
    EXPECT_EQ(window->tutorialRunner.stepIndex(), 2);
    EXPECT_FALSE(trade->HasTutorialBeenCompleted());
}

}  // namespace
}  // namespace mapscreens_test

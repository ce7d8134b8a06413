// The map's first-tile tutorial as a player meets it, drawn by the OpenGL device on the SDL "offscreen"
// driver: its first step tapped through, its last ("Tap Edit tracks…", Mons kept in view) shows the Edit
// tracks button over the tutorial and taps on the bubble do not pass it; pressing the button opens the
// edit mode and completes the tutorial, and a tile dragged beside Mons stays. The picture of the last step
// is kept as artefacts/mapscreens/first_tile_tutorial.png. The first trade's "Tap the trader…" step, with
// the trader's button over the tutorial, is kept as artefacts/mapscreens/first_trade_tutorial.png; the
// trader it opens, as first_trade_drawer.png, has no city's name drawn over its drawer. Skipped, with the
// reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "edit_mode_fixture.h"
#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "support/offscreen_gl.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/windows/tutorial_window.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

using FirstTileTutorialPictureTest =
    testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                        EditModeSceneTest::HEIGHT>;

TEST_F(FirstTileTutorialPictureTest, PlayedToItsEndThenTheFirstTileGoesDownBesideMons) {
    OpenWorld();
    Step(4);
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    auto* window = engine::FindObjectOfType<sy::TutorialWindow>(true);
    ASSERT_NE(window, nullptr);
    sy::TutorialQueue::Reset();
    const auto tutorial = sy::TutorialsRoundLink::Load("tutorials/Tute_MapIntro_PlaceFirstTile");
    ASSERT_NE(tutorial, nullptr);
    sy::TutorialQueue::QueueTutorial(tutorial);
    ASSERT_TRUE(StepUntil([&] { return window->tutorialRunner.IsTutorialRunning(); }, 5.0f));
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    for (int taps = 0; taps < 30 && window->tutorialRunner.stepIndex() < 1; ++taps) {
        engine::ui::Canvas::ForceUpdateCanvases();  // the window's canvas is laid out as it is drawn
        Tap(middle);
        Step(3);
    }
    ASSERT_EQ(window->tutorialRunner.stepIndex(), 1) << "at the last step";
    Step(8);
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);

    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "first_tile_tutorial"));
    ASSERT_GT(out.width, 0);
    ASSERT_TRUE(buttons->openButton()->gameObject().activeInHierarchy())
        << "Edit tracks shows over the tutorial";
    // The guide's cream speech bubble is on the screen.
    int cream = 0;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const engine::Color32 p = out.GetPixel(x, y);
            cream += p.r > 235 && p.g > 230 && p.b > 205 && p.b < 235 ? 1 : 0;
        }
    EXPECT_GT(cream, 5000) << "the guide's speech bubble";

    // The step waits for the button: taps on the bubble neither pass it nor mark the tutorial done.
    for (int taps = 0; taps < 10; ++taps) {
        engine::ui::Canvas::ForceUpdateCanvases();
        Tap(middle);
        Step(3);
    }
    EXPECT_TRUE(window->tutorialRunner.IsTutorialRunning());
    EXPECT_FALSE(tutorial->HasTutorialBeenCompleted());
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(StepUntil([] { return Edit().isInEditingMode(); }, 3.0f)) << "Edit tracks";
    EXPECT_TRUE(tutorial->HasTutorialBeenCompleted()) << "pressing Edit tracks ends the tutorial";
    Step(6);
    engine::ui::Canvas::ForceUpdateCanvases();

    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_FALSE(drawer->filledSlots().empty());
    const sy::MapCoord target{mons->coordinate().c, mons->coordinate().r - 1};
    ASSERT_TRUE(sy::WorldMap::instance()->GetCell(target)->IsEmpty());
    Drag(Screen(drawer->filledSlots().front()->transform().position()), Screen(target));
    Step(10);
    EXPECT_NE(sy::WorldMap::instance()->GetCell(target)->GetCellObject<sy::TrackTilePiece>(), nullptr)
        << "the tile stays where it was dropped";
}

TEST_F(FirstTileTutorialPictureTest, TheFirstTradeShowsTheTraderButtonOverItsWaitingStep) {
    OpenWorld();
    LetTheStartingTilesBeTraded();
    Step(4);
    auto* window = engine::FindObjectOfType<sy::TutorialWindow>(true);
    ASSERT_NE(window, nullptr);
    sy::TutorialQueue::Reset();
    const auto tutorial = sy::TutorialsRoundLink::Load("tutorials/Tute_MapIntro_FirstTrade");
    ASSERT_NE(tutorial, nullptr);
    sy::TutorialQueue::QueueTutorial(tutorial);
    ASSERT_TRUE(StepUntil([&] { return window->tutorialRunner.IsTutorialRunning(); }, 5.0f));
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    for (int taps = 0; taps < 30 && window->tutorialRunner.stepIndex() < 2; ++taps) {
        engine::ui::Canvas::ForceUpdateCanvases();
        Tap(middle);
        Step(3);
    }
    ASSERT_EQ(window->tutorialRunner.stepIndex(), 2) << "at the trader step";
    Step(16);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "first_trade_tutorial"));
    ASSERT_GT(out.width, 0);
    const auto* screen = engine::FindObjectOfType<sy::TileTradeScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->tradeButton(), nullptr);
    EXPECT_TRUE(screen->tradeButton()->gameObject().activeInHierarchy()) << "the trader's button shows";
    // The trader opened, its drawer docked over the map has no city's name drawn over it.
    const auto button = engine::ui::RectTransform::Of(screen->tradeButton()->gameObject()).GetWorldCorners();
    Tap({(button[0].x + button[2].x) * 0.5f, (button[0].y + button[2].y) * 0.5f});
    Step(24);
    engine::ui::Canvas::ForceUpdateCanvases();
    DrawScene(testing_support::ArtefactPath("mapscreens", "first_trade_drawer"));
    const sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(drawer->gameObject().activeInHierarchy()) << "the drawer shows with the trader";
    const auto& strip = engine::ui::RectTransform::Of(drawer->gameObject());
    const engine::Camera* camera = engine::Camera::main();
    for (const sy::MapLocationBase* base : engine::FindObjectsOfType<sy::MapLocationBase>()) {
        const engine::GameObject* label = base->label();
        if (!label || !label->activeInHierarchy()) continue;
        const engine::Vector2 at =
            engine::ui::RectTransformUtility::WorldToScreenPoint(camera, label->transform().position());
        EXPECT_FALSE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(strip, at, camera))
            << base->labelText() << " is drawn over the drawer";
    }
}

}  // namespace
}  // namespace mapscreens_test

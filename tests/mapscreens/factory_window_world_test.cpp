// The factory connections window on the shipped World scene: "Edit tracks" pressed by mouse, a tap on a
// factory's building opens the port view with one row per available slot, and the window's sounds and
// data column follow the player. The offscreen picture is kept as artefacts/mapscreens/factory_window.png.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "factory_connection_fixture.h"
#include "mapscreens/factory/factory_connection_tile_value.h"
#include "mapscreens/factory/factory_connection_tile_value_summary.h"
#include "mapscreens/factory/factory_connections_screen.h"
#include "mapscreens/factory/factory_connections_window.h"
#include "mapscreens/factory/factory_connections_window_sounds.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "support/offscreen_gl.h"
#include "tiles/editmode/edit_mode_location_selected.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

class FactoryWindowWorldTest : public FactoryConnectionTest {
  protected:
    sy::FactoryConnectionsWindow* Window() {
        auto* screen = engine::FindObjectOfType<sy::FactoryConnectionsScreen>();
        return screen ? screen->window() : nullptr;
    }
    /// The Coal Works joined to Mons by mouse, its level-up played, the edit mode opened again,
    /// the camera over the factory and a tap on its building.
    void JoinAndTapCoalWorks() {
        ConnectCoalWorksByMouse();
        sy::MapLocationFactory* coal = Factory("CoalWorks");
        ASSERT_TRUE(coal->IsLocationConnected());
        ASSERT_TRUE(RunUntil([] { return !Edit().IsDoingOrWillDoLocationLevelUp(); }, 60.0f));
        OpenEditMode();
        LookAt(coal->transform().position(), 40.0f);
        Step();
        Tap(OnScreen(*coal));
        Step(4);
    }
};

TEST_F(FactoryWindowWorldTest, ATapOnAFactoryInTheEditModeShowsItsSlotRows) {
    OpenWorld();
    JoinAndTapCoalWorks();
    sy::MapLocationFactory* factory = Factory("CoalWorks");
    sy::FactoryConnectionsWindow* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(sy::EditModeLocationSelected::instance()->focusedLocation(), factory);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(window->loadedFactory(), factory);
    // One row per available slot; the first holds Mons, joined through a path of Iron tiles: the Wood and
    // Iron tiers full, the Alloy tier empty, the bar at two thirds. Nothing changed since this edit began:
    // no delta and no key chime.
    ASSERT_EQ(static_cast<int>(window->slotSummaries().size()), factory->GetMaxSlotsAvailable());
    EXPECT_EQ(window->factoryNameLabel->text(), factory->GetLocationName());
    EXPECT_FALSE(window->deltaGroup->activeSelf());
    const sy::FactoryConnectionTileValueSummary* first = window->slotSummaries().front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->targetCity.Get(), City("Mons"));
    EXPECT_FALSE(first->isNewlyConnectedRow);
    EXPECT_FLOAT_EQ(first->tiers[0]->fill(), 1.0f);
    EXPECT_FLOAT_EQ(first->tiers[1]->fill(), 1.0f);
    EXPECT_FLOAT_EQ(first->tiers[2]->fill(), 0.0f);
    EXPECT_FLOAT_EQ(first->progressBar->fillAmount(), 0.67f);
    EXPECT_EQ(first->toCityLabel->text(), City("Mons")->GetLocationName());
    auto* sounds = window->GetComponent<sy::FactoryConnectionsWindowSounds>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->played().empty());
    // This build has no Platinum tiles: neither the window's Platinum heading nor any row's Platinum cell
    // shows.
    ASSERT_FALSE(window->toggleForPlatinum.empty());
    for (const auto& p : window->toggleForPlatinum)
        EXPECT_FALSE(p.Get()->activeSelf());
    for (const auto& row : window->slotSummaries())
        for (const auto& p : row->toggleForPlatinum)
            EXPECT_FALSE(p.Get()->activeSelf());
    // Other slots are empty: no city, no data.
    for (std::size_t i = 1; i < window->slotSummaries().size(); ++i)
        EXPECT_EQ(window->slotSummaries()[i]->targetCity.Get(), nullptr) << i;

    // A tap on the window moves the data column on; four taps bring it back to the stack size.
    const auto before = sy::FactoryConnectionsWindow::currentType;
    for (int i = 0; i < 4; ++i)
        window->CycleDataType();
    EXPECT_EQ(sy::FactoryConnectionsWindow::currentType, before);

    // The escape key closes the window and its port view; the factory loses the edit mode's focus.
    engine::Input::QueueKey(engine::Key::Escape, true);
    Step();
    engine::Input::QueueKey(engine::Key::Escape, false);
    Step(4);
    EXPECT_EQ(sy::EditModeLocationSelected::instance()->focusedLocation(), nullptr);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_TRUE(window->slotSummaries().empty());
}

using FactoryWindowPictureTest =
    testing_support::OffscreenSceneTest<FactoryWindowWorldTest, FactoryWindowWorldTest::WIDTH,
                                        FactoryWindowWorldTest::HEIGHT>;

TEST_F(FactoryWindowPictureTest, TheWindowBesideTheFactory) {
    OpenWorld();
    JoinAndTapCoalWorks();
    // The camera close over the factory, to the right of the window.
    sy::WorldPanning::instance()->CenterCameraOnPosition(Factory("CoalWorks")->transform().position(),
                                                         engine::Vector2(0.72f, 0.5f),
                                                         sy::WorldPanning::ZoomState::STANDARD);
    Step(60);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "factory_window"));
    ASSERT_GT(out.width, 0);
    // The window's dark blue panel on the left (picture rows count from the bottom).
    const engine::Color32 panel = out.GetPixel(40, HEIGHT / 2);
    EXPECT_GT(panel.b, panel.r) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
}

}  // namespace
}  // namespace mapscreens_test

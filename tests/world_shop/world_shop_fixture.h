#pragma once
// The shipped World scene with its shops, driven by mouse taps as a player does: the map's buttons, the
// shops' tabs, pages and buy buttons found by their objects and tapped at their middle on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../mapscreens/world_scene_fixture.h"
#include "economy/screens/shop/shop_screens.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/round_launcher.h"
#include "playerdata/player_progression.h"
#include "support/offscreen_gl.h"
#include "support/whole_game/game_tutorials.h"
#include "tutorials/links/tutorials_round_link.h"

namespace world_shop_test {

using WorldShopBase = testing_support::OffscreenSceneTest<
    mapscreens_test::WorldSceneTest, mapscreens_test::WorldSceneTest::WIDTH,
    mapscreens_test::WorldSceneTest::HEIGHT, testing_support::WithoutGl::Run>;

class WorldShopTest : public WorldShopBase {
  protected:
    static sy::economy::ShopScreens* Shops() { return engine::FindObjectOfType<sy::economy::ShopScreens>(); }
    static sy::PlayerDataStore* Save() { return sy::PlayerProgression::instance()->activePlayerData(); }

    static engine::Vector2 UiCentre(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                    (corners[0] + corners[2]) * 0.5f);
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::ui::Canvas::ForceUpdateCanvases();
        }
    }
    void Click(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true, at);
        Frame();
        engine::Input::QueueMouseButton(0, false, at);
        Frame();
    }
    void Click(const engine::Component& c) { Click(UiCentre(c)); }
    bool FrameUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// The World scene up, with the map browsed and the shop's buttons out.
    void OpenWorldForShopping() {
        // The save is written to this test's own folder, as the game writes to the player's.
        engine::Settings::Main().Load(engine::Settings::FileIn(data().path()));
        OpenWorld();
        ASSERT_NE(Shops(), nullptr);
        ASSERT_TRUE(FrameUntil(
            [] { return Shops()->shopButton() && Shops()->shopButton()->gameObject().activeInHierarchy(); },
            5.0f))
            << "the shop button shows while the map is browsed";
        Frame(2);  // laid out where the buttons now stand
    }
    /// The game started again on the same save folder, as after a quit.
    void RestartGame() {
        TearDownScene();
        RestartEngine();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        eng().scenes().ReloadBuildList();
        engine::Screen::SetSize(WIDTH, HEIGHT);
        testing_support::GameRoundToMap() = sy::RoundToMapHandover{};
        sy::RoundLauncher::InstallRoundFlow(&testing_support::GameTutorials());
        OpenWorldForShopping();
    }
    void TearDownScene() {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        boot_test::ResetBootState();
    }
    void TearDown() override {
        WorldShopBase::TearDown();
        // Nothing of this test's folder is written after it is gone.
        engine::Settings::Main().Load(data().path() / "gone" / engine::Settings::FILE_NAME);
    }
    void Draw(const std::string& name) {
        if (renderer_) DrawScene(testing_support::ArtefactPath("economy", name));
    }
};

}  // namespace world_shop_test

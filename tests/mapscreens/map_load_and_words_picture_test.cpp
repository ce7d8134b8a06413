// Pictures of the shipped World scene drawn by the OpenGL device on the SDL "offscreen" driver, kept under
// artefacts/mapscreens/: the frame the map arrives in, which is not drawn as everything in it stands as it
// was made (map_arrival_frame.png), and the first frame drawn, where no window its state does not show may
// be seen (map_first_drawn_frame.png); the map after the player switches it to
// French, worded anew at once and with every word inside its box (map_switched_to_french.png); and the
// welcome screen of a run without a back end (welcome_offline.png). Skipped, with the reason, where no
// OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/boot/load_to_gameplay_if_wanted.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "tiles/editmode/map_browse_mode_panel.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/ui_state_window.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

using MapPictures =
    testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH, WorldSceneTest::HEIGHT>;

TEST_F(MapPictures, TheMapIsFirstDrawnAfterItsFirstStepWithNoWindowItsStateHides) {
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(1);
    eng().scenes().LoadScene(1);  // arriving in the next frame, as a map load does
    int drawn = 0;
    auto counted = eng().onRender.Subscribe([&] { ++drawn; });
    eng().RunFrames(1, 1.0 / 60.0);
    ASSERT_NE(engine::FindObjectOfType<sy::WorldMap>(true), nullptr) << "the map has arrived";
    // What that frame would have shown: everything as it was made, before anything hid itself.
    engine::ui::Canvas::ForceUpdateCanvases();
    DrawScene(testing_support::ArtefactPath("mapscreens", "map_arrival_frame"));
    EXPECT_EQ(drawn, 0) << "the frame the map arrives in is not drawn";
    eng().RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(drawn, 1);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image first =
        DrawScene(testing_support::ArtefactPath("mapscreens", "map_first_drawn_frame"));
    ASSERT_GT(first.width, 0);
    std::string seen;
    for (const sy::UIStateWindow* w : engine::FindObjectsOfType<sy::UIStateWindow>()) {
        const auto* group = w->GetComponent<engine::ui::CanvasGroup>();
        if (!w->shouldBeActive() && group && group->alpha > 0.0f) seen += " " + w->gameObject().name;
    }
    EXPECT_TRUE(seen.empty()) << "windows drawn though their state hides them:" << seen;
}

TEST_F(MapPictures, OfflineTheWelcomeScreenSaysSoInsteadOfInitialisingForEver) {
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    sy::LoadToGameplayIfWanted::AfterFirstSceneLoad();
    ASSERT_TRUE(StepUntil(
        [] {
            const sy::WelcomeScreenUI* welcome = engine::FindObjectOfType<sy::WelcomeScreenUI>();
            return welcome && welcome->IsShowing();
        },
        5.0f));
    Step(16);  // two seconds: long past any first step
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("mapscreens", "welcome_offline"));
    ASSERT_GT(picture.width, 0);
    const sy::WelcomeScreenUI* welcome = engine::FindObjectOfType<sy::WelcomeScreenUI>();
    ASSERT_NE(welcome->displayText.Get(), nullptr);
    EXPECT_EQ(welcome->displayText->text(), "Offline") << "no back end in this run";
}

TEST_F(MapPictures, SwitchedToFrenchTheMapIsWordedAnewAndItsWordsFit) {
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::English));
    OpenWorld();
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::French));
    Step(2);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image picture =
        DrawScene(testing_support::ArtefactPath("mapscreens", "map_switched_to_french"));
    ASSERT_GT(picture.width, 0);
    const auto* browse = engine::FindObjectOfType<sy::MapBrowseModePanel>(true);
    ASSERT_NE(browse, nullptr);
    ASSERT_NE(browse->tileCountLabel.label.Get(), nullptr);
    EXPECT_NE(browse->tileCountLabel.label->text().find("tuiles"), std::string::npos)
        << browse->tileCountLabel.label->text();
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->openButton(), nullptr);
    engine::GameObject& open = buttons->openButton()->gameObject();
    EXPECT_EQ(testing_support::JoinLines(testing_support::OverflowingTexts(open)), "");
    // The edit button's words stay inside its face, clear of its rounded edges.
    for (const engine::ui::Text* t : open.GetComponentsInChildren<engine::ui::Text>()) {
        if (t->text() != "Modifier les voies") continue;
        EXPECT_LT(t->rectTransform().size().x, engine::ui::RectTransform::Of(open).size().x - 20.0f);
    }
    sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
}

}  // namespace
}  // namespace mapscreens_test

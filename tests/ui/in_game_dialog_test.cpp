// The game's own dialog, shown where the system's message box cannot be: drawn over the screen by the real
// GL device offscreen (artefacts/ui/in_game_dialog.png), it holds the touches meant for what is under it,
// answers once with the button pressed and goes away.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/ui/text/text.h"
#include "support/offscreen_gl.h"
#include "ui/windows/in_game_dialog.h"
#include "ui_touch_scene.h"

namespace {

using engine::TouchPhase;

class InGameDialogTest : public testing_support::OffscreenGlTest<ui_test::UiTouchTest, 1280, 720> {
  protected:
    void Tap(engine::Vector2 at) {
        Frame({T(0, TouchPhase::Began, at)});
        Frame({T(0, TouchPhase::Ended, at)});
        Frame({});
    }
    static engine::GameObject* Dialog() {
        return engine::World::Current()->Find(sy::InGameDialog::OBJECT_NAME);
    }
};

TEST_F(InGameDialogTest, ItShowsTheMessageTakesOnlyItsButtonsAndAnswersOnce) {
    sy::InGameDialog dialogs;
    std::vector<int> answers;
    dialogs.Show({"No connection",
                  "Switchyard could not reach the server. Please try again later.",
                  {"Try again", "Close"},
                  1},
                 [&](int chosen) { answers.push_back(chosen); });
    Frame({});
    ASSERT_NE(Dialog(), nullptr);
    bool titled = false;
    for (const engine::ui::Text* t : Dialog()->GetComponentsInChildren<engine::ui::Text>())
        titled = titled || t->text() == "No connection";
    EXPECT_TRUE(titled);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image picture =
        testing_support::DrawOverlays(*device_, 1280, 720, engine::Color(0.33f, 0.52f, 0.31f, 1.0f),
                                      testing_support::ArtefactPath("ui", "in_game_dialog"));
    ASSERT_EQ(picture.width, 1280);
    // The two buttons on the panel's foot, above their words: the first green, the second grey-blue.
    const engine::Color32 first = picture.GetPixel(640 - 100, 288);
    const engine::Color32 second = picture.GetPixel(640 + 100, 288);
    // The screen around the panel is dimmed.
    const engine::Color32 corner = picture.GetPixel(20, 20);
    EXPECT_LT(corner.g, 100) << "the dimmed map";
    EXPECT_GT(first.g, first.r + 40) << "the first button's green";
    EXPECT_GT(second.b, second.g) << "the second button's grey-blue";

    Tap({200.0f, 600.0f});  // on the dimmed map: nothing answers
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(Dialog(), nullptr);
    Tap({640.0f + 100.0f, 266.0f});
    ASSERT_EQ(answers, std::vector<int>{1});
    Frame({});
    EXPECT_EQ(Dialog(), nullptr) << "the dialog has gone";
}

}  // namespace

// The Android back key pressed on a web page reaches the buttons that answer the back key; other keys do
// not.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "mapscreens/states/web_view_back_button_pressed.h"
#include "support/engine_fixture.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/web/web_page_view.h"

namespace {

using WebViewBackButtonTest = testing_support::EngineTest;

// The counter is never reset, so each check reads a running total: 0 after enter, 1 after the back
// key, and still 1 after the two presses that must not get through.
TEST_F(WebViewBackButtonTest, OnlyTheBackKeyOfItsOwnPageIsPassedOn) {
    engine::GameObject& page = engine::GameObject::Create("Page");
    auto& view = page.AddComponent<sy::RecordingWebPageView>();
    page.AddComponent<sy::WebViewBackButtonPressed>();
    // This page has a view but no forwarder, so its key press shows whether forwarding is tied to
    // one page's view.
    auto& other = engine::GameObject::Create("OtherPage").AddComponent<sy::RecordingWebPageView>();
    // Declared before the subscription whose handler captures it by reference, so it is destroyed
    // after it.
    int pressed = 0;
    engine::Subscription back =
        sy::KeyboardDoesButtonClick::OnWebViewBackButtonPressed().Subscribe([&] { ++pressed; });
    view.OnKeyCode.Invoke(66);  // enter
    EXPECT_EQ(pressed, 0);
    view.OnKeyCode.Invoke(sy::WebViewBackButtonPressed::BACK_BUTTON_KEY_CODE);
    EXPECT_EQ(pressed, 1);
    other.OnKeyCode.Invoke(sy::WebViewBackButtonPressed::BACK_BUTTON_KEY_CODE);
    EXPECT_EQ(pressed, 1) << "a page without the forwarder";
    // No frame is stepped before the next key, so the removal has to take effect at once; the view
    // itself stays on the page and still raises its event.
    engine::DestroyImmediate(page.GetComponent<sy::WebViewBackButtonPressed>());
    view.OnKeyCode.Invoke(sy::WebViewBackButtonPressed::BACK_BUTTON_KEY_CODE);
    EXPECT_EQ(pressed, 1) << "gone with the forwarder";
}

}  // namespace

// Safe-area insets in reference units, and appliers that always take back what they added.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/safearea/iphone_x_change_targets.h"

namespace {

using namespace sy;

class SafeAreaTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        SafeAreaSource() = [] {
            return engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height())};
        };
        EngineTest::TearDown();
    }
    void Screen(int w, int h, engine::Rect safe) {
        engine::Screen::SetSize(w, h);
        SafeAreaSource() = [safe] { return safe; };
    }
    iPhoneXModifiedUI::Insets Insets() {
        iPhoneXModifiedUI::Insets arr{};
        iPhoneXModifiedUI::UpdateSafeAreaInsets(arr);
        return arr;
    }
};

TEST_F(SafeAreaTest, InsetsOfTypicalScreens) {
    struct Case {
        int w, h;
        engine::Rect safe;
        iPhoneXModifiedUI::Insets expected;  // bottom, left, right, top
    };
    const Case cases[] = {
        // Upright without cut-out: the bottom keeps the gesture bar's room, the top the minimum.
        {1080, 2400, {0, 0, 1080, 2400}, {42.679802f, 0, 0, 33}},
        // Upright with a 100-pixel notch at the top.
        {1080, 2400, {0, 0, 1080, 2300}, {42.679802f, 0, 0, 1280.0f / 2400.0f * 100.0f + 8.0f}},
        // Lying with a cut-out on the left only.
        {2400, 1080, {90, 0, 2310, 1080}, {0, 1280.0f / 2400.0f * 90.0f + 8.0f, 33, 0}},
        // A desktop window: the short edges keep their minimum.
        {1280, 720, {0, 0, 1280, 720}, {0, 33, 33, 0}},
    };
    for (const Case& c : cases) {
        Screen(c.w, c.h, c.safe);
        const auto got = Insets();
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << c.w << "x" << c.h << " " << i;
    }
}

TEST_F(SafeAreaTest, RectMovesLeftByTheRightInsetAndRotatingBackRestoresIt) {
    Screen(2400, 1080, {0, 0, 2400, 1080});
    engine::GameObject& go = engine::GameObject::Create("Panel");
    auto& rt = engine::ui::RectTransform::Of(go);
    rt.SetSizeDelta(engine::Vector2(200, 100));
    rt.SetAnchoredPosition(engine::Vector2(10, 20));
    auto& change = go.AddComponent<iPhoneXChangeRectTransform>();
    change.moveLeft = true;
    change.CheckUpdateSafeArea();  // no change yet: nothing moves
    // Created before its flags were set, so apply them now as a rotation would.
    Screen(1080, 2400, {0, 0, 1080, 2400});
    change.CheckUpdateSafeArea();
    Screen(2400, 1080, {0, 0, 2400, 1080});
    change.CheckUpdateSafeArea();
    EXPECT_NEAR(rt.anchoredPosition().x, 10.0f - 33.0f, 1e-3f);
    Screen(1080, 2400, {0, 0, 1080, 2400});
    change.CheckUpdateSafeArea();
    EXPECT_NEAR(rt.anchoredPosition().x, 10.0f, 1e-3f);  // upright: no right inset
    Screen(2400, 1080, {0, 0, 2400, 1080});
    change.CheckUpdateSafeArea();
    Screen(1080, 2400, {0, 0, 1080, 2400});
    change.CheckUpdateSafeArea();
    EXPECT_NEAR(rt.anchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 20.0f, 1e-3f);
    EXPECT_NEAR(rt.sizeDelta().x, 200.0f, 1e-3f);
}

TEST(GeneralSafeAreaTest, BottomOnlyOnUprightScreens) {
    iPhoneXModifiedUI::Insets arr{};
    iPhoneXModifiedUI::GetGeneralSafeArea(375, 812, arr);
    EXPECT_FLOAT_EQ(arr[0], 22.0f);
    iPhoneXModifiedUI::GetGeneralSafeArea(812, 375, arr);
    EXPECT_FLOAT_EQ(arr[0], 0.0f);
}

}  // namespace

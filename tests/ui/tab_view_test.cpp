// The tab view, driven by injected touches: snapping to the neighbour or back by the drag's share of the
// way, a flick moving one panel, priorities and degenerate panel counts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/text/text.h"
#include "ui/tabs/custom_tab_button_goto_tab.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui_touch_scene.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using namespace engine::ui;
using sy::CustomTabView;
using sy::CustomTabViewItem;
using sy::TabPriority;

// Builds a scroll view with a row of panels on a test canvas and drives it frame by frame with
// injected touches. Build has to run first in a test, since it fills the pointers and lists that
// the tests read. Drag then feeds one touch per frame, Settle runs enough frames for a snap to
// end, and the tests compare the view's index and scroll position. Focus events are appended to a
// shared list, so its last entry is the panel focused most recently.
constexpr float kWidth = 1000.0f;  // one panel; the panels lie side by side

class TabViewTest : public ui_test::UiTouchTest {
  protected:
    void Build(std::vector<TabPriority> priorities) {
        // The view covers x 100 to 1100 and y 100 to 400, so touches that start at x 300 or 900
        // and y 250 land on it.
        RectTransform& view =
            ui_test::Element(*canvasObject, "view", {0, 0}, {0, 0}, {kWidth, 300}, {100, 100}, {0, 0});
        view.gameObject().AddComponent<engine::ui::Image>();
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->vertical = false;
        const float n = static_cast<float>(priorities.size());
        RectTransform& content =
            ui_test::Element(view.gameObject(), "content", {0, 1}, {0, 1}, {kWidth * n, 300}, {0, 0}, {0, 1});
        scroll->content = &content;
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            // Panel i starts i * 1000 from the content's left edge: the third of three fills 2000
            // to 3000, which is where the content ends.
            RectTransform& panel =
                ui_test::Element(content.gameObject(), "panel" + std::to_string(i), {0, 1}, {0, 1},
                                 {kWidth, 300}, {kWidth * static_cast<float>(i), 0}, {0, 1});
            auto& item = panel.gameObject().AddComponent<CustomTabViewItem>();
            item.priority = priorities[i];
            item.title = "Page " + std::to_string(i);
            items.push_back(&item);
        }
        tabs = &view.gameObject().AddComponent<CustomTabView>();
        title = &ui_test::Element(*canvasObject, "title", {0, 0}, {0, 0}, {300, 50}, {0, 600})
                     .gameObject()
                     .AddComponent<Text>();
        tabs->tabTitle = title;
        tabs->tabTitleFormat = "- {0} -";
        // Subscribed before the first frames run, so focus events raised while the view starts up
        // are recorded too.
        tabs->OnFocusedPanel.Subscribe(view.gameObject().id(), [this](int i) { focused.push_back(i); });
        eng().RunFrames(2);
    }
    /// A finger put down at x, moved by `steps` (pixels each, one frame each) and lifted.
    void Drag(float x, std::vector<float> steps) {
        Frame({T(1, TouchPhase::Began, {x, 250})});
        // This move goes left even when the steps go right: from 300 with 25 steps of 4, the
        // finger goes to 288 first and is lifted at 388.
        x -= 12;  // past the drag threshold: the drag begins here
        Frame({T(1, TouchPhase::Moved, {x, 250})});
        for (float s : steps) {
            // With one step per frame the step size is the speed: 25 steps of 4 and one step of
            // 100 cover the same distance, but only the second is a flick.
            x += s;
            Frame({T(1, TouchPhase::Moved, {x, 250})});
        }
        Frame({T(1, TouchPhase::Ended, {x, 250})});
    }
    void Settle() { eng().RunFrames(120); }

    ScrollRect* scroll = nullptr;
    CustomTabView* tabs = nullptr;
    Text* title = nullptr;
    std::vector<CustomTabViewItem*> items;
    std::vector<int> focused;
};

TEST_F(TabViewTest, OpensOnTheFirstOfTheHighestPriorityPanelsAndShowsItsTitle) {
    Build({TabPriority::NORMAL, TabPriority::HIGH, TabPriority::HIGH});
    EXPECT_EQ(tabs->activeViewIndex(), 0);  // laid out on the active panel
    tabs->OnWindowShown();
    Settle();
    // Panels 1 and 2 tie at HIGH, and the lower index wins.
    EXPECT_EQ(tabs->activeViewIndex(), 1);
    // The position is index / (count - 1), here 1 / 2.
    EXPECT_NEAR(tabs->normalisedScrollPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(title->text(), "- Page 1 -");
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back(), 1);
}

TEST_F(TabViewTest, ADragPastItsShareSnapsToTheNeighbourAndShortOfItSnapsBack) {
    struct Case {
        float pixels;  // how far the content is dragged to the left
        int expected;
    };
    for (const Case c : {Case{160, 1}, Case{100, 0}}) {
        SCOPED_TRACE(c.pixels);
        Build({TabPriority::LOWEST, TabPriority::LOWEST, TabPriority::LOWEST});
        // 160 / 4 gives 40 steps and 100 / 4 gives 25, slow enough that the distance decides and
        // not the speed.
        std::vector<float> steps(static_cast<std::size_t>(c.pixels / 4), -4.0f);
        Drag(900, steps);
        Settle();
        EXPECT_EQ(tabs->activeViewIndex(), c.expected);
        EXPECT_EQ(tabs->currentTabIndex(), c.expected);
        EXPECT_FALSE(tabs->snapping());
        EXPECT_NEAR(tabs->normalisedScrollPosition(), tabs->GetScrollPositionForIndex(c.expected), 2e-3f);
        EXPECT_EQ(focused.back(), c.expected);
        // Immediate, so the old view is gone before the next pass builds another on the same
        // canvas. The lists are cleared because they hold pointers to destroyed panels and focus
        // events of the finished case.
        engine::DestroyImmediate(&tabs->gameObject());
        items.clear();
        focused.clear();
    }
}

TEST_F(TabViewTest, AFastFlickMovesOnePanelAndNeverPastTheLast) {
    Build({TabPriority::LOWEST, TabPriority::LOWEST, TabPriority::LOWEST});
    Drag(900, {-100});  // 10 % of the way, but at 1000 units per second
    Settle();
    EXPECT_EQ(tabs->activeViewIndex(), 1);
    Drag(900, {-100});
    Settle();
    EXPECT_EQ(tabs->activeViewIndex(), 2);
    Drag(900, {-100});  // pulled past the end: back to rest on the last panel
    Settle();
    EXPECT_EQ(tabs->activeViewIndex(), 2);
    EXPECT_NEAR(tabs->normalisedScrollPosition(), 1.0f, 2e-3f);
    // A slow drag of the same length snaps back.
    Drag(300, std::vector<float>(25, 4.0f));
    Settle();
    EXPECT_EQ(tabs->activeViewIndex(), 2);
}

TEST_F(TabViewTest, PanelMovedIsRaisedWhileMovingAndNeverAtRest) {
    Build({TabPriority::LOWEST, TabPriority::LOWEST});
    int moved = 0;
    tabs->OnPanelMoved.Subscribe(tabs->gameObject().id(), [&] { ++moved; });
    eng().RunFrames(10);
    EXPECT_EQ(moved, 0);
    tabs->ScrollToPanel(1);
    eng().RunFrames(5);
    // One event for each frame of movement; if the scroll arrived within these five frames, the
    // count would fall short.
    EXPECT_EQ(moved, 5);
}

TEST_F(TabViewTest, ADestroyedPanelMakesTheViewCollectItsPanelsAgain) {
    Build({TabPriority::LOWEST, TabPriority::LOWEST, TabPriority::LOWEST});
    tabs->SnapToItem(2);
    // No frame runs after the snap, so SnapToItem has to change the index at once.
    ASSERT_EQ(tabs->activeViewIndex(), 2);
    engine::Destroy(&items[2]->gameObject());
    eng().RunFrames(3);
    EXPECT_EQ(tabs->screens(), 2);
    // Index 2 is out of range for two panels, so the focus falls to 1, the last one left.
    EXPECT_EQ(tabs->activeViewIndex(), 1);
}

TEST_F(TabViewTest, OnePanelSitsAtTheStartAndNoPanelsFocusMinusOne) {
    Build({TabPriority::NORMAL});
    // With one panel the divisor count - 1 is zero, so this case needs an answer of its own: the
    // start.
    EXPECT_EQ(tabs->GetScrollPositionForIndex(0), 0.0f);
    EXPECT_EQ(tabs->activeViewIndex(), 0);
    EXPECT_FALSE(std::isnan(tabs->GetScrollPositionForIndex(0.5f)));
    engine::DestroyImmediate(&items[0]->gameObject());
    // The view needs frames to notice the loss. From here on items[0] points to a destroyed panel
    // and must not be read.
    eng().RunFrames(2);
    EXPECT_EQ(tabs->screens(), 0);
    EXPECT_EQ(tabs->activeViewIndex(), -1);
    EXPECT_EQ(focused.back(), -1);
    EXPECT_EQ(tabs->GetScrollPositionForIndex(0), 0.5f);
}

TEST_F(TabViewTest, NextTabButtonOnTheLastPanelAimsPastTheEnd) {
    Build({TabPriority::LOWEST, TabPriority::LOWEST, TabPriority::HIGH});
    auto& goTo = items[2]->gameObject().AddComponent<sy::CustomTabButtonGotoTab>();
    goTo.tabView = tabs;
    goTo.myPanel = items[2];
    goTo.OnClick();
    EXPECT_TRUE(tabs->snapping());
    // The panel after index 2 would be 3, and 3 / (3 - 1) = 1.5, beyond the end at 1. No frame
    // runs after the click, so this is the target as the button set it.
    EXPECT_NEAR(tabs->targetScrollPos(), 1.5f, 1e-6f);
}

}  // namespace

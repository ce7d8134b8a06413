// The dropdown, headless: opened, picked and closed by injected touches through the real event system.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/dropdown_item.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/text/text.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The mean of two opposite corners is the middle, whatever the pivot. World positions are used as
// touch points here.
Vector2 Centre(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return Vector2((c[0] + c[2]) * 0.5f);
}

// Sets up a dropdown with three options and records each reported value in changes. The value
// starts at 0, so the caption reads "Zero" before a test does anything.
class UiDropdownTest : public ui_test::UiEventTest {
  protected:
    void SetUp() override {
        UiEventTest::SetUp();
        dropdown = &DefaultControls::CreateDropdown(canvasObject->transform());
        dropdown->AddOptions(std::vector<std::string>{"Zero", "One", "Two"});
        dropdown->onValueChanged.Subscribe(canvasObject->id(), [this](int v) { changes.push_back(v); });
        // The dropdown's rectangle has to be laid out before a test reads its corners to aim a
        // tap.
        Update();
        eng().RunFrames(1);
    }
    // Press and release take a frame each. When it returns, the list has opened or begun to close,
    // but a closing list still needs time to fade.
    void Tap(Vector2 at) {
        Input::InjectTouch(engine::Touch{0, at, Vector2(0.0f), TouchPhase::Began, 1});
        eng().RunFrames(1);
        Input::InjectTouch(engine::Touch{0, at, Vector2(0.0f), TouchPhase::Ended, 1});
        eng().RunFrames(1);
    }
    RectTransform& DropdownRect() { return RectTransform::Of(dropdown->gameObject()); }
    /// Live rows, open or fading out (the inactive template's row is not counted).
    int LiveRows() {
        int n = 0;
        // The search covers the whole world and not just this dropdown, so rows that a closed list
        // left behind would be counted too.
        for (DropdownItem* item : World::Current()->FindObjectsOfType<DropdownItem>())
            n += item ? 1 : 0;
        return n;
    }

    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(UiDropdownTest, TapOpensTheListAndPickingARowSetsTheValueAndCloses) {
    EXPECT_EQ(dropdown->captionText->text(), "Zero");
    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    // These pointers belong to the open list. They are good until it has closed and faded, so a
    // list opened later has to be asked for its rows again.
    const auto rows = dropdown->items();
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->text->text(), dropdown->options()[i].text);
        // The row of the current value, 0, is the one shown as chosen.
        EXPECT_EQ(rows[i]->toggle->isOn(), i == 0) << i;
    }
    // Rows run downwards from the top of the list, one row height apart, below the dropdown.
    const float dropdownBottom = DropdownRect().GetWorldCorners()[0].y;
    EXPECT_LT(Centre(*rows[0]->rectTransform).y, dropdownBottom);
    EXPECT_NEAR(Centre(*rows[0]->rectTransform).y - Centre(*rows[1]->rectTransform).y, 20.0f, 0.01f);
    EXPECT_NEAR(Centre(*rows[1]->rectTransform).y - Centre(*rows[2]->rectTransform).y, 20.0f, 0.01f);

    Tap(Centre(*rows[2]->rectTransform));
    EXPECT_EQ(dropdown->value(), 2);
    // The list comparison also proves that picking a row reports once.
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText->text(), "Two");
    EXPECT_FALSE(dropdown->IsExpanded());
    // The list counts as closed at once, but its rows live on while it fades. Half a second is
    // enough for them to go.
    eng().RunSeconds(0.5);
    EXPECT_EQ(LiveRows(), 0);
}

TEST_F(UiDropdownTest, PickingTheChosenRowOrTappingOutsideChangesNothing) {
    // The value is set silently, so changes is still empty and any entry found later comes from a
    // tap.
    dropdown->SetValueWithoutNotify(1);
    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Row 1 is already the value: the tap closes the list, yet there is no change to report.
    Tap(Centre(*dropdown->items()[1]->rectTransform));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());

    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(Vector2(50, 50));  // on the blocker, not on the list
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_TRUE(changes.empty());
    eng().RunSeconds(0.5);
    EXPECT_EQ(LiveRows(), 0);
}

TEST_F(UiDropdownTest, ValueIsClampedAndReportedOnlyWhenItChanges) {
    // Each case starts from the value the one before left, beginning at 0. Setting 7 is clamped to
    // the last index, 2, which is already the value, so nothing is raised; -3 is clamped to 0 and
    // does raise.
    struct Case {
        int set;
        int expect;
        bool raised;
    } cases[] = {{2, 2, true}, {2, 2, false}, {7, 2, false}, {-3, 0, true}, {1, 1, true}};
    for (const Case& c : cases) {
        changes.clear();
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.expect) << c.set;
        EXPECT_EQ(changes.size(), c.raised ? 1u : 0u) << c.set;
        EXPECT_EQ(dropdown->captionText->text(), dropdown->options()[c.expect].text);
    }
    changes.clear();
    dropdown->SetValueWithoutNotify(0);
    EXPECT_TRUE(changes.empty());
    // With no options left there is nothing to name, so the caption becomes empty and does not
    // keep the old text.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->text(), "");
}

TEST_F(UiDropdownTest, ListShrinksToItsRowsAndOpensUpwardsNearTheBottom) {
    // Anchored to the bottom edge of the canvas and 40 above it, the dropdown has too little room
    // below for a list 68 high, so the list has to open upwards.
    DropdownRect().SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    DropdownRect().SetAnchoredPosition(Vector2(0, 40));
    Update();
    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto rows = dropdown->items();
    ASSERT_EQ(rows.size(), 3u);
    const float dropdownTop = DropdownRect().GetWorldCorners()[1].y;
    for (DropdownItem* row : rows)
        EXPECT_GT(Centre(*row->rectTransform).y, dropdownTop);
    // Three rows of 20 in a content of 8 more than that: the 150-high template shrank to 68.
    const RectTransform& list = *rows[0]->rectTransform->parentRect()->parentRect()->parentRect();
    EXPECT_NEAR(list.rect().height, 68.0f, 0.01f);
    Tap(Centre(*rows[1]->rectTransform));
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(UiDropdownTest, ALongListScrollsWithItsBarAndAShortOneHasNone) {
    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    auto barOf = [](const DropdownItem& row) {
        const RectTransform& list = *row.rectTransform->parentRect()->parentRect()->parentRect();
        // The argument makes the search include inactive objects. A short list has its bar
        // switched off, and without this the bar would not be found at all.
        return list.gameObject().GetComponentInChildren<Scrollbar>(true);
    };
    Scrollbar* bar = barOf(*dropdown->items()[0]);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "three rows fit";
    dropdown->Hide();
    // Gives the closing list time to fade before the options are replaced and a new one opens.
    eng().RunFrames(30);

    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i)
        many.push_back("Row " + std::to_string(i));
    // AddOptions appends, so the three old options have to be cleared or there would be 23 rows.
    dropdown->ClearOptions();
    dropdown->AddOptions(many);
    Tap(Centre(DropdownRect()));
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto rows = dropdown->items();
    ASSERT_EQ(rows.size(), 20u);
    bar = barOf(*rows[0]);
    ASSERT_NE(bar, nullptr);
    eng().RunFrames(1);
    EXPECT_TRUE(bar->gameObject().activeInHierarchy());
    // Twenty rows of 20 plus 8 make a content of 408, while the list is at most 150 high, so the
    // bar's size is about 0.37.
    EXPECT_LT(bar->size(), 0.5f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-3f) << "opens at the top";
    const RectTransform& viewport = *rows[0]->rectTransform->parentRect()->parentRect();
    const auto shown = viewport.GetWorldCorners();
    // A row counts as inside when its centre is between the viewport's lower and upper edges. One
    // that is cut off at an edge can still pass.
    const auto inside = [&](const DropdownItem* row) {
        const float y = Centre(*row->rectTransform).y;
        return y > shown[0].y && y < shown[1].y;
    };
    EXPECT_TRUE(inside(rows.front()));
    EXPECT_FALSE(inside(rows.back()));
    // The viewport leaves room for the bar.
    EXPECT_LT(shown[2].x, RectTransform::Of(bar->gameObject()).GetWorldCorners()[0].x + 4.0f);

    // Value 0 is the bottom, so the first and last rows trade places: the last is in view and the
    // first has scrolled out above.
    bar->SetValue(0.0f);
    eng().RunFrames(1);
    EXPECT_FALSE(inside(rows.front()));
    EXPECT_TRUE(inside(rows.back()));
}

}  // namespace

// The canvas redoes layout and batches only when something they depend on changed, and a turned world
// canvas keeps its batches in hierarchy order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/drawing/draw_batcher.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/view/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

/// A list of three rows in a vertical group, a label in the first, and a panel beside the list.
class UiDirtyMarksTest : public ui_test::UiTest {
  public:
    // Builds the scene and runs one frame, which uses up the marks left by the building. Without
    // it the first frame of a test would count work that the test did not cause.
    void SetUp() override {
        UiTest::SetUp();
        list = &Element(*canvasObject, "list", {0, 1}, {0, 1}, {300, 400}, {0, 0}, {0, 1});
        group = &list->gameObject().AddComponent<VerticalLayoutGroup>();
        // Without this the rows would share out the list's 400 units of height. Now each keeps its
        // preferred 40, which the distances between row tops rely on.
        group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) {
            RectTransform& row =
                Element(list->gameObject(), "row" + std::to_string(i), {0, 1}, {0, 1}, {50, 50});
            rows.push_back(&row.gameObject().AddComponent<LayoutElement>());
            rows.back()->preferredH = 40;
            row.gameObject().AddComponent<ui::Image>();
        }
        label = &Element(rows[0]->gameObject(), "label", {0, 0}, {1, 1}, {0, 0})
                     .gameObject()
                     .AddComponent<Text>();
        label->SetText("first");
        panel = &Element(*canvasObject, "panel", {1, 0}, {1, 0}, {100, 100}, {-60, 60})
                     .gameObject()
                     .AddComponent<ui::Image>();
        Frame();
    }
    /// One frame of the canvas: layout when dirty, then batches.
    void Frame() {
        // Update comes first because batches are built from laid-out rectangles. In the other
        // order a change of size would be drawn a frame late.
        Update();
        canvas->BuildBatches();
    }
    float RowTop(int i) const {
        // Corner 1 is the top-left one. Rows run downwards, so the top of row 0 minus the top of
        // row 1 is row 0's height plus the group's spacing, here 0.
        return rows[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->GetWorldCorners()[1].y;
    }

    RectTransform* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<LayoutElement*> rows;
    Text* label = nullptr;
    ui::Image* panel = nullptr;
};

TEST_F(UiDirtyMarksTest, UnchangedFramesRedoNothing) {
    // The counters only grow, so tests compare them with a value taken beforehand and not with
    // fixed totals.
    const auto passes = canvas->layoutPassCount();
    const auto builds = canvas->batchRebuildCount();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(canvas->layoutPassCount(), passes);
    EXPECT_EQ(canvas->batchRebuildCount(), builds);
    // Rows, label and panel share one batch as long as none is given a material of its own.
    EXPECT_EQ(canvas->batchCount(), 1);
}

// One kind of change and the work it should cause. The function receives the fixture itself, which
// is why the fixture's members are public.
struct Change {
    const char* what;
    std::function<void(UiDirtyMarksTest&)> apply;
    bool relayouts;
    bool redraws;
};

TEST_F(UiDirtyMarksTest, EachChangeRedoesWhatItTouchesOnce) {
    // The changes pile up on one scene and are not undone, so a new entry has to differ from the
    // state the earlier ones left, or there would be nothing to notice.
    const std::vector<Change> changes = {
        {"a layout element's plain field", [](auto& t) { t.rows[1]->preferredH = 70; }, true, true},
        {"a group's plain field", [](auto& t) { t.group->spacing = 6; }, true, true},
        {"a text", [](auto& t) { t.label->SetText("changed"); }, true, true},
        {"a size",
         [](auto& t) {
             t.list->SetSizeDelta({320, 400});
         },
         true, true},
        {"a new row",
         [](auto& t) {
             // The row gets no image here, yet a redraw is expected: a change in the hierarchy
             // counts by itself.
             Element(t.list->gameObject(), "row3", {0, 1}, {0, 1}, {50, 50});
         },
         true, true},
        {"a row switched off", [](auto& t) { t.rows[2]->gameObject().SetActive(false); }, true, true},
        {"a colour", [](auto& t) { t.panel->SetColor(Color(1, 0, 0, 1)); }, false, true},
        {"a tint", [](auto& t) { t.panel->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }, false, true},
        {"a scale set on the Transform", [](auto& t) { t.panel->transform().localScale = Vector3(2, 2, 1); },
         false, true},
        {"a move of the list",
         [](auto& t) {
             t.list->SetAnchoredPosition({0, -30});
         },
         false, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const auto passes = canvas->layoutPassCount();
        const auto builds = canvas->batchRebuildCount();
        c.apply(*this);
        // The first frame should do the work and the next two nothing, so the differences come out
        // as exactly 1. A mark that was never cleared would give 3.
        Frame();
        Frame();
        Frame();
        EXPECT_EQ(canvas->layoutPassCount() - passes, c.relayouts ? 1u : 0u);
        EXPECT_EQ(canvas->batchRebuildCount() - builds, c.redraws ? 1u : 0u);
    }
}

TEST_F(UiDirtyMarksTest, APlainFieldChangeReachesTheLayout) {
    EXPECT_NEAR(RowTop(0) - RowTop(1), 40.0f, 1e-3f);
    rows[0]->preferredH = 90;
    Frame();
    EXPECT_NEAR(RowTop(0) - RowTop(1), 90.0f, 1e-3f);
}

TEST_F(UiDirtyMarksTest, AGraphicMovingWhollyOutsideItsClipDoesNotRedraw) {
    list->gameObject().AddComponent<RectMask>();
    RectTransform& far = Element(list->gameObject(), "far", {0, 1}, {0, 1}, {10, 10});
    // The group skips this element. Otherwise it would put it in line with the rows and the
    // positions set below would not hold.
    far.gameObject().AddComponent<LayoutElement>().ignore = true;
    far.gameObject().AddComponent<ui::Image>();
    far.SetAnchoredPosition({1000, 1000});
    Frame();
    const auto builds = canvas->batchRebuildCount();
    // The list is 300 by 400, so an element at 1000 and then at 1200 is outside the mask both
    // times and the picture stays the same.
    far.SetAnchoredPosition({1200, 1000});
    Frame();
    EXPECT_EQ(canvas->batchRebuildCount(), builds);
    // Now it lies 20 right of and 20 below the list's top-left corner, inside the mask, so exactly
    // one rebuild is due.
    far.SetAnchoredPosition({20, -20});
    Frame();
    EXPECT_EQ(canvas->batchRebuildCount(), builds + 1);
}

TEST_F(UiDirtyMarksTest, ATurnedWorldCanvasDrawsItsBatchesInHierarchyOrder) {
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->transform().localPosition = Vector3(0, 0, 10);
    // One canvas unit becomes a hundredth of a world unit, so the list's 300 units are 3 wide in
    // front of the camera.
    canvas->transform().localScale = Vector3(0.01f);
    // Turned so that the panel (drawn last, on top) lies farther from the camera than the list.
    canvas->transform().localRotation = Euler(Vector3(0, 70, 0));
    // Two separate materials keep the graphics from merging, which gives two batches whose order
    // can be told by material pointer.
    auto under = std::make_shared<Material>("UI/Default");
    auto over = std::make_shared<Material>("UI/Default");
    for (LayoutElement* row : rows)
        row->GetComponent<ui::Image>()->SetMaterial(under);
    label->SetMaterial(under);
    panel->SetMaterial(over);
    Frame();
    ASSERT_EQ(canvas->batchCount(), 2);

    CameraParams camera;
    // The camera stands 20 units in front of the canvas. Sorting by distance from here would draw
    // the farther panel first; the list's material has to come first instead, so that the panel
    // stays on top.
    camera.position = Vector3(0, 0, -10);
    camera.targetSize = {640, 480};
    camera.farClipPlane = 5000;
    DrawList drawList;
    canvas->AddBatches(drawList);
    DrawBatcher batcher;
    batcher.Build(camera, drawList);
    ASSERT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(batcher.batches()[0].material, under.get());
    EXPECT_EQ(batcher.batches()[1].material, over.get());
}

}  // namespace

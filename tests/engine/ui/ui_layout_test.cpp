// Rect transforms, the canvas scaler and the layout pass, headless.
#include <gtest/gtest.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

// Checks rectangle arithmetic without drawing anything: the tests build small hierarchies under
// the fixture's canvas and compare the resulting edges with sums worked out by hand. Update() runs
// before a world rectangle is read, and again after SetScreen() so that the canvas takes the new
// size. Tests of layout groups and content fitters then call
// LayoutRebuilder::ForceRebuildLayoutImmediate() on the root they read, while the aspect fitter is
// driven through its own Fit(). World expectations are in screen pixels with y growing upwards
// from the bottom-left corner.
class UiLayoutTest : public ui_test::UiTest {};

// Compares two opposite corners, 0 as the minimum and 2 as the maximum, which fixes an unrotated
// rectangle completely. A rotated one could pass here with its other two corners elsewhere.
void ExpectRect(const RectTransform& rt, Rect worldWant) {
    const auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, worldWant.xMin(), 1e-3f) << rt.gameObject().name;
    EXPECT_NEAR(c[0].y, worldWant.yMin(), 1e-3f) << rt.gameObject().name;
    EXPECT_NEAR(c[2].x, worldWant.xMax(), 1e-3f) << rt.gameObject().name;
    EXPECT_NEAR(c[2].y, worldWant.yMax(), 1e-3f) << rt.gameObject().name;
}

TEST_F(UiLayoutTest, OverlayCanvasCoversTheScreenInPixels) {
    Update();
    ExpectRect(canvas->rectTransform(), Rect{0, 0, 1280, 720});
    // Anchor and pivot are both the parent's top-right corner, so the offset of -10 puts the right
    // edge at 1270 and the top at 710. Taking off 100 x 50 gives the minimum (1170, 660).
    RectTransform& topRight =
        Element(*canvasObject, "topRight", {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1, 1});
    ExpectRect(topRight, Rect{1170, 660, 100, 50});
    // With split anchors the size is relative to the anchored area: 1280 x 360 less 20 on both
    // axes is 1260 x 340, and the centred pivot leaves 10 on every side.
    RectTransform& stretch = Element(*canvasObject, "stretch", {0, 0}, {1, 0.5f}, {-20, -20});
    ExpectRect(stretch, Rect{10, 10, 1260, 340});
    EXPECT_EQ(stretch.offsetMin(), Vector2(10, 10));
    EXPECT_EQ(stretch.offsetMax(), Vector2(-10, -10));
}

TEST_F(UiLayoutTest, OffsetsAndEdgeInsetsMoveTheRightCorners) {
    Update();
    RectTransform& rt = Element(*canvasObject, "e", {0, 0}, {1, 1}, {0, 0});
    // The two offsets move opposite corners independently: the width becomes 1280 - 20 - 40 = 1220
    // and the height 720 - 30 - 50 = 640.
    rt.SetOffsetMin({20, 30});
    rt.SetOffsetMax({-40, -50});
    ExpectRect(rt, Rect{20, 30, 1220, 640});
    // An inset rewrites one axis only. After the Top call x and width must still be 20 and 1220,
    // and after the Left call y and height must still be 605 and 100.
    rt.SetInsetAndSizeFromParentEdge(Edge::Top, 15, 100);
    ExpectRect(rt, Rect{20, 720 - 15 - 100, 1220, 100});
    rt.SetInsetAndSizeFromParentEdge(Edge::Left, 5, 60);
    ExpectRect(rt, Rect{5, 605, 60, 100});
}

TEST_F(UiLayoutTest, ChildrenFollowWhenTheParentResizes) {
    Update();
    RectTransform& panel = Element(*canvasObject, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& corner = Element(panel.gameObject(), "corner", {0, 0}, {0, 0}, {10, 10}, {0, 0}, {0, 0});
    ExpectRect(corner, Rect{440, 260, 10, 10});
    // The panel is centred on (640, 360), so halving its size moves its lower-left corner from
    // (440, 260) to (540, 310). No Update() comes between, so the child's corners must follow the
    // parent as soon as they are read.
    panel.SetSizeDelta({200, 100});
    ExpectRect(corner, Rect{540, 310, 10, 10});
}

TEST_F(UiLayoutTest, LocalAndScreenConversionsAgree) {
    Update();
    RectTransform& rt = Element(*canvasObject, "e", {0, 0}, {0, 0}, {200, 100}, {300, 200}, {0, 0});
    Vector2 local;
    // Local coordinates are measured from the pivot, here the lower-left corner at (300, 200), so
    // (350, 260) becomes (50, 60).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {350, 260}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 60, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {301, 201}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {299, 201}, nullptr));
}

struct ScalerCase {
    Vector2 screen;
    float match;
    float want;
};

// Blending the logarithms means 2560 x 720 at match 0.5 gives 2^(0.5 * 1 + 0.5 * 0) = 1.41421,
// where a plain average of the ratios 2 and 1 would give 1.5.
TEST_F(UiLayoutTest, ScalerMatchesWidthOrHeightInLogSpace) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    const ScalerCase cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{2560, 720}, 0.0f, 2.0f},
        {{2560, 720}, 1.0f, 1.0f},
        {{2560, 720}, 0.5f, 1.41421f},
        // An upright phone compares with 720 x 1280.
        {{1080, 1920}, 0.5f, 1.5f},
        {{720, 1280}, 1.0f, 1.0f},
    };
    // ScaleFor() takes the screen as an argument, so the table needs neither SetScreen() nor
    // Update(); the steps after the loop check that the canvas really applies the scale.
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.want, 1e-3f) << c.screen.x << "x" << c.screen.y;
    }
    SetScreen(2560, 1440);
    Update();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    // The canvas's own size is in reference units, 2560 / 2 = 1280, while its world corners remain
    // in pixels.
    EXPECT_NEAR(canvas->rectTransform().size().x, 1280.0f, 1e-3f);
    ExpectRect(canvas->rectTransform(), Rect{0, 0, 2560, 1440});
}

TEST_F(UiLayoutTest, AnchoredElementsStayAtTheirAnchorsOnAnyAspect) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 1.0f;  // height decides: wider screens show more at the sides
    RectTransform& topLeft = Element(*canvasObject, "tl", {0, 1}, {0, 1}, {100, 40}, {20, -20}, {0, 1});
    RectTransform& bottomRight = Element(*canvasObject, "br", {1, 0}, {1, 0}, {100, 40}, {-20, 20}, {1, 0});
    // The height stays at 720, so the scale stays 1 and the offsets can be read as pixels. Only
    // the right-anchored element depends on the width: its left edge is the width less 20 of
    // margin and 100 of its own.
    for (Vector2 screen : {Vector2(1280, 720), Vector2(960, 720), Vector2(1680, 720)}) {
        SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Update();
        ExpectRect(topLeft, Rect{20, 720 - 20 - 40, 100, 40});
        ExpectRect(bottomRight, Rect{screen.x - 120, 20, 100, 40});
    }
}

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenAndFitterGrowsTheContent) {
    Update();
    // The zero height is for the fitter to replace. With the pivot on the top edge the content
    // grows downwards, so its top stays at 720 and the rows can be measured from there.
    RectTransform& content = Element(*canvasObject, "content", {0, 1}, {0, 1}, {300, 0}, {0, 0}, {0, 1});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = RectOffset{10, 10, 5, 5};
    group.spacing = 4;
    group.childForceExpandHeight = false;
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row =
            Element(content.gameObject(), "row" + std::to_string(i), {0, 1}, {0, 1}, {50, 50});
        auto& le = row.gameObject().AddComponent<LayoutElement>();
        // Different heights of 30, 40 and 50 make a wrong order or a wrong running offset show up
        // in the rows' positions.
        le.preferredH = 30.0f + 10.0f * i;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_NEAR(content.size().y, 5 + 30 + 4 + 40 + 4 + 50 + 5, 1e-3f);
    ExpectRect(*content.GetChild(0), Rect{10, 720 - 5 - 30, 280, 30});
    ExpectRect(*content.GetChild(1), Rect{10, 720 - 5 - 30 - 4 - 40, 280, 40});
    ExpectRect(*content.GetChild(2), Rect{10, 720 - 133, 280, 50});
}

TEST_F(UiLayoutTest, HorizontalGroupSharesSpareRoomByFlexibility) {
    Update();
    RectTransform& bar = Element(*canvasObject, "bar", {0, 0}, {0, 0}, {400, 50}, {0, 0}, {0, 0});
    auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Forced expansion would give the cell of flexibility 0 a share of the spare width as well,
    // and it could not stay at 40.
    group.childForceExpandWidth = false;
    const float flex[] = {0.0f, 1.0f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        RectTransform& cell = Element(bar.gameObject(), "c" + std::to_string(i), {0, 1}, {0, 1}, {10, 10});
        auto& le = cell.gameObject().AddComponent<LayoutElement>();
        le.preferredW = 40;
        le.flexibleW = flex[i];
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // 400 - 120 preferred = 280 spare, shared 1:3 by the flexible cells.
    EXPECT_NEAR(bar.GetChild(0)->size().x, 40, 1e-3f);
    // The shares come on top of the preferred width: 40 + 280 / 4 = 110 and 40 + 280 * 3 / 4 =
    // 250. The last cell therefore starts at 40 + 110 = 150.
    EXPECT_NEAR(bar.GetChild(1)->size().x, 110, 1e-3f);
    EXPECT_NEAR(bar.GetChild(2)->size().x, 250, 1e-3f);
    ExpectRect(*bar.GetChild(2), Rect{150, 0, 250, 50});
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheChosenCorner) {
    Update();
    RectTransform& grid = Element(*canvasObject, "grid", {0, 0}, {0, 0}, {230, 300}, {0, 0}, {0, 0});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    for (int i = 0; i < 5; ++i)
        Element(grid.gameObject(), "cell" + std::to_string(i), {0, 1}, {0, 1}, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Two columns fit in 230; the fifth cell starts the third row.
    ExpectRect(*grid.GetChild(0), Rect{0, 250, 100, 50});
    ExpectRect(*grid.GetChild(1), Rect{110, 250, 100, 50});
    // Rows step down by 50 + 10, so the third one lies at 250 - 2 * 60 = 130.
    ExpectRect(*grid.GetChild(4), Rect{0, 130, 100, 50});
    // Only the filling order is mirrored. The block of two columns, 210 wide, stays at the left of
    // the 230, so the first cell lands at x = 110 and not at 130.
    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ExpectRect(*grid.GetChild(0), Rect{110, 250, 100, 50});
}

TEST_F(UiLayoutTest, InactiveAndIgnoringChildrenAreLeftOut) {
    Update();
    RectTransform& bar = Element(*canvasObject, "bar", {0, 0}, {0, 0}, {300, 50}, {0, 0}, {0, 0});
    bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    Element(bar.gameObject(), "a", {0, 1}, {0, 1}, {10, 10});
    RectTransform& hidden = Element(bar.gameObject(), "hidden", {0, 1}, {0, 1}, {10, 10});
    hidden.gameObject().SetActive(false);
    RectTransform& free = Element(bar.gameObject(), "free", {0, 0}, {0, 0}, {10, 10}, {5, 5}, {0, 0});
    free.gameObject().AddComponent<LayoutElement>().ignore = true;
    Element(bar.gameObject(), "b", {0, 1}, {0, 1}, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // GetChild() still counts the hidden and the ignoring child, so "b" is index 3. The two that
    // take part split 300 evenly, although neither has a LayoutElement.
    EXPECT_NEAR(bar.GetChild(0)->size().x, 150, 1e-3f);
    EXPECT_NEAR(bar.GetChild(3)->size().x, 150, 1e-3f);
    ExpectRect(free, Rect{5, 5, 10, 10});
}

TEST_F(UiLayoutTest, AspectRatioFitterKeepsTheRatio) {
    Update();
    RectTransform& box = Element(*canvasObject, "box", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 10});
    auto& fit = box.gameObject().AddComponent<AspectRatioFitter>();
    fit.aspectRatio = 2.0f;
    // The width of 200 is kept and the height of 10 is overwritten with 200 / 2 = 100.
    fit.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    fit.Fit();
    EXPECT_NEAR(box.size().y, 100, 1e-3f);
    fit.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fit.Fit();
    // 1280 x 720 parent: a 2:1 box fitting inside is 1280 x 640.
    EXPECT_NEAR(box.size().x, 1280, 1e-3f);
    EXPECT_NEAR(box.size().y, 640, 1e-3f);
    fit.aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    fit.Fit();
    // Covering the parent needs the full height of 720, and the 2:1 ratio then makes the width
    // 1440, wider than the parent's 1280.
    EXPECT_NEAR(box.size().x, 1440, 1e-3f);
    EXPECT_NEAR(box.size().y, 720, 1e-3f);
}

TEST_F(UiLayoutTest, ImageReportsItsSpriteSizeToLayout) {
    Update();
    RectTransform& rt = Element(*canvasObject, "img", {0, 0}, {0, 0}, {1, 1});
    auto& img = rt.gameObject().AddComponent<ui::Image>();
    auto& fitter = rt.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    img.SetSprite(UiSprites::Get("panel"));
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_NEAR(rt.size().x, 64, 1e-3f);
    img.SetType(ui::Image::Type::Sliced);
    // Only the horizontal fit changes, so the width must drop from the sprite's 64 to the smaller
    // minimum that a sliced image reports.
    fitter.horizontalFit = ContentSizeFitter::FitMode::MinSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_NEAR(rt.size().x, 40, 1e-3f);
}

}  // namespace

// Aspect-ratio and size adapters: the round's borders at 4:3, 16:9 and 21:9, flipping a layout at its
// threshold, layout preferences, text fitting and mesh fitting.
#include <gtest/gtest.h>

#include "core/device/screen_manager.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/view/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/adapters/fit_to_text_size.h"
#include "ui/adapters/flip_layout_group_for_aspect_ratio.h"
#include "ui/adapters/scale_layout_for_aspect_ratio.h"
#include "ui/adapters/scale_mesh_to_fit_parent_bounds.h"
#include "ui/adapters/ui_border_gameplay.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// Drives the adapters through screen sizes, aspect ratios, text and meshes, and reads the results
// back from the rect transforms, layout components, camera and object scale. The fixture adds a
// ScreenManager, through which a Resize reaches the adapters in the frame that follows. The layout
// preference and mesh tests call their adapter directly and need neither a resize nor a frame.
class AspectAdaptersTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject::Create("ScreenManager").AddComponent<sy::ScreenManager>();
    }
    /// Resizes the screen and lets the screen manager report it.
    void Resize(int w, int h) {
        SetScreen(w, h);
        eng().RunFrames(1);
    }
};

TEST_F(AspectAdaptersTest, RoundBordersAt4By3And16By9And21By9) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.0f;  // fit the width: the canvas is always 1280 wide
    engine::GameObject& camObject = engine::GameObject::Create("GameCamera");
    auto& camera = camObject.AddComponent<engine::Camera>();
    // Anchors stretched along one canvas edge with a zero size delta give a border without
    // thickness, so the size delta read later is the thickness itself in canvas units.
    const auto border = [&](const char* name, Vector2 amin, Vector2 amax) {
        return &ui_test::Element(*canvasObject, name, amin, amax, {0, 0})
                    .gameObject()
                    .AddComponent<engine::ui::Image>();
    };
    engine::GameObject& host = engine::GameObject::Create("Borders", &canvasObject->transform());
    auto& borders = host.AddComponent<sy::UIBorderGameplay>();
    borders.leftBorder = border("left", {0, 0}, {0, 1});
    borders.rightBorder = border("right", {1, 0}, {1, 1});
    borders.topBorder = border("top", {0, 1}, {1, 1});
    borders.bottomBorder = border("bottom", {0, 0}, {1, 0});
    borders.canvasScalar = &scaler;
    borders.gameCamera = &camera;

    struct Case {
        const char* name;
        int w, h;
        float side, bar;  // border sizes in canvas units
        engine::Rect viewport;
        float cameraAspect;  // 0: the screen's own
    };
    // The share of the width beyond the widest allowed aspect: 2520 / 1080 is 2.3333, so 1 -
    // 2.1667 / 2.3333 is 0.0714. Split over two sides of a 1280 wide canvas, that is about 45.7
    // each.
    const float a21 = 1.0f - 2.1666667f / (2520.0f / 1080.0f);
    // An upright 768 by 1024 screen has aspect 0.75, below the narrowest allowed 1.3333, so height
    // is cut instead. The canvas is 1024 * 1280 / 768 = 1706.7 high, which makes each bar 0.4375 *
    // 1706.7 / 2, about 373.3.
    const float b43 = 1.0f - 0.75f / 1.3333334f;  // 0.4375
    // The 4:3 and 19.5:9 screens sit right on the two limits and must still get the full viewport
    // without borders.
    const Case cases[] = {
        {"4:3 lying", 1024, 768, 0, 0, {0, 0, 1, 1}, 0},
        {"16:9", 1920, 1080, 0, 0, {0, 0, 1, 1}, 0},
        {"19.5:9", 2340, 1080, 0, 0, {0, 0, 1, 1}, 0},
        {"21:9", 2520, 1080, a21 * 1280 / 2, 0, {a21 / 2, 0, 1 - a21, 1}, 2.1666667f},
        {"4:3 upright", 768, 1024, 0, b43 * (1024.0f * 1280 / 768) / 2, {0, b43 / 2, 1, 1 - b43}, 1.3333334f},
    };
    // One borders object goes through the cases in order, so the last one also checks that the
    // side borders of the 21:9 case are switched off and set back to zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resize(c.w, c.h);
        EXPECT_EQ(borders.leftBorder->gameObject().activeSelf(), c.side > 0);
        EXPECT_EQ(borders.rightBorder->gameObject().activeSelf(), c.side > 0);
        EXPECT_EQ(borders.topBorder->gameObject().activeSelf(), c.bar > 0);
        EXPECT_EQ(borders.bottomBorder->gameObject().activeSelf(), c.bar > 0);
        EXPECT_NEAR(RectTransform::Of(borders.leftBorder->gameObject()).sizeDelta().x, c.side, 0.01f);
        EXPECT_NEAR(RectTransform::Of(borders.topBorder->gameObject()).sizeDelta().y, c.bar, 0.01f);
        EXPECT_NEAR(camera.rect.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(camera.rect.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(camera.rect.width, c.viewport.width, 1e-4f);
        EXPECT_NEAR(camera.rect.height, c.viewport.height, 1e-4f);
        EXPECT_NEAR(camera.aspectOverride, c.cameraAspect, 1e-5f);
    }
    // The 21:9 side borders are (1 - 2.1666667 / 2.333) / 2 of the canvas width each.
    EXPECT_NEAR(a21 / 2, 0.0357f, 1e-3f);
}

TEST_F(AspectAdaptersTest, FlipLayoutSwitchesAtTheThresholdInclusiveAndBack) {
    engine::GameObject& list = ui_test::Element(*canvasObject, "list", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto& group = list.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 12;
    group.childForceExpandWidth = false;
    auto& flip = list.AddComponent<sy::FlipLayoutGroupForAspectRatio>();
    // With the swap on, the width flag set to false above has to turn up as the height flag of the
    // vertical group.
    flip.swapHeightWidthExpand = true;
    Resize(1000, 1000);  // exactly 1: switches
    EXPECT_FALSE(flip.isHorizontal());
    // The switch removes the horizontal group and adds another component, so the group reference
    // taken above must not be used after the first Resize; the test looks the component up again.
    auto* vertical = list.GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(list.GetComponent<HorizontalLayoutGroup>(), nullptr);
    EXPECT_FLOAT_EQ(vertical->spacing, 12);
    EXPECT_FALSE(vertical->childForceExpandHeight);  // the old width flag
    // An aspect this close above 1 shows that the comparison has no tolerance of that size.
    Resize(10001, 10000);                            // 1.0001: back to the default kind
    EXPECT_TRUE(flip.isHorizontal());
    EXPECT_NE(list.GetComponent<HorizontalLayoutGroup>(), nullptr);
    Resize(10002, 10000);  // still above: no further switch
    EXPECT_TRUE(flip.isHorizontal());
}

TEST_F(AspectAdaptersTest, LayoutPreferencesOfMinusOneAreLeftAlone) {
    engine::GameObject& cell = ui_test::Element(*canvasObject, "cell", {0, 0}, {0, 0}, {10, 10}).gameObject();
    auto& element = cell.AddComponent<LayoutElement>();
    element.preferredW = 77;
    auto& scale = cell.AddComponent<sy::ScaleLayoutForAspectRatio>();
    // Only the fields set here should reach the element; the preferred width is set in neither
    // orientation, so its 77 has to survive.
    scale.portrait.m_MinHeight = 300;
    scale.landscape.m_MinHeight = 120;
    scale.landscape.m_FlexibleWidth = 2;
    // The aspect is width over height: 16 / 9 picks the landscape values and 9 / 16 the portrait
    // ones.
    scale.UpdateLayout(16.0f / 9.0f);
    EXPECT_FLOAT_EQ(element.minH, 120);
    EXPECT_FLOAT_EQ(element.flexibleW, 2);
    EXPECT_FLOAT_EQ(element.preferredW, 77);
    scale.UpdateLayout(9.0f / 16.0f);
    EXPECT_FLOAT_EQ(element.minH, 300);
}

TEST_F(AspectAdaptersTest, FitToTextNeverGetsSmallerInItsLayoutMinimum) {
    engine::GameObject& box = ui_test::Element(*canvasObject, "box", {0, 0}, {0, 0}, {10, 10}).gameObject();
    auto& element = box.AddComponent<LayoutElement>();
    engine::GameObject& label = ui_test::Element(box, "label", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto& text = label.AddComponent<Text>();
    text.SetText("100");
    auto& fit = box.AddComponent<sy::FitToTextSize>();
    fit.targetText = &text;
    fit.setWidth = true;
    fit.neverGetSmaller = true;
    fit.padding = {20, 0};
    eng().RunFrames(1);
    // Kept as the widest size so far, to compare with after the text gets shorter.
    const float wide = RectTransform::Of(box).sizeDelta().x;
    EXPECT_FLOAT_EQ(wide, text.preferredWidth() + 20);
    text.SetText("9");
    eng().RunFrames(1);
    // neverGetSmaller does not hold the box itself: its size follows the shorter text, while the
    // layout element's minimum width stays at the widest value.
    EXPECT_LT(RectTransform::Of(box).sizeDelta().x, wide);
    EXPECT_FLOAT_EQ(element.minW, wide);
    // The same text at another size is a change, and so is other padding.
    fit.padding = {40, 0};
    // The width now comes from the short text plus the new padding, so a change of padding alone
    // is enough to fit again.
    eng().RunFrames(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(box).sizeDelta().x, text.preferredWidth() + 40);
}

TEST_F(AspectAdaptersTest, AMeshTwiceTheLimitIsHalvedOnEveryScaledAxis) {
    engine::GameObject& go = engine::GameObject::Create("Label3D");
    auto& filter = go.AddComponent<engine::MeshFilter>();
    auto mesh = std::make_shared<engine::Mesh>();
    engine::MeshData data;
    // The corners span 4 in x, 1 in y and 0 in z.
    data.positions = {{-2, -0.5f, 0}, {2, 0.5f, 0}, {2, -0.5f, 0}};
    data.indices = {0, 1, 2};
    mesh->SetData(std::move(data));
    filter.SetMesh(mesh);
    auto& fit = go.AddComponent<sy::ScaleMeshToFitParentBounds>();
    // Only x exceeds its limit, and 2 / 4 gives 0.5. The height of 1 would fit, yet y takes the
    // same factor, which keeps the proportions of the label's face.
    fit.limitBoundsOfMesh = {2, 2, 2};
    fit.Fit();
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(go.transform().localScale.y, 0.5f);
    EXPECT_FLOAT_EQ(go.transform().localScale.z, 1.0f);  // not a scaled axis
}

}  // namespace

// The UI drawn by the OpenGL device on the SDL "offscreen" driver, checked pixel by pixel; every picture is
// kept under the build folder's artefacts/ui/. Skipped, with the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../render_test_meshes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/canvas_drawn_renderers.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/graphics/canvas_model.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/world_text.h"
#include "support/offscreen_gl.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

constexpr Color BACKGROUND{0.1f, 0.1f, 0.15f};

int Grey(Color32 c) {
    return (c.r + c.g + c.b) / 3;
}

::testing::AssertionResult Near(Color32 got, Color want, int tolerance = 2) {
    const Color32 w = Color32::FromColor(want);
    if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
        std::abs(got.b - w.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") want (" << int(w.r)
           << ", " << int(w.g) << ", " << int(w.b) << ")";
}

class UiPixelsTest : public testing_support::OffscreenGlTest<ui_test::UiTest> {
  protected:
    /// Renders the scene's cameras (one, into a `w` x `h` texture), keeps it as artefacts/ui/<name>.png.
    engine::Image RenderScene(Camera& cam, int w, int h, const std::string& name) {
        SetScreen(w, h);
        cam.targetTexture = std::make_shared<RenderTexture>(w, h);
        SceneRenderer renderer(*device_);
        renderer.RenderFrame();
        engine::Image out;
        EXPECT_TRUE(device_->ReadTexture(*cam.targetTexture, out));
        Keep(out, name);
        return out;
    }
    static void Keep(const engine::Image& img, const std::string& name) {
        const auto dir = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "ui";
        std::filesystem::create_directories(dir);
        WritePng(img, (dir / (name + ".png")).string());
    }

    /// Draws the overlay canvases into a `w` x `h` picture, keeps it as artefacts/ui/<name>.png.
    engine::Image Draw(int w, int h, const std::string& name) {
        SetScreen(w, h);
        auto target = std::make_shared<RenderTexture>(w, h);
        CameraParams cam = Canvas::OverlayCamera({w, h});
        cam.targetTexture = target;
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.backgroundColor = BACKGROUND;
        device_->BeginFrame();
        lastDraws = Canvas::DrawOverlays(*device_, cam);
        device_->EndFrame();
        engine::Image out;
        EXPECT_TRUE(device_->ReadTexture(*target, out));
        Keep(out, name);
        return out;
    }

    ui::Image& Panel(GameObject& parent, const std::string& name, Rect r, Color c, ui::Image::Type type) {
        RectTransform& rt = Element(parent, name, {0, 0}, {0, 0}, {r.width, r.height}, {r.x, r.y}, {0, 0});
        auto& img = rt.gameObject().AddComponent<ui::Image>();
        img.SetSprite(UiSprites::Get("panel"));
        img.SetType(type);
        img.SetColor(c);
        return img;
    }

    int lastDraws = 0;
};

TEST_F(UiPixelsTest, SlicedPanelKeepsItsCornersAndRim) {
    const Color blue{0.3f, 0.5f, 0.9f};
    Panel(*canvasObject, "sliced", Rect{20, 20, 300, 150}, blue, ui::Image::Type::Sliced);
    Panel(*canvasObject, "simple", Rect{20, 190, 300, 150}, blue, ui::Image::Type::Simple);
    const engine::Image img = Draw(340, 360, "sliced_panel");
    const Color32 bg = Color32::FromColor(BACKGROUND);
    // The middle shows the sprite's white centre tinted blue.
    const Color32 mid = img.GetPixel(170, 95);
    EXPECT_NEAR(mid.b, 230, 4);
    EXPECT_NEAR(mid.r, 77, 4);
    // Sliced: the 14 px corner radius stays 14 px, so a point 10 px in from the corner is inside, and the
    // corner pixel itself is background.
    EXPECT_EQ(img.GetPixel(21, 21), bg);
    EXPECT_NE(img.GetPixel(30, 30), bg);
    EXPECT_NE(img.GetPixel(310, 160), bg);
    // Stretched whole, the same corner grows to 66 x 33 px and 10 px in is still outside.
    EXPECT_EQ(img.GetPixel(30, 200), bg);
    // The rim is darker than the centre, and as thin at the long edges as at the short ones.
    EXPECT_LT(img.GetPixel(170, 22).b, mid.b - 20);
    EXPECT_LT(img.GetPixel(22, 95).b, mid.b - 20);
    EXPECT_EQ(img.GetPixel(170, 30).b, mid.b);
    EXPECT_EQ(img.GetPixel(30, 95).b, mid.b);
}

/// Pixels partly covered along a row: the soft edge's width.
int SoftPixels(const engine::Image& img, int y, int x0, int x1, int bg, int fg) {
    int soft = 0;
    for (int x = x0; x < x1; ++x) {
        const int g = Grey(img.GetPixel(x, y));
        const float t = static_cast<float>(g - bg) / static_cast<float>(fg - bg);
        if (t > 0.15f && t < 0.85f) ++soft;
    }
    return soft;
}

TEST_F(UiPixelsTest, DistanceFieldTextIsSharpAtTwelveAndNinetySixPixels) {
    RectTransform& big = Element(*canvasObject, "big", {0, 0}, {0, 0}, {600, 130}, {10, 80}, {0, 0});
    auto& bigText = big.gameObject().AddComponent<Text>();
    bigText.SetFontSize(96);
    bigText.SetText("Hillo");
    RectTransform& small = Element(*canvasObject, "small", {0, 0}, {0, 0}, {600, 40}, {10, 10}, {0, 0});
    auto& smallText = small.gameObject().AddComponent<Text>();
    smallText.SetFontSize(12);
    smallText.SetText("Switchyard: 12 px text stays legible.");
    const engine::Image img = Draw(620, 220, "sdf_text");
    const int bg = Grey(Color32::FromColor(BACKGROUND));

    // A row through the middle of the big "H": its two stems are solid white with edges at most two pixels
    // soft, and the gap between them is background again (no halo).
    const auto& chars = bigText.cachedTextGenerator().characters();
    ASSERT_GE(chars.size(), 2u);
    // Character positions are in the text's local space; its rectangle's corner sits at (10, 80).
    const int y = 80 + static_cast<int>(chars[0].cursorPos.y + 30.0f);
    const int hLeft = 10 + static_cast<int>(chars[0].cursorPos.x);
    const int hRight = 10 + static_cast<int>(chars[1].cursorPos.x);
    int solid = 0, gapBackground = 0;
    for (int x = hLeft; x < hRight; ++x) {
        const int g = Grey(img.GetPixel(x, y));
        if (g > 250) ++solid;
        if (g <= bg + 1) ++gapBackground;
    }
    EXPECT_GT(solid, 20);
    EXPECT_GT(gapBackground, 10);
    EXPECT_LE(SoftPixels(img, y, hLeft, hRight, bg, 255), 4 * 2);
    // Well outside the glyphs nothing is drawn.
    EXPECT_LE(Grey(img.GetPixel(hLeft + 2, y + 90)), bg + 1);

    // The small line: crisp strokes reach near white, and the glyph row is about the font's size tall.
    int top = -1, bottom = 1000, brightest = 0;
    for (int py = 10; py < 50; ++py) {
        for (int px = 10; px < 300; ++px) {
            const int g = Grey(img.GetPixel(px, py));
            brightest = std::max(brightest, g);
            if (g > bg + 40) {
                top = std::max(top, py);
                bottom = std::min(bottom, py);
            }
        }
    }
    EXPECT_GT(brightest, 200);
    EXPECT_GE(top - bottom + 1, 9);
    EXPECT_LE(top - bottom + 1, 16);
}

TEST_F(UiPixelsTest, ScrollListIsClippedToItsViewport) {
    RectTransform& viewport =
        Element(*canvasObject, "viewport", {0, 0}, {0, 0}, {200, 150}, {100, 100}, {0, 0});
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content =
        Element(viewport.gameObject(), "content", {0, 1}, {1, 1}, {0, 400}, {0, 60}, {0, 1});
    const Color rows[] = {{0.9f, 0.3f, 0.3f}, {0.3f, 0.9f, 0.3f}};
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = Element(content.gameObject(), "row" + std::to_string(i), {0, 1}, {1, 1},
                                     {-10, 36}, {0, -40.0f * i - 2}, {0.5f, 1});
        row.gameObject().AddComponent<ui::Image>().SetColor(rows[i % 2]);
    }
    const engine::Image img = Draw(400, 350, "scroll_list_clipped");
    const Color32 bg = Color32::FromColor(BACKGROUND);
    // The content is shifted up 60 px: rows above the viewport's top (y = 250) and below its bottom
    // (y = 100) are cut off exactly at the edge.
    EXPECT_EQ(img.GetPixel(200, 251), bg);
    EXPECT_EQ(img.GetPixel(200, 300), bg);
    EXPECT_EQ(img.GetPixel(200, 99), bg);
    EXPECT_NE(img.GetPixel(200, 249), bg);
    EXPECT_NE(img.GetPixel(200, 101), bg);
    EXPECT_EQ(img.GetPixel(99, 200), bg);
    EXPECT_EQ(img.GetPixel(301, 200), bg);
    // Rows wholly outside the viewport are not even drawn; the visible ones batch into one draw.
    EXPECT_EQ(lastDraws, 1);
}

TEST_F(UiPixelsTest, TheSameScreenKeepsAnchoredElementsAtEveryAspect) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 1.0f;
    const Color red{0.9f, 0.2f, 0.2f}, green{0.2f, 0.8f, 0.3f}, yellow{0.95f, 0.85f, 0.2f};
    auto colour = [](RectTransform& rt, Color c) { rt.gameObject().AddComponent<ui::Image>().SetColor(c); };
    colour(Element(*canvasObject, "topLeft", {0, 1}, {0, 1}, {160, 80}, {20, -20}, {0, 1}), red);
    colour(Element(*canvasObject, "bottomRight", {1, 0}, {1, 0}, {160, 80}, {-20, 20}, {1, 0}), green);
    colour(Element(*canvasObject, "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}), yellow);
    colour(Element(*canvasObject, "topBar", {0, 1}, {1, 1}, {-400, 40}, {0, -10}, {0.5f, 1}), Color::White());
    struct Aspect {
        const char* name;
        int w, h;
    };
    for (const Aspect a : {Aspect{"16x9", 640, 360}, Aspect{"4x3", 480, 360}, Aspect{"21x9", 840, 360}}) {
        const engine::Image img = Draw(a.w, a.h, std::string("aspect_") + a.name);
        SCOPED_TRACE(a.name);
        // Height matched: 720 reference units are 360 pixels, so one unit is half a pixel.
        EXPECT_TRUE(Near(img.GetPixel(10 + 40, a.h - 10 - 20), red));
        EXPECT_TRUE(Near(img.GetPixel(a.w - 10 - 40, 10 + 20), green));
        EXPECT_TRUE(Near(img.GetPixel(a.w / 2 + 45, a.h / 2 - 45), yellow));
        EXPECT_TRUE(Near(img.GetPixel(a.w / 2 + 55, a.h / 2), BACKGROUND));
        // The stretched bar keeps 100 px from each side at every width.
        EXPECT_TRUE(Near(img.GetPixel(101, a.h - 15), Color::White()));
        EXPECT_TRUE(Near(img.GetPixel(99, a.h - 15), BACKGROUND));
        EXPECT_TRUE(Near(img.GetPixel(a.w - 99, a.h - 15), BACKGROUND));
    }
}

TEST_F(UiPixelsTest, WorldTextIsSharpCloseUpAndLegibleSmall) {
    canvasObject->SetActive(false);  // the scene alone
    GameObject& camGo = GameObject::Create("Camera");
    camGo.transform().localPosition = {0, 0, -10};
    Camera& cam = camGo.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = BACKGROUND;
    GameObject& bigGo = GameObject::Create("Big");
    bigGo.transform().localPosition = {0, 1.0f, 0};
    WorldText& big = bigGo.AddComponent<WorldText>();
    big.text = "H";
    big.settings.fontSize = 6.0f;
    GameObject& smallGo = GameObject::Create("Small");
    smallGo.transform().localPosition = {0, -4.0f, 0};
    WorldText& small = smallGo.AddComponent<WorldText>();
    small.text = "Namur 12";
    small.settings.fontSize = 0.6f;
    const engine::Image img = RenderScene(cam, 320, 240, "world_text");
    const int bg = Grey(Color32::FromColor(BACKGROUND));

    // The big H's box of lit pixels; a row a quarter down from its top crosses both stems above the bar.
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    for (int y = 60; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (Grey(img.GetPixel(x, y)) > bg + 100) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    ASSERT_GT(y1 - y0, 60) << "the H stands about 90 px tall";
    const int row = y1 - (y1 - y0) / 4;
    int solid = 0, gap = 0;
    for (int x = x0; x <= x1; ++x) {
        const int g = Grey(img.GetPixel(x, row));
        solid += g > 250 ? 1 : 0;
        gap += g <= bg + 1 ? 1 : 0;
    }
    EXPECT_GT(solid, 16) << "solid stems";
    EXPECT_GT(gap, 20) << "background between the stems: no halo";
    EXPECT_LE(SoftPixels(img, row, x0 - 3, x1 + 4, bg, 255), 4 * 2) << "four edges, each at most 2 px soft";

    // The small line under it: strokes reach near white in a row about 10 px tall.
    int top = -1, bottom = 1000, brightest = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int g = Grey(img.GetPixel(x, y));
            brightest = std::max(brightest, g);
            if (g > bg + 40) top = std::max(top, y), bottom = std::min(bottom, y);
        }
    }
    EXPECT_GT(brightest, 200);
    EXPECT_GE(top - bottom + 1, 7);
    EXPECT_LE(top - bottom + 1, 16);
}

TEST_F(UiPixelsTest, APressedButtonTintsAndComesBackWhenReleased) {
    Input::Reset();
    canvasObject->AddComponent<GraphicRaycaster>();
    GameObject& es = GameObject::Create("EventSystem");
    es.AddComponent<TouchInputModule>();
    es.AddComponent<EventSystem>();
    const Color face{0.4f, 0.8f, 0.5f};
    ui::Image& img = Panel(*canvasObject, "button", Rect{40, 40, 160, 60}, face, ui::Image::Type::Sliced);
    img.SetSprite(UiSprites::Get("button"));
    Button& button = img.gameObject().AddComponent<Button>();
    button.colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    button.colors.selectedColor = Color::White();
    SetScreen(240, 140);
    Update();
    const Vector2 centre(120, 70);
    const auto touch = [&](TouchPhase phase) {
        Input::InjectTouch(engine::Touch{0, centre, Vector2(0.0f), phase, 1});
        eng().RunFrames(1);
    };

    // The button sprite's face is a little below white: the tint is measured against the picture before.
    const Color32 before = Draw(240, 140, "button_normal").GetPixel(120, 70);
    const Color shown = before.ToColor();
    EXPECT_GT(before.g, 180);
    EXPECT_GT(before.g, before.r + 60);
    touch(TouchPhase::Began);
    eng().RunSeconds(0.25);  // the tint cross-fades over a tenth of a second
    const engine::Image pressed = Draw(240, 140, "button_pressed");
    EXPECT_TRUE(Near(pressed.GetPixel(120, 70), Color(shown.r * 0.5f, shown.g * 0.5f, shown.b * 0.5f)));
    EXPECT_TRUE(Near(pressed.GetPixel(20, 20), BACKGROUND)) << "only the button darkens";
    touch(TouchPhase::Ended);
    eng().RunSeconds(0.25);
    EXPECT_TRUE(Near(Draw(240, 140, "button_released").GetPixel(120, 70), shown));
    Input::Reset();
}

/// The mean x of the pixels of row `y` brighter than `threshold`, or -1 when none is.
float BrightCentre(const engine::Image& img, int y, int threshold) {
    float sum = 0.0f;
    int n = 0;
    for (int x = 0; x < img.width; ++x) {
        if (img.GetPixel(x, y).g > threshold) {
            sum += static_cast<float>(x);
            ++n;
        }
    }
    return n ? sum / static_cast<float>(n) : -1.0f;
}

TEST_F(UiPixelsTest, ItalicTextLeansRight) {
    RectTransform& box = Element(*canvasObject, "label", {0, 0}, {0, 0}, {120, 80}, {0, 0}, {0, 0});
    Text& label = box.gameObject().AddComponent<Text>();
    label.SetFontSize(64);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetText("<i>I</i>");
    const engine::Image img = Draw(120, 80, "italic_text");
    // Rows near the top and the bottom of the stem: the top sits to the right.
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height; ++y) {
        if (BrightCentre(img, y, 128) < 0) continue;
        if (bottom < 0) bottom = y;
        top = y;
    }
    ASSERT_GT(top - bottom, 30) << "the stem was drawn";
    const float lean = BrightCentre(img, top - 3, 128) - BrightCentre(img, bottom + 3, 128);
    EXPECT_GT(lean, 0.15f * static_cast<float>(top - bottom - 6));
    EXPECT_LT(lean, 0.3f * static_cast<float>(top - bottom - 6));
}

TEST_F(UiPixelsTest, AnInputFieldShowsItsSelectionOverTheText) {
    InputField& field = DefaultControls::CreateInputField(canvasObject->transform());
    field.SetText("Selected text");
    SetScreen(200, 60);
    Update();
    field.ActivateInputField();
    field.SetSelection(0, 8);
    eng().RunFrames(1);
    const engine::Image img = Draw(200, 60, "input_selection");
    Text& label = *field.textComponent;
    const auto& chars = label.cachedTextGenerator().characters();
    const auto& line = label.cachedTextGenerator().lines()[0];
    // Just under the line's top, above the letters: the selection's blue, then the field's face.
    const Vector3 origin = label.transform().position();
    const auto pixel = [&](int ch) {
        const CharacterInfo& c = chars[static_cast<std::size_t>(ch)];
        return img.GetPixel(static_cast<int>(origin.x + c.cursorPos.x + c.width * 0.5f),
                            static_cast<int>(origin.y + line.top - 1.5f));
    };
    const Color32 selected = pixel(1), plain = pixel(10);
    EXPECT_GT(selected.b, selected.r + 40) << "blue over the selected characters";
    EXPECT_LT(std::abs(plain.b - plain.r), 20) << "the field's own grey beyond them";
}

TEST_F(UiPixelsTest, AModelInACanvasIsDrawnOverItsPlateAndUnderTheCanvasAbove) {
    const Color blue{0.2f, 0.3f, 0.8f}, green{0.2f, 0.8f, 0.3f};
    Panel(*canvasObject, "plate", Rect{0, 0, 300, 200}, blue, ui::Image::Type::Simple);
    // A cube 80 px across in the middle of the plate, turned so that three faces show.
    RectTransform& holder = Element(*canvasObject, "holder", {0, 0}, {0, 0}, {10, 10}, {150, 100});
    GameObject& cube = GameObject::Create("cube", &holder.transform());
    cube.transform().localScale = Vector3(80.0f);
    cube.transform().localRotation = engine::Euler(-25.0f, 35.0f, 0.0f);
    cube.AddComponent<MeshFilter>().SetMesh(std::make_shared<Mesh>(render_test::Cube(1.0f), "cube"));
    auto& renderer = cube.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(Color(0.9f, 0.2f, 0.2f));
    renderer.SetSharedMaterial(material);
    auto& model = holder.gameObject().AddComponent<CanvasModel>();
    EXPECT_TRUE(engine::canvas_drawn::IsMarked(renderer)) << "the scene's cameras leave it to the canvas";
    // A canvas sorted above covers the cube's right half.
    GameObject& upper = GameObject::Create("upper");
    upper.layer = UI_LAYER;
    upper.AddComponent<Canvas>().sortingOrder = 1;
    Panel(upper, "cover", Rect{150, 0, 150, 200}, green, ui::Image::Type::Simple);

    const engine::Image img = Draw(300, 200, "canvas_model");
    const Color32 left = img.GetPixel(130, 100);
    EXPECT_GT(left.r, left.b + 40) << "the cube over the plate: " << int(left.r) << "," << int(left.b);
    EXPECT_TRUE(Near(img.GetPixel(165, 100), green)) << "the upper canvas over the cube";
    EXPECT_TRUE(Near(img.GetPixel(50, 100), blue, 4)) << "the plate beside it";

    model.SetEnabled(false);
    EXPECT_FALSE(engine::canvas_drawn::IsMarked(renderer));
}

}  // namespace

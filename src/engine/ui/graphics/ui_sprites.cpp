/*
 * Serves the kit's sprites by name, creating each on its first request and keeping it in a map.
 * Get looks in the map, then for a PNG, then draws the shape in code, and packs the result into
 * one atlas. Drawn shapes are distance functions that Coverage turns into alpha and Draw samples
 * per pixel. All state sits in one Kit, built on first use and dropped by Reset.
 */
#include "engine/ui/graphics/ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/ui/graphics/sprite_atlas.h"

namespace engine::ui {

namespace {

/// Coverage of a shape given by its signed distance in pixels (negative inside), one pixel of smoothing.
float Coverage(float distance) {
    // Alpha falls linearly across the outline: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5
    // gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. With half sizes 31 and radius 14 the centre has qx = qy = -17, so the result is -17
    // - 14 = -31.
    const float qx = std::abs(px) - halfW + radius, qy = std::abs(py) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // The clamp makes points beyond an end measure to that end, which gives strokes round caps.
    // The ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

/// An image of `size` whose pixels are white with the alpha and grey level `shade` gives for each pixel
/// centre (x, y measured from the image's centre).
engine::Image Draw(int size, const std::function<Vector2(float x, float y)>& shade) {
    engine::Image img(size, size, Color32{255, 255, 255, 0});
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 s = shade(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
            // Adding 0.5 rounds to the nearest level, and the clamp keeps the value within a byte.
            const auto grey = static_cast<std::uint8_t>(std::clamp(s.x, 0.0f, 1.0f) * 255.0f + 0.5f);
            const auto alpha = static_cast<std::uint8_t>(std::clamp(s.y, 0.0f, 1.0f) * 255.0f + 0.5f);
            img.SetPixel(x, y, Color32{grey, grey, grey, alpha});
        }
    }
    return img;
}

struct Shape {
    engine::Image image;
    Vector4 border{0.0f};
};

Shape MakeShape(std::string_view name) {
    if (name == "panel") {
        // A rounded card with a soft darker rim, so tinted panels still show their edge.
        return {Draw(64,
                     [](float x, float y) {
                         const float d = RoundedBoxDistance(x, y, 31.0f, 31.0f, 14.0f);
                         // Grey drops from 1 at four pixels inside the edge to 0.75 at one pixel
                         // inside. The border of 20 covers the one-pixel margin plus the radius of
                         // 14, so slicing leaves the curve unstretched.
                         const float rim = std::clamp((d + 4.0f) / 3.0f, 0.0f, 1.0f);
                         return Vector2(1.0f - 0.25f * rim, Coverage(d));
                     }),
                Vector4(20.0f)};
    }
    if (name == "button") {
        // Rounded, lighter at the top: a pressable face.
        return {Draw(64,
                     [](float x, float y) {
                         const float d = RoundedBoxDistance(x, y, 31.0f, 31.0f, 18.0f);
                         // y grows upward, so the face goes from 0.86 at the bottom to 1 at the
                         // top.
                         const float light = 0.86f + 0.14f * std::clamp((y + 32.0f) / 64.0f, 0.0f, 1.0f);
                         const float rim = std::clamp((d + 3.0f) / 2.0f, 0.0f, 1.0f);
                         return Vector2(light * (1.0f - 0.2f * rim), Coverage(d));
                     }),
                Vector4(22.0f)};
    }
    if (name == "frame") {
        return {Draw(64,
                     [](float x, float y) {
                         const float d = RoundedBoxDistance(x, y, 31.0f, 31.0f, 12.0f);
                         // Folding the distance around -2.5 keeps the band from d = -5 to 0: a
                         // five-pixel outline with a clear middle.
                         return Vector2(1.0f, Coverage(std::abs(d + 2.5f) - 2.5f));
                     }),
                Vector4(18.0f)};
    }
    if (name == "knob") {
        return {Draw(64, [](float x, float y) { return Vector2(1.0f, Coverage(std::hypot(x, y) - 31.0f)); }),
                Vector4(0.0f)};
    }
    if (name == "checkmark") {
        return {Draw(64,
                     [](float x, float y) {
                         const Vector2 p(x, y);
                         // The smaller distance joins the two strokes; taking off 6 makes them 12
                         // pixels thick.
                         const float d = std::min(SegmentDistance(p, {-20, 2}, {-6, -14}),
                                                  SegmentDistance(p, {-6, -14}, {22, 18}));
                         return Vector2(1.0f, Coverage(d - 6.0f));
                     }),
                Vector4(0.0f)};
    }
    // The slanted edge runs 12 across and 14 up; dividing by its length, 18.44, turns the edge
    // equation into pixels. The larger of the two distances keeps only what lies inside both
    // edges.
    if (name == "arrow") {
        return {Draw(32,
                     [](float x, float y) {
                         // A downward triangle: apex at (0, -8), flat top at y = 6 from x = -12 to 12.
                         const float d =
                             std::max(y - 6.0f, (std::abs(x) * 14.0f - (y + 8.0f) * 12.0f) / 18.44f);
                         return Vector2(1.0f, Coverage(d));
                     }),
                Vector4(0.0f)};
    }
    engine::Image white(4, 4, Color32{255, 255, 255, 255});
    return {white, Vector4(0.0f)};
}

/// A PNG under ui/ in the data folder, with its optional border file.
bool LoadShape(std::string_view name, Shape& out) {
    const auto base = Resources::Root() / "ui" / std::string(name);
    const auto png = std::filesystem::path(base.string() + ".png");
    if (!std::filesystem::exists(png)) return false;
    std::string why;
    engine::Image img;
    if (!ReadImageFile(png.string(), img, &why)) {
        Log::Error("UI sprite '{0}': {1}; using the drawn shape", png.string(), why);
        return false;
    }
    out.image = std::move(img);
    std::ifstream border(base.string() + ".border");
    Vector4 b(0.0f);
    // A missing border file leaves zeros without a message. A failed read may have filled some of
    // the four numbers, so all are cleared, and the image is still used.
    if (border && !(border >> b.x >> b.y >> b.z >> b.w)) {
        Log::Error("UI sprite '{0}.border': field 'border' needs four numbers; no slicing", base.string());
        b = Vector4(0.0f);
    }
    out.border = b;
    return true;
}

struct Kit {
    SpriteAtlas atlas{512, "UI kit atlas"};
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

std::unique_ptr<Kit>& KitSlot() {
    static std::unique_ptr<Kit> kit;
    return kit;
}

Kit& TheKit() {
    auto& k = KitSlot();
    if (!k) k = std::make_unique<Kit>();
    return *k;
}

// Names that MakeShape can draw. A shape added there must be listed here too, or Get answers with
// white when it has no PNG.
bool Known(std::string_view name) {
    for (std::string_view n : {"white", "panel", "button", "frame", "knob", "checkmark", "arrow"}) {
        if (n == name) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<Sprite> UiSprites::Get(std::string_view name) {
    Kit& kit = TheKit();
    if (auto it = kit.sprites.find(name); it != kit.sprites.end()) return it->second;
    Shape shape;
    // Files are tried before Known, so a PNG can also supply a name outside the kit's list.
    if (!LoadShape(name, shape)) {
        if (!Known(name)) {
            Log::Error("No UI sprite named '{0}'; using 'white'", std::string(name));
            // This recursion ends because "white" is itself a known name.
            auto white = Get("white");
            kit.sprites.emplace(std::string(name), white);
            return white;
        }
        shape = MakeShape(name);
    }
    auto sprite = kit.atlas.Add(std::string(name), shape.image, shape.border);
    if (!sprite) {
        Log::Error("UI sprite '{0}' does not fit the kit atlas; using 'white'", std::string(name));
        // White has no fallback of its own, so in that case null is stored and returned.
        sprite = name == "white" ? nullptr : Get("white");
    }
    kit.sprites.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<Texture2D> UiSprites::atlas() {
    return TheKit().atlas.texture();
}

void UiSprites::Reset() {
    // Sprites that callers still hold stay alive, but a later Get builds new ones in a new atlas.
    KitSlot().reset();
}

}  // namespace engine::ui

#include "core/boot/loading_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadingWheel);

namespace {

constexpr int kWheelSpokes = 8;

// Coverage of a shape from its signed distance in pixels (negative inside), over one pixel of edge.
float WheelCoverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// The wheel's opacity at a point, in pixels from the centre: rim, hub, spokes and the counterweight.
float WheelAlpha(float x, float y) {
    const float r = std::hypot(x, y);
    const float half = LoadingWheel::TEXTURE_SIZE * 0.5f;
    const float outer = half - 4.0f;    // the tyre
    const float inner = outer - 22.0f;  // inside the rim
    float a = WheelCoverage(std::max(r - outer, inner - r));
    a = std::max(a, WheelCoverage(r - 26.0f));  // the hub
    // Spokes: thin bars from the hub to the rim, every 45 degrees.
    const float angle = std::atan2(y, x);
    const float step = 2.0f * engine::Mathf::PI / kWheelSpokes;
    const float nearest = std::round(angle / step) * step;
    const float across = std::abs(r * std::sin(angle - nearest));
    if (r < inner + 2.0f) a = std::max(a, WheelCoverage(std::max(across - 6.0f, -across)));
    // The counterweight: a crescent hugging the rim on one side, thickest opposite the crank.
    const float crescent = std::max(r - (inner + 1.0f), (inner - 5.0f) - std::hypot(x - 30.0f, y));
    a = std::max(a, WheelCoverage(crescent));
    // A hole through the hub for the axle.
    a = std::min(a, 1.0f - WheelCoverage(r - 9.0f) * 0.85f);
    return a;
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadingWheel::WheelSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        engine::Image image(TEXTURE_SIZE, TEXTURE_SIZE, {255, 255, 255, 0});
        const float half = TEXTURE_SIZE * 0.5f;
        for (int y = 0; y < TEXTURE_SIZE; ++y)
            for (int x = 0; x < TEXTURE_SIZE; ++x) {
                const float alpha =
                    WheelAlpha(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
                // The rim's edge and the hub shade a little darker, as turned metal does.
                const float r =
                    std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
                const float shade = r > half - 30.0f || r < 30.0f ? 0.82f : 1.0f;
                const auto v = static_cast<std::uint8_t>(std::lround(255.0f * shade));
                image.SetPixel(x, y, {v, v, v, static_cast<std::uint8_t>(std::lround(255.0f * alpha))});
            }
        auto texture = std::make_shared<engine::Texture2D>(std::move(image));
        texture->name = "LoadingWheel";
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        auto s = std::make_shared<engine::Sprite>();
        s->name = "LoadingWheel";
        s->texture = texture;
        s->pixelsPerUnit = static_cast<float>(TEXTURE_SIZE);
        return s;
    }();
    return sprite;
}

void LoadingWheel::Read(const engine::FieldReader& r) {
    r.Read("color", color);
    r.Read("size", size);
    if (!(size > 0.0f)) {
        engine::Log::Error("{0}: field {1}: the wheel's size must be above 0; 1 is used", r.file(),
                           r.FieldPath("size"));
        size = 1.0f;
    }
}

void LoadingWheel::Awake() {
    auto& renderer = gameObject().AddComponent<engine::SpriteRenderer>();
    renderer.sprite = WheelSprite();
    renderer.color = color;
    transform().localScale = engine::Vector3(size);
}

}  // namespace sy

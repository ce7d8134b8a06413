/*
 * Builds a tinted, sliced-panel box for a reward container. Create sets up the object and its
 * image, takes a tint computed by Colour from the reward name, and centres the box through Place;
 * no state is kept between calls.
 */
#include "economy/shop/container_box_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace sy::economy {

engine::GameObject& ContainerBoxView::Create(const RewardBoxID& id, engine::Transform& parent,
                                             engine::Vector2 size, int layer, float scale) {
    engine::GameObject& box = engine::GameObject::Create("Container " + id.rewardName, &parent);
    box.layer = layer;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(box);
    // Both anchors share one point, so the size delta below is the box's full size whatever the
    // parent's size.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    auto& image = box.AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(Colour(id.rewardName));
    image.raycastTarget = false;
    Place(box, engine::Vector3(0.0f));
    box.transform().localScale = engine::Vector3(scale);
    return box;
}

void ContainerBoxView::Place(engine::GameObject& box, const engine::Vector3& local) {
    engine::ui::RectTransform::Of(box).SetAnchoredPosition(engine::Vector2(local.x, local.y));
}

// Hashes the name to one of 360 hues, then reads three shifted points of a hue wave held between
// 0.35 and 0.85. A remainder of 0 gives (0.85, 0.35, 0.35), a red. Two names can share a hue.
engine::Color ContainerBoxView::Colour(const std::string& templateName) {
    const std::size_t h = std::hash<std::string>{}(templateName);
    const float hue = static_cast<float>(h % 360) / 360.0f;
    const auto channel = [hue](float shift) {
        const float x = std::abs(std::fmod(hue * 6.0f + shift, 6.0f) - 3.0f) - 1.0f;
        return 0.35f + 0.5f * std::clamp(x, 0.0f, 1.0f);
    };
    return {channel(0.0f), channel(4.0f), channel(2.0f), 1.0f};
}

}  // namespace sy::economy

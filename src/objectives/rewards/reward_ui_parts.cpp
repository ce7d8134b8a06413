/*
 * Builds the reward window's pieces from plain UI objects and holds the placing and easing helpers
 * its animations use. MakeBox is composed of three MakePanel calls, with the band and lid as
 * children of the body, so moving or destroying the body takes them along.
 */
#include "objectives/rewards/reward_ui_parts.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"

namespace sy::objectives::reward_ui {

engine::GameObject& MakePanel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                              engine::Color colour) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    auto& image = go.AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    // Panels and labels let presses through, so a press on a piece is never taken by its
    // decoration.
    image.raycastTarget = false;
    return go;
}

engine::GameObject& MakeBox(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                            engine::Color colour) {
    engine::GameObject& body = MakePanel(name, parent, size, colour);
    // The trim is the body's colour at 70 percent brightness with the same alpha.
    const engine::Color dark(colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, colour.a);
    const float lidHeight = size.y * 0.28f;
    engine::GameObject& band = MakePanel("Band", body.transform(), {size.x * 0.18f, size.y}, dark);
    (void)band;
    engine::GameObject& lid = MakePanel("Lid", body.transform(), {size.x * 1.08f, lidHeight}, dark);
    // Half the height difference puts the lid's top edge level with the body's. For a 100 by 100
    // box the lid is 108 wide and 28 high, its centre is 36 up, and 36 + 14 = 50.
    Place(lid, {0.0f, (size.y - lidHeight) * 0.5f});
    return body;
}

engine::GameObject& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                              float fontSize, engine::Color colour) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    // The label fills its parent, so the centred text follows the parent's size.
    engine::ui::RectTransform::Of(go).StretchToParent();
    auto& label = go.AddComponent<engine::ui::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(colour);
    label.SetText(text);
    label.raycastTarget = false;
    return go;
}

void Place(engine::GameObject& go, engine::Vector2 local) {
    engine::ui::RectTransform::Of(go).SetAnchoredPosition(local);
}

// Clamped first, so callers may pass a ratio that overshoots its duration. 0.25 gives about 0.156,
// 0.5 gives 0.5, and 1.2 gives 1.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace sy::objectives::reward_ui

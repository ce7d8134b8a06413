/*
 * Creates a text that rises above a moving transform, fades and destroys its own object. Spawn
 * sets everything up and places it once, and Update then ages, moves and fades it.
 */
#include "shipments/map/stack_value_text.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"

namespace sy {

namespace {
constexpr float STACK_VALUE_TEXT_SIZE = 0.32f;
const engine::Color STACK_VALUE_TEXT_COLOUR{1.0f, 0.86f, 0.25f, 1.0f};
}  // namespace

StackValueText& StackValueText::Spawn(engine::Transform& follow, const engine::Vector3& offset,
                                      const std::string& text, float scale) {
    engine::GameObject& go = engine::GameObject::Create("StackValueText");
    auto& mesh = go.AddComponent<engine::TextMesh>();
    mesh.text = text;
    // The floor of 0.1 keeps a zero or negative scale from making the text vanish or flip.
    mesh.layout.characterSize = STACK_VALUE_TEXT_SIZE * std::max(scale, 0.1f);
    mesh.layout.color = STACK_VALUE_TEXT_COLOUR;
    mesh.renderQueue = 3200;
    auto& self = go.AddComponent<StackValueText>();
    self.follow_ = follow;
    self.offset_ = offset;
    // Puts the text in place before its first Update.
    self.Place();
    return self;
}

std::string StackValueText::text() const {
    const auto* mesh = gameObject().GetComponent<engine::TextMesh>();
    return mesh ? mesh->text : std::string();
}

void StackValueText::Place() {
    const engine::Transform* follow = follow_.Get();
    if (!follow) return;
    // Half way, at 0.6 of 1.2 seconds, the text has risen 0.4 of its 0.8 units.
    const float rise = RISE * std::min(age_ / LIFETIME, 1.0f);
    transform().SetPosition(follow->position() + offset_ + engine::Vector3(0.0f, rise, 0.0f));
}

void StackValueText::Update() {
    age_ += engine::Time::deltaTime();
    // The text also ends early when the transform it follows is gone, as it would have no place
    // left to stand.
    if (age_ >= LIFETIME || !follow_.IsAlive()) {
        engine::Destroy(&gameObject());
        return;
    }
    Place();
    // Full for the first half, then fading out.
    if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) {
        const float t = age_ / LIFETIME;
        // At t 0.75 alpha is 0.5, and it reaches 0 at t 1.
        mesh->layout.color.a = t < 0.5f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.5f) * 2.0f);
    }
}

}  // namespace sy

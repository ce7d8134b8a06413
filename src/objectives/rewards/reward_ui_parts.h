#pragma once
// The small UI pieces of the reward window: panels made in code (there is no artwork), anchored at their
// parent's centre.
#include <string>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy::objectives::reward_ui {

/// A sliced panel of `size` at the parent's centre, on the parent's layer.
engine::GameObject& MakePanel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                              engine::Color colour);
/// A box: a body of `colour` with a darker lid across its top and a band down its middle.
engine::GameObject& MakeBox(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                            engine::Color colour);
/// A centred label over the parent.
engine::GameObject& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                              float fontSize, engine::Color colour);
/// Places a UI object at a point of its parent's space.
void Place(engine::GameObject& go, engine::Vector2 local);
/// 0 to 1 with a gentle start and end.
float SmoothStep(float t);

}  // namespace sy::objectives::reward_ui

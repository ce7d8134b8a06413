#pragma once
// UiNode: a UI object made in code: a child of `parent` on the UI layer, anchored at one point of its
// parent, with its size and its position from that anchor.
#include "engine/math/types.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace sy {

engine::ui::RectTransform& UiNode(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size);

}  // namespace sy

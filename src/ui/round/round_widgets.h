#pragma once
// The round's interface made in code: panels, labels and buttons in the round's colours, for the round's
// own screens and for the panels other parts of the game add to them (the pause screen's crash replay),
// so that all of a round's interface reads as one.
#include <string>

#include "engine/math/types.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy::round_ui {

inline const engine::Color INK{0.97f, 0.96f, 0.91f, 1.0f};
inline const engine::Color SOFT{0.74f, 0.80f, 0.86f, 1.0f};
inline const engine::Color PANEL{0.12f, 0.17f, 0.25f, 0.92f};
inline const engine::Color GOLD{1.0f, 0.80f, 0.22f, 1.0f};
inline const engine::Color GO{0.32f, 0.72f, 0.38f, 1.0f};
inline const engine::Color STOP{0.80f, 0.33f, 0.28f, 1.0f};
inline const engine::Color NEUTRAL{0.42f, 0.47f, 0.55f, 1.0f};
/// A button that sends something out of the game (sharing a recording).
inline const engine::Color SHARE{0.36f, 0.62f, 0.86f, 1.0f};

engine::ui::RectTransform& Node(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
/// A sliced panel image filling the node.
engine::ui::Image& Panel(engine::ui::RectTransform& node, engine::Color colour, const char* sprite = "panel");
engine::ui::Text& Label(engine::ui::RectTransform& node, float size, engine::Color colour, bool bold = false);
/// A label showing the localised text of `key`.
engine::ui::Text& LocalisedLabel(engine::ui::RectTransform& node, const char* key, float size,
                                 engine::Color colour, bool bold = false);
engine::ui::Button& Button(engine::Transform& parent, const char* name, const char* key,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color face);

}  // namespace sy::round_ui

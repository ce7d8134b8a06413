#pragma once
// The pieces the save windows are built from: plates, texts (localised by key or set in code) and
// buttons with a localised caption, in the map windows' colours.
#include "engine/math/types.h"
#include "engine/ui/text/text.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy::merge_ui {

inline const engine::Color PANEL{0.16f, 0.22f, 0.30f, 1.0f};
inline const engine::Color PLATE{0.22f, 0.30f, 0.40f, 1.0f};
inline const engine::Color INK{0.95f, 0.95f, 0.92f, 1.0f};
inline const engine::Color SOFT{0.72f, 0.78f, 0.84f, 1.0f};
inline const engine::Color ACCENT{0.96f, 0.70f, 0.20f, 1.0f};
inline const engine::Color GOOD{0.45f, 0.85f, 0.45f, 1.0f};
inline const engine::Color BAD{0.95f, 0.45f, 0.40f, 1.0f};

engine::ui::RectTransform& Node(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
engine::ui::Image& Plate(engine::ui::RectTransform& rt, engine::Color colour, const char* sprite = "panel");
/// A text that shows the localised text of `key` (and follows the language).
engine::ui::Text& KeyText(engine::ui::RectTransform& rt, const char* key, float size,
                          engine::TextAnchor anchor, engine::Color colour);
/// A text set in code.
engine::ui::Text& PlainText(engine::ui::RectTransform& rt, float size, engine::TextAnchor anchor,
                            engine::Color colour);
/// A button with a localised caption.
engine::ui::Button& CaptionButton(engine::Transform& parent, const char* name, const char* key,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color colour = ACCENT);

}  // namespace sy::merge_ui

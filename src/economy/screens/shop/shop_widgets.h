#pragma once
// The pieces the shop's screens are made of, in the map's flat look: plates, labels (localised or filled
// by code), buttons with a label, and a page view of equal panels. Each is a UI object made under a parent.
#include <string>

#include "engine/math/types.h"
#include "ui/controls/flat_button.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {
class CustomTabView;
class TwoToneButton;
}  // namespace sy

namespace sy::economy::shopui {

inline const engine::Color kInk = FLAT_INK;
inline const engine::Color kDim{0.05f, 0.06f, 0.10f, 0.72f};
inline const engine::Color kPanel{0.13f, 0.16f, 0.24f, 0.96f};
inline const engine::Color kShopBlue{0.30f, 0.52f, 0.78f, 1.0f};
inline const engine::Color kCosmetic{0.62f, 0.40f, 0.72f, 1.0f};
inline const engine::Color kConfirm{0.32f, 0.70f, 0.38f, 1.0f};
inline const engine::Color kDismiss{0.44f, 0.46f, 0.54f, 1.0f};

/// The whole of its parent.
void Stretch(engine::ui::RectTransform& rt);
/// A sliced plate of one colour, not a touch target.
engine::ui::Image& Plate(engine::ui::RectTransform& rt, engine::Color colour);
/// A label whose text code sets (wrapping when `wrap`).
engine::ui::Text& Text(engine::ui::RectTransform& rt, float size, engine::Color colour, bool wrap = false);
/// A label showing the localisation key's text in the language in use.
engine::ui::Text& Localised(engine::ui::RectTransform& rt, const std::string& key, float size,
                            engine::Color colour);
/// A FlatButton with the shop's label size (empty `key`: the label's text is set by code).
TwoToneButton& Button(engine::Transform& parent, const char* name, const std::string& key,
                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                      engine::Color face);
/// The label a `Button` made.
engine::ui::Text& ButtonLabel(TwoToneButton& button);
/// A paged view filling `rt`: panels added under the returned view's content sit side by side.
CustomTabView& PageView(engine::ui::RectTransform& rt, engine::Transform*& content);

}  // namespace sy::economy::shopui

namespace sy::economy::shopui {
/// Places the active pages under `content` side by side, each `page` in size, and lays the view out again
/// on `index` (-1: its highest-priority page).
void LayPages(CustomTabView& view, engine::Transform& content, engine::Vector2 page, int index = -1);
/// "Previous" and "Next" arrows at the left and right edges of `parent`, at height `y`, turning the view's
/// pages one at a time: for a pointer that does not swipe.
void PageArrows(engine::Transform& parent, CustomTabView& view, float y);
}  // namespace sy::economy::shopui

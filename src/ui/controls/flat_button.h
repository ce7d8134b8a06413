#pragma once
// FlatButton: a labelled button in the map's flat look, built in code under a parent: a sliced face of
// one colour that the button's states tint (lighter under the pointer, darker pressed, greyed when not
// interactable) and a white bold label that turns to ink while pressed. Pictures added to the button's
// graphics keep their own colours and dim with it.
#include <string>

#include "engine/math/types.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class TwoToneButton;

/// The ink of the flat look: light text on the screens' dark panels, and a pressed button's label.
inline const engine::Color FLAT_INK{0.97f, 0.94f, 0.86f, 1.0f};

/// A button `size` at `position` from `anchor` of `parent`, its label showing the localisation key's text
/// (an empty key: the label's text is set by code) at `labelSize` points.
TwoToneButton& FlatButton(engine::Transform& parent, const char* name, const std::string& key,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                          engine::Color face, float labelSize = 21.0f);
/// The label a FlatButton made.
engine::ui::Text& FlatButtonLabel(TwoToneButton& button);

}  // namespace sy

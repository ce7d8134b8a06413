#pragma once
// DefaultControls: builds the kit's controls as object trees with the kit's own sprites and sizes, ready to
// restyle. Screens made in code and tests start from these; the trees are ordinary objects and components.
#include "engine/object/game_object.h"

namespace engine::ui {

class Dropdown;
class InputField;
class Scrollbar;
class Slider;

class DefaultControls {
  public:
    /// A dropdown (160 x 30) with a caption, an arrow and an inactive list template of one item row. `add`
    /// adds the dropdown component (a kind of dropdown) to the root; a plain Dropdown without it.
    static Dropdown& CreateDropdown(Transform& parent, Dropdown& (*add)(GameObject&) = nullptr);
    /// A slider (160 x 20): a background bar, a fill and a round handle, value 0..1. `add` adds the slider
    /// component (a kind of slider) to the root; a plain Slider without it.
    static Slider& CreateSlider(Transform& parent, Slider& (*add)(GameObject&) = nullptr);
    /// A scrollbar (160 x 20, left to right): a frame with a handle of size 0.2.
    static Scrollbar& CreateScrollbar(Transform& parent);
    /// An input field (160 x 30): a text with a placeholder "Enter text...".
    static InputField& CreateInputField(Transform& parent);
};

}  // namespace engine::ui

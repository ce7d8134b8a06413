#pragma once
// MapOverlayUi: the pieces the edit mode's and the bridges' on-screen controls are made of: an overlay
// canvas over the world map and a flat, coloured button whose label comes from the UI table.
#include "engine/math/types.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

struct MapOverlayUi {
    /// The room kept between a button's label and each side of its face.
    static constexpr float BUTTON_TEXT_MARGIN = 16.0f;
    /// A screen-space canvas under `parent` drawn over the map at `sortingOrder`, taking pointer input;
    /// with `scaled` it scales with the screen from 1280 x 720, else its units are pixels.
    static engine::Transform& Canvas(engine::Transform& parent, const char* name, int sortingOrder,
                                     bool scaled);
    /// A button at `anchor` of its parent, `position` from there, its label the localised `key`.
    static engine::ui::Button& Button(engine::Transform& parent, const char* name, const char* key,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color face);
    /// A centred, localised label at `anchor` of its parent (no input).
    static engine::ui::Text& Label(engine::Transform& parent, const char* name, const char* key,
                                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                   float fontSize);
    /// Switches the button's object on or off and its input, touching only what changes.
    static void SetShown(engine::ui::Button* button, bool shown, bool interactable);
};

}  // namespace sy

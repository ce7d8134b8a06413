#pragma once
// UiSprites: the UI kit's own sprites, all in one atlas: "white", "panel" and "button" (rounded, sliced),
// "frame" (a sliced outline), "knob" (a disc), "checkmark", "arrow" (pointing down, for dropdowns).
// A PNG of the same name under the data folder's `ui/` replaces the drawn shape (its slicing border from
// `ui/<name>.border`, four numbers: left bottom right top); until artwork exists the shapes are drawn here.
#include <memory>
#include <string_view>

#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"

namespace engine::ui {

class UiSprites {
  public:
    /// The kit sprite of that name; the "white" sprite (logged once) for an unknown name.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static std::shared_ptr<Sprite> White() { return Get("white"); }
    static std::shared_ptr<Texture2D> atlas();
    /// Forgets the atlas (tests that change the data folder).
    static void Reset();
};

}  // namespace engine::ui

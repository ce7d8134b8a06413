#pragma once
// Cursor: the mouse pointer's picture. Game code asks for a picture (an RGBA image, its hot spot in
// pixels from the top left) or for the system's own arrow (no image); the window driver shows it from the
// next frame on. Without a window it is only remembered.
#include <memory>

#include "engine/math/types.h"

namespace engine {

struct Image;

class Cursor {
  public:
    /// Shows `image` as the pointer with its hot spot at `hotspot`; null gives the system's arrow.
    static void SetCursor(std::shared_ptr<const Image> image, Vector2 hotspot);
    static const std::shared_ptr<const Image>& image();
    static Vector2 hotspot();
    /// Rises with every change, so a driver shows a new picture only when there is one.
    static int changeCount();
};

}  // namespace engine

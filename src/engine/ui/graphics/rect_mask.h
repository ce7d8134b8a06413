#pragma once
// RectMask: clips every graphic below it to its own rectangle (the viewport of a scroll view). Graphics
// wholly outside are not drawn at all, and pointer rays outside the rectangle do not reach them.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine::ui {

class RectMask final : public Behaviour {
  public:
    /// Grows (or, negative, shrinks) the clip on each side, in the mask's local units.
    Vector4 padding{0.0f};  // left, bottom, right, top
};

}  // namespace engine::ui

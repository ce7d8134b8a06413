#pragma once
// MixedPhysicsRaycaster: the 3D ray caster for objects that sit inside UI elements (a spinning reward
// model in a panel). A hit whose object has a UI graphic above it takes that graphic's draw depth in its
// canvas (and the canvas's sorting order), so it sorts among the UI like the element it sits in. Hits
// given a depth already are left alone.
#include "engine/ui/events/base_raycaster.h"

namespace engine::ui {
class Graphic;
}

namespace sy {

class MixedPhysicsRaycaster : public engine::ui::PhysicsRaycaster {
  public:
    void Raycast(const engine::ui::PointerEventData& e, std::vector<engine::ui::RaycastResult>& out) override;
    /// The draw depth of `g` in its root canvas, counted as the graphic ray caster counts it (1 for the
    /// first graphic drawn); 0 when it is not drawn.
    static int AbsoluteDepth(const engine::ui::Graphic& g);
};

}  // namespace sy

#pragma once
// CenterContainerForOpening: turns a claimed container into its reward box when it is opened. The
// container glides to the centre of its parent along the curves of claimContainerAnimData; its reward box
// then appears where the container sits, the container leaves the save's queue of unopened containers
// and goes back to the cargo pool, and the caller gets the box.
#include <functional>

#include "engine/routine/routine.h"
#include "roundscreens/widgets/custom_curve_ui_animation.h"

namespace sy {

class ContainerCargoObject;
namespace objectives {
class RewardBox;
}

class CenterContainerForOpening {
  public:
    CenterContainerForOpening();

    /// The glide; its target is kept (the container is still needed when it ends).
    CustomCurveUIAnimationData claimContainerAnimData;

    /// The routine; `onOpened` is called with the new box (null when the container has no reward box).
    engine::Routine CenterContainer(ContainerCargoObject& container,
                                    std::function<void(objectives::RewardBox*)> onOpened) const;
};

}  // namespace sy

#pragma once
// CenterContainerForOpening: turns a claimed container into its reward box when it is opened. The
// container glides to the centre of its parent along the curves of claimContainerAnimData; its reward box
// then appears where the container sits, the container leaves the save's queue of unopened containers
// and goes back to the cargo pool, and the caller gets the box.
#include <functional>

#include "engine/routine/routine.h"
#include "ui/tweens/custom_curve_ui_animation.h"

namespace engine {
class Transform;
}

namespace sy {

class ContainerCargoObject;
namespace objectives {
class RewardBox;
}

class CenterContainerForOpening {
  public:
    /// Makes the reward box of a container that has no box template, under `at`; null when it cannot.
    using MakeRewardBox = std::function<objectives::RewardBox*(ContainerCargoObject&, engine::Transform& at)>;

    CenterContainerForOpening();

    /// The glide; its target is kept (the container is still needed when it ends).
    CustomCurveUIAnimationData claimContainerAnimData;

    /// The routine; `onOpened` is called with the new box (null when the container has no reward box).
    /// The box is made from the container's box template, or by `makeBox` when it has none. It is
    /// detached from the container into the container's own parent, keeping its place on screen.
    engine::Routine CenterContainer(ContainerCargoObject& container,
                                    std::function<void(objectives::RewardBox*)> onOpened,
                                    MakeRewardBox makeBox = {}) const;
};

}  // namespace sy

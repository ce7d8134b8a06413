/*
 * Keeps a list of begun camera tweens and decides by priority whether a new one may join. The list
 * holds plain pointers it does not own, so a tween has to be taken off with EndTween before it is
 * destroyed.
 */
#include "presentation/camera/motion/camera_tween_helper.h"

#include <algorithm>

namespace sy {

bool CameraTweenHelper::BeginTween(ICameraTween& tween) {
    // This check comes before any cancelling, so a refused tween leaves the others untouched.
    // Equal priority passes: a running 15 refuses a 10 but gives way to another 15.
    for (const ICameraTween* running : activeTweens_)
        if (running != &tween && running->priority() > tween.priority()) return false;
    // Cancelling ends each tween, which takes itself off the list: work on a copy.
    const std::vector<ICameraTween*> running = activeTweens_;
    for (ICameraTween* other : running)
        if (other != &tween) CheckPriorityAndStop(*other, tween);
    activeTweens_.erase(std::remove_if(activeTweens_.begin(), activeTweens_.end(),
                                       [&](const ICameraTween* t) { return t != &tween; }),
                        activeTweens_.end());
    // A tween that begins again while listed is not entered twice.
    if (std::find(activeTweens_.begin(), activeTweens_.end(), &tween) == activeTweens_.end())
        activeTweens_.push_back(&tween);
    return true;
}

void CameraTweenHelper::EndTween(ICameraTween& tween) {
    activeTweens_.erase(std::remove(activeTweens_.begin(), activeTweens_.end(), &tween), activeTweens_.end());
}

bool CameraTweenHelper::CheckPriorityAndStop(ICameraTween& running, ICameraTween& incoming) {
    if (incoming.priority() < running.priority()) return false;
    running.CancelTween();
    return true;
}

}  // namespace sy

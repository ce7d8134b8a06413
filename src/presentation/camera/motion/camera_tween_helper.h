#pragma once
// CameraTweenHelper: the round camera's arbiter of camera tweens. A tween asks to begin; it is refused
// while a listed tween of higher priority runs, and otherwise every listed tween (none above it) is
// cancelled and the new one is listed until it ends. Listing the begun tweens is what lets a high-priority
// shake hold off a lesser one instead of every shake piling up on the camera.
#include <vector>

namespace sy {

class ICameraTween {
  public:
    virtual ~ICameraTween() = default;
    virtual void CancelTween() = 0;
    virtual int priority() const = 0;
};

class CameraTweenHelper {
  public:
    enum Priority : int { NONE = 0, LOW = 5, MEDIUM = 10, HIGH = 15, IMPORTANT = 20, CRITICAL = 25 };

    /// True when `tween` may run now (it is then listed); false when a listed tween outranks it.
    bool BeginTween(ICameraTween& tween);
    /// Takes `tween` off the list (it ended or was cancelled).
    void EndTween(ICameraTween& tween);
    /// False when `incoming` ranks below `running`; else `running` is cancelled and true returned.
    static bool CheckPriorityAndStop(ICameraTween& running, ICameraTween& incoming);

    const std::vector<ICameraTween*>& activeTweens() const { return activeTweens_; }

  private:
    std::vector<ICameraTween*> activeTweens_;
};

}  // namespace sy

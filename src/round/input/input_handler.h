#pragma once
// InputHandler: a receiver of the round's touches (touchable colliders, the level's default receiver, a
// train's touch controller).
#include "round/input/game_touch.h"

namespace sy {

class InputHandler {
  public:
    virtual ~InputHandler() = default;
    virtual void TouchMoved(const GameTouch& touch) = 0;
    virtual void TouchBegan(const GameTouch& touch) = 0;
    virtual void TouchEnded(const GameTouch& touch) = 0;
    /// The touch was dropped (focus lost, input cancelled); no touch comes with it.
    virtual void TouchCancelled() = 0;
};

}  // namespace sy

#pragma once
// TrainInputHandler: a train's touch controller as the round's input sees it — a receiver that owns one
// finger at a time.
#include "round/input/input_handler.h"

namespace sy {

class TrainInputHandler : public InputHandler {
  public:
    /// A finger is on this train now.
    virtual bool IsHandlingInput() const = 0;
};

}  // namespace sy

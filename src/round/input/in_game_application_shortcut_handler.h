#pragma once
// InGameApplicationShortcutHandler: a home-screen shortcut that arrives during a round is used up at once,
// so that it has no effect there.
#include "engine/object/component.h"

namespace sy {

class InGameApplicationShortcutHandler : public engine::Behaviour {
  public:
    void Awake() override;
};

}  // namespace sy

#pragma once
// ReparentGameObjectWhenUIHides: moves an effect out of its window when the window begins to hide, so it
// plays out outside the fading window, and destroys it later when asked.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace sy {

class ReparentGameObjectWhenUIHides : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> newParent;  // the scene's top level when not set
    float destoryObjectAfterDelay = -1.0f;      // never

    void ParentHide();

  protected:
    void Awake() override;

  private:
    engine::Subscription parentHide_;
};

}  // namespace sy

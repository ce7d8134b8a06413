#pragma once
// LoadSceneOnClick: a UI button that changes scene: a click loads `sceneToLoad` through the loading screen,
// unless a change is already being requested.
//
// Fields: "sceneToLoad" (a scene name or build index; an unknown one is logged with the file and field and
// the button does nothing).
#include <optional>

#include "core/boot/scenes.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class LoadSceneOnClick : public engine::Behaviour {
  public:
    std::optional<Scenes> sceneToLoad;

    void Read(const engine::FieldReader& r);
    void OnClicked();

  protected:
    void Start() override;
    void OnDestroy() override { clicked_ = engine::Subscription(); }

  private:
    engine::Subscription clicked_;
};

}  // namespace sy

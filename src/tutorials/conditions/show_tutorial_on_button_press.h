#pragma once
// ShowTutorialOnButtonPress: a button on the world map whose click queues a tutorial unless a map tutorial
// is already queued or running (whether it was completed is not asked: the map's tile count replays the
// guide's tour of the map this way).
//
// Fields (World scene): "kickOffTutorial" (a tutorial's resource path), "button" (the path of the
// object, from the scene root, that is pressed; it gets a button when it has none and catches the
// pointer).
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class TutorialData;

class ShowTutorialOnButtonPress : public engine::Behaviour {
  public:
    std::shared_ptr<TutorialData> kickOffTutorial;
    std::string buttonPath;
    engine::Ref<engine::ui::Button> button;

    ShowTutorialOnButtonPress() = default;
    ShowTutorialOnButtonPress(const ShowTutorialOnButtonPress& other)
        : engine::Behaviour(other), kickOffTutorial(other.kickOffTutorial), buttonPath(other.buttonPath) {}

    /// A missing tutorial is logged with the file and field; the button then does nothing.
    void Read(const engine::FieldReader& r);
    /// What a click does: queues the tutorial when none is queued or running; true when it queued it.
    bool HandleClick();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace sy

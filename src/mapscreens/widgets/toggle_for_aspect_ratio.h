#pragma once
// ToggleGameObjectsForAspectRatio and TogglePositionForAspectRatio: switch objects on and off, or move
// an element, between a layout for screens narrower than a target aspect ratio (width / height) and one
// for wider screens; they follow every change of the screen's size. A ratio equal to the target counts
// as wide.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace sy {

class ToggleGameObjectsForAspectRatio : public engine::Behaviour {
  public:
    float targetAspectRatio = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> activateWhenLower;
    std::vector<engine::Ref<engine::GameObject>> activateWhenHigher;

    void CheckAspectRatio(float aspectRatio) { Activate(aspectRatio < targetAspectRatio); }
    void Activate(bool isLower);

  protected:
    void Start() override;
    void OnDestroy() override { resized_ = {}; }

  private:
    engine::Subscription resized_;
};

class TogglePositionForAspectRatio : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> target;
    float targetAspectRatio = 1.0f;
    engine::Vector2 landscapePosition{0.0f};
    engine::Vector2 portraitPosition{0.0f};

    void CheckAspectRatio(float aspectRatio) { Activate(aspectRatio < targetAspectRatio); }
    void Activate(bool isPortrait);

  protected:
    void Start() override;
    void OnDestroy() override { resized_ = {}; }

  private:
    engine::Subscription resized_;
};

}  // namespace sy

#pragma once
// TimeRemainingView: the round's seconds left, rounded up. TimeRemainingViewCircleFill: the share of the
// round's time as a filled circle, emptying when reversed, optionally coloured along a gradient. Both follow
// the Game state's enter and update.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class TimeRemainingView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> timeLabel;
    void UpdateLabel();

  protected:
    void Start() override;
    void OnDestroy() override;
};

class TimeRemainingViewCircleFill : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> fillImage;
    bool reverse = false;
    bool useGradient = false;
    /// Colours at even steps from the round's start (0) to its end (1).
    std::vector<engine::Color> fillGradient;
    void UpdateLabel();

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace sy

#pragma once
// FlashingUIElement: while flashing, its graphics step through a list of colours, each shown for
// 1 / flashSpeed seconds of game time; colour 0 is the rest colour, shown again when it stops.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/controls/two_tone_colours.h"

namespace sy {

class FlashingUIElement : public engine::Behaviour, public IFlashable {
  public:
    float flashSpeed = 2.0f;
    std::vector<engine::Color> flashColours;
    std::vector<engine::Ref<engine::ui::Graphic>> elements;

    bool isFlashing() const { return isFlashing_; }
    void setIsFlashing(bool on);
    void StartFlashing() override { isFlashing_ = true; }
    void StopFlashing() override;
    void Update() override;

  private:
    void SetColour(std::size_t index);
    bool isFlashing_ = false;
};

}  // namespace sy

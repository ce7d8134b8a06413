#pragma once
// TwoToneGraphic: a standalone two-colour graphic: its base graphics show the main colour and its decals
// the other; isAlternateColour swaps which of the two is main. It can flash like the two-tone controls.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/controls/two_tone_colours.h"

namespace sy {

class TwoToneGraphic : public engine::Behaviour, public IFlashable {
  public:
    std::vector<engine::Ref<engine::ui::Graphic>> baseGraphics;
    std::vector<engine::Ref<engine::ui::Graphic>> decalsGraphics;
    engine::Color primaryColour = engine::Color::White();
    engine::Color secondaryColour = engine::Color::Black();
    float fadeDuration = 0.1f;
    float flashSpeed = 2.0f;

    engine::Color mainColour() const { return isAlternateColour_ ? primaryColour : secondaryColour; }
    engine::Color altColour() const { return isAlternateColour_ ? secondaryColour : primaryColour; }
    bool isAlternateColour() const { return isAlternateColour_; }
    /// A different value is stored and shown with the fade; the same value does nothing.
    void SetAlternateColour(bool value);
    bool isFlashing() const { return isFlashing_; }
    void StartFlashing() override { isFlashing_ = true; }
    void StopFlashing() override { isFlashing_ = false; }
    void OnPropertyUpdated();
    void SetColours(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics,
                    const engine::Color& colour, bool instant) const;
    void Update() override;

  protected:
    void OnEnable() override;

  private:
    bool isAlternateColour_ = false;
    bool isFlashing_ = false;
};

}  // namespace sy

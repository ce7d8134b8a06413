#pragma once
// The gradient graphics' colours from the theme: start and end colour keys, both valid or left alone.
#include "engine/object/ref.h"
#include "ui/effects/gradient_image.h"
#include "ui/themes/theme_toggle_behaviour.h"
#include "ui/themes/themed_colour.h"

namespace sy {

class NightTimeUIGradient : public ThemeToggleBehaviour {
  public:
    engine::Ref<GradientImage> gradient;
    ThemedColour startColor, endColor;
    void UpdateColours() override;

  protected:
    void OnStartTheme() override;
};

class NightTimeUIScrollingGradient : public ThemeToggleBehaviour {
  public:
    engine::Ref<ScrollingGradientImage> gradient;
    ThemedColour startColor, endColor;
    void UpdateColours() override;

  protected:
    void OnStartTheme() override;
};

}  // namespace sy

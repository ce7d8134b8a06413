#pragma once
// NightTimeStarPanelGraphic: tints a graphic of the star panel with a theme colour, and with a second one
// for the rest of the round once a crash has knocked a star off a train.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "ui/themes/theme_toggle_behaviour.h"
#include "ui/themes/themed_colour.h"

namespace engine::ui {
class Graphic;
}

namespace sy {

class NightTimeStarPanelGraphic : public ThemeToggleBehaviour {
  public:
    engine::Ref<engine::ui::Graphic> graphic;
    ThemedColour themeColour;
    ThemedColour themeColourNot100;

    /// The colour now: the second one once a star was dropped this round.
    engine::Color Colour() const;
    void UpdateColours() override { UpdateColours(false); }
    void UpdateColours(bool instant);

  protected:
    void OnStartTheme() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine UpdateNextFrame();
    void AskForUpdate();
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy

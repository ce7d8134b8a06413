#pragma once
// UIPromoButton_EventActive: the promotion of a running special event, with the time it has left. Not
// shown before remote configuration has synced; with an event named, shown while that event runs, with
// none, always. Its text is rewritten only when the time shown would change.
#include <string>

#include "core/time/date_utils_date_time.h"
#include "engine/object/ref.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "round/scoring/special_event.h"

namespace engine::ui {
class Text;
}

namespace sy {

class UIPromoButton_EventActive : public UIPromoButton {
  public:
    SpecialEvent::Type whichEvent = SpecialEvent::Type::None;
    engine::Ref<engine::ui::Text> timeRemainingText;
    /// Shown before the sync and once the event has ended (a localisation key).
    std::string fallbackString = "UI_SpecialOffers_LimitedTime";
    TimeSpan lastDisplayedTimeSpan{0};

    bool IsShowableFromSpecialCases() const override;
    /// Whether `next` would be shown differently from `shown`: another day, hour or minute count, or,
    /// under an hour, another second.
    static bool WouldTextChange(TimeSpan shown, TimeSpan next);

  protected:
    void Update() override;

  private:
    static bool HasSynced();
};

}  // namespace sy

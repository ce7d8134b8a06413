/*
 * Each Update works out the time left to the event's end and compares it with the span last
 * written, so the text changes only when its reading would. When the event has no time left, or
 * cannot be asked, the localised fallback takes its place. Whether the button may show rests on
 * the same readiness test.
 */
#include "presentation/map/promo/ui_promo_button_event_active.h"

#include <chrono>

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "engine/time/seconds_per_day.h"
#include "engine/ui/text/text.h"
#include "round/scoring/special_event_manager.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

bool UIPromoButton_EventActive::HasSynced() {
    // The map's special events read the run's remote configuration.
    return SpecialEventManager::IsReady();
}

bool UIPromoButton_EventActive::IsShowableFromSpecialCases() const {
    if (!HasSynced()) return false;
    if (whichEvent == SpecialEvent::Type::None) return true;
    const SpecialEventManager* events = SpecialEventManager::instance();
    return events && events->IsEventActive(whichEvent);
}

// From 2h 05m 40s to 2h 05m 39s nothing changes; from 5m 40s to 5m 39s the seconds count and the
// result is true.
bool UIPromoButton_EventActive::WouldTextChange(TimeSpan shown, TimeSpan next) {
    using std::chrono::duration_cast;
    using Days = std::chrono::duration<std::int64_t, std::ratio<engine::SECONDS_PER_DAY>>;
    const auto d = [](TimeSpan t) { return duration_cast<Days>(t).count(); };
    const auto h = [](TimeSpan t) { return duration_cast<std::chrono::hours>(t).count() % 24; };
    const auto m = [](TimeSpan t) { return duration_cast<std::chrono::minutes>(t).count() % 60; };
    const auto s = [](TimeSpan t) { return duration_cast<std::chrono::seconds>(t).count() % 60; };
    if (d(shown) != d(next) || h(shown) != h(next) || m(shown) != m(next)) return true;
    return next < std::chrono::hours(1) && s(shown) != s(next);
}

void UIPromoButton_EventActive::Update() {
    engine::ui::Text* text = timeRemainingText.Get();
    if (!text) return;
    const SpecialEventManager* events = SpecialEventManager::instance();
    if (HasSynced() && events) {
        const TimeSpan left = events->GetEndTimeUTC(whichEvent) - ZintuTime::UtcNow();
        if (left > TimeSpan::zero()) {
            if (WouldTextChange(lastDisplayedTimeSpan, left)) {
                text->SetText(DateUtils::ToPrettyString(left));
                // Moves only along with the text, so many small steps are measured against what is
                // on screen and add up to a change.
                lastDisplayedTimeSpan = left;
            }
            // Leaves even when nothing was rewritten, or the fallback would replace a running
            // countdown.
            return;
        }
    }
    const std::string fallback = Localisation::GetString(fallbackString);
    if (text->text() != fallback) text->SetText(fallback);
}

}  // namespace sy

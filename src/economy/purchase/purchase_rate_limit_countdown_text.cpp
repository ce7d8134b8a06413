/*
 * Polls a rate limiter and writes its remaining time through a localised format. Start fills in
 * the references left unset, and Refresh compares the seconds part with that of the last span
 * handled to avoid formatting text every frame.
 */
#include "economy/purchase/purchase_rate_limit_countdown_text.h"

#include <chrono>

#include "core/time/date_utils.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(PurchaseRateLimitCountdownText);

namespace {

/// The seconds within the minute, 0 to 59 (negative for a negative span, as the starting mark is).
long long SecondsComponent(TimeSpan span) {
    // The remainder keeps its sign: the starting mark of -3661 s gives -1, which no remaining time
    // matches, as TimeRemaining never goes below zero. 125 s gives 5.
    return std::chrono::duration_cast<std::chrono::seconds>(span).count() % 60;
}

}  // namespace

void PurchaseRateLimitCountdownText::Read(const engine::FieldReader& r) {
    r.Read("format", formatKey);
}

void PurchaseRateLimitCountdownText::Start() {
    if (!limiter) limiter = gameObject().GetComponentInParent<PurchaseRateLimiter>();
    if (!label) label = gameObject().GetComponent<engine::ui::Text>();
}

void PurchaseRateLimitCountdownText::Refresh() {
    const PurchaseRateLimiter* source = limiter.Get();
    if (!source) return;
    const TimeSpan remaining = source->TimeRemaining();
    if (SecondsComponent(remaining) == SecondsComponent(displayed_)) return;
    if (engine::ui::Text* text = label.Get())
        text->SetText(Localisation::Format(formatKey, {DateUtils::ToPrettyString(remaining)}));
    displayed_ = remaining;
}

}  // namespace sy::economy

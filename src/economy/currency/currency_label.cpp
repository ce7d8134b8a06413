/*
 * Shows a balance as text, counting towards it instead of jumping. Start subscribes to the
 * balance, landing and language events and puts up the first number at once. Later currency events
 * only move the target, and Update advances the shown number and has UpdateText write it, counting
 * starts, steps and finishes on the way.
 */
#include "economy/currency/currency_label.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(CurrencyLabel);

namespace {

// Holds a 64-bit balance to the range of int, where a plain cast would lose the high bits: with a
// 32-bit int, 3000000000 shows as 2147483647.
int ToShown(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CurrencyLabel::Read(const engine::FieldReader& r) {
    r.Read("formatText", formatText);
    r.Read("formatKey", formatKey);
    whichCurrency = Currency(r.Get<std::string>("whichCurrency", Currency::COINS));
}

std::int64_t CurrencyLabel::LandedBalance() const {
    return whichCurrency.balance() - CurrencyCollectionAnimation::GetCurrenciesInQueue(whichCurrency).value;
}

void CurrencyLabel::Start() {
    label_ = gameObject().GetComponent<engine::ui::Text>();
    subscriptions_ +=
        CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency& c) { Retarget(c); });
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [this](CurrencyQueueID, const Currency& c) { Retarget(c); });
    if (!formatKey.empty())
        subscriptions_ += Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { UpdateText(); });
    displayNum_.SetValue(ToShown(LandedBalance()));
    isAnimating_ = false;
    // Taken before UpdateText, so that the first write is not counted as an increment.
    previousFrameNumber_ = displayNum_.value();
    UpdateText();
}

void CurrencyLabel::Retarget(const Currency& c) {
    // The target is worked out afresh from balance and queue, not moved by a difference, so
    // repeated events end on the same number: 150 held with 50 queued gives 100.
    if (c == whichCurrency) displayNum_.SetTarget(ToShown(LandedBalance()));
}

void CurrencyLabel::Update() {
    // Twice the frame time: a change is counted in half a second.
    if (displayNum_.Update(2.0f * engine::Time::deltaTime())) {
        UpdateText();
        if (!isAnimating_) {
            ++startedCounting;
            isAnimating_ = true;
        }
    } else if (isAnimating_) {
        ++finishedCounting;
        isAnimating_ = false;
    }
}

void CurrencyLabel::UpdateText() {
    const int shown = displayNum_.value();
    // One increment per write that shows a new number, whatever the jump: 10 to 25 counts once.
    if (shown != previousFrameNumber_) ++singleIncrements;
    if (engine::ui::Text* text = label_.Get()) {
        const std::string format = formatKey.empty() ? formatText : Localisation::GetString(formatKey);
        // The format comes from data and is parsed at run time, so a malformed one throws here;
        // the catch still shows the bare number.
        try {
            text->SetText(fmt::format(fmt::runtime(format), shown));
        } catch (const fmt::format_error& e) {
            engine::Log::Error("CurrencyLabel '{0}': bad format \"{1}\" ({2})", gameObject().name, format,
                               e.what());
            text->SetText(std::to_string(shown));
        }
    }
    previousFrameNumber_ = shown;
}

void CurrencyLabel::OnDestroy() {
    // A label destroyed in mid-count still reports its finish, so starts and finishes stay paired.
    if (isAnimating_) {
        ++finishedCounting;
        isAnimating_ = false;
    }
    // The subscribed lambdas hold this, so they must go before the label does.
    subscriptions_.Clear();
}

}  // namespace sy::economy

/*
 * Connects the crash feedback of the trains with the round: Awake registers this object with
 * TrainsRound and OnDestroy takes it back. SetRound stores the round and forwards its pause and
 * resume events. The other calls look the round up each time and do without it, or without the
 * service they need, when it is absent.
 */
#include "round/crashes/crash_feedback_round.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_currency.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(CrashFeedbackRound);

void CrashFeedbackRound::Awake() {
    TrainsRound::Of(*this).SetCrashFeedback(this);
}

void CrashFeedbackRound::SetRound(RoundContext& round) {
    round_ = &round;
    // Drops the old links first, so a second call does not forward each pause twice.
    subscriptions_.Clear();
    RoundStateEvents& states = round.stateEvents();
    subscriptions_ += states.OnGamePaused.Subscribe([this] { OnGamePaused.Invoke(); });
    subscriptions_ += states.OnGameResumed.Subscribe([this] { OnGameResumed.Invoke(); });
}

void CrashFeedbackRound::OnDestroy() {
    subscriptions_.Clear();
    // Unregisters only if this is still the registered object, so a successor that has taken the
    // place stays.
    if (engine::Scene* scene = gameObject().scene())
        if (TrainsRound* trains = TrainsRound::FindIn(*scene); trains && trains->crashFeedback() == this)
            trains->SetCrashFeedback(nullptr);
}

bool CrashFeedbackRound::SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                                          const std::string* text) {
    const RoundContext* round = round_.Get();
    RoundCrashPresentation* p = round ? round->crashPresentation() : nullptr;
    return p && p->SpawnFlavourText(kind, position, text);
}

std::string CrashFeedbackRound::LocaliseNoun(const std::string& key) const {
    const RoundContext* round = round_.Get();
    const RoundCrashPresentation* p = round ? round->crashPresentation() : nullptr;
    // Without a presentation the caller gets the key itself back as the noun.
    return p ? p->LocaliseNoun(key) : key;
}

void CrashFeedbackRound::GiveCurrency(const CrashReward& amount, float viewportX, float viewportY) {
    const RoundContext* round = round_.Get();
    CargoCurrencyBank* bank = round ? round->currencyBank() : nullptr;
    if (!bank) {
        // The reward is dropped here: it is logged, not kept for later.
        engine::Log::Warning("No currency store to give {0} {1} from a crash", amount.value, amount.currency);
        return;
    }
    bank->AddToBank(CurrencyAmount{amount.currency, amount.value}, viewportX, viewportY);
}

engine::Camera* CrashFeedbackRound::UiCamera() const {
    const RoundContext* round = round_.Get();
    return round ? round->uiCamera() : nullptr;
}

}  // namespace sy

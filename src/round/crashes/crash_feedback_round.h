#pragma once
// CrashFeedbackRound: the round as crash counting, its badges and the near-miss tracker see it. While it
// lives it is their ICrashFeedbackServices: currency goes to the round's currency store, flavour texts,
// localised nouns come from the presentation when one is registered (RoundCrashPresentation), and the 3D
// user-interface camera is the round's own (its context's, once the view has made one). It raises the pause
// screen's opening and closing as its own events.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/assembly/round_context.h"
#include "trains/components/crash/crash_feedback_services.h"

namespace sy {

/// The flavour-text manager and the localisation, as crash feedback uses them.
class RoundCrashPresentation {
  public:
    virtual ~RoundCrashPresentation() = default;
    /// As ICrashFeedbackServices::SpawnFlavourText.
    virtual bool SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                                  const std::string* text) = 0;
    virtual std::string LocaliseNoun(const std::string& key) const = 0;
};

class CrashFeedbackRound : public engine::Behaviour, public ICrashFeedbackServices {
  public:
    CrashFeedbackRound() = default;
    // A copy (a scene template instantiated) registers itself when it wakes; it takes no subscriptions.
    CrashFeedbackRound(const CrashFeedbackRound& other)
        : engine::Behaviour(other), ICrashFeedbackServices(other) {}

    /// The round whose interface camera the badges are placed under; its pause and resume are relayed to
    /// the crash feedback from now on.
    void SetRound(RoundContext& round);

    void Awake() override;
    void OnDestroy() override;

    /// Without a presentation no text is shown (false).
    bool SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                          const std::string* text) override;
    /// Without a presentation the key itself.
    std::string LocaliseNoun(const std::string& key) const override;
    /// Without a currency store nothing is given (logged as a warning).
    void GiveCurrency(const CrashReward& amount, float viewportX, float viewportY) override;
    /// The round's interface camera; null without a round or before its view made one.
    engine::Camera* UiCamera() const override;

  private:
    engine::Ref<RoundContext> round_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy

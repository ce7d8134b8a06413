#pragma once
// CurrencyLabel: a text label showing a currency's balance less what is still flying in, counting to a
// new value over half a second when an amount lands or the balance changes.
#include <string>

#include "core/display/fluid_number_display.h"
#include "economy/currency/currency.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy::economy {

class CurrencyLabel : public engine::Behaviour {
  public:
    CurrencyLabel() = default;
    CurrencyLabel(const CurrencyLabel& o)
        : engine::Behaviour(o),
          formatText(o.formatText),
          formatKey(o.formatKey),
          whichCurrency(o.whichCurrency) {}

    /// {0} is the shown value.
    std::string formatText = "${0}";
    /// When set, the format is this key's text in the language shown (it follows a change of language)
    /// instead of `formatText`.
    std::string formatKey;
    Currency whichCurrency = Currency::Coins();

    bool isAnimating() const { return isAnimating_; }
    int shownValue() const { return displayNum_.value(); }
    /// The balance less what is queued: what the label counts towards.
    std::int64_t LandedBalance() const;
    void UpdateText();

    // Sound cues, as counters for now: how often each fired.
    int startedCounting = 0;
    int singleIncrements = 0;
    int finishedCounting = 0;

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Retarget(const Currency& c);

    engine::Ref<engine::ui::Text> label_;
    FluidNumberDisplay displayNum_;
    bool isAnimating_ = false;
    int previousFrameNumber_ = 0;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy

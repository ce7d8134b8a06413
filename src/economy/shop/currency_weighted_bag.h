#pragma once
// CurrencyWeightedBag: a gacha bag that gives one currency amount chosen by weight, into the cargo
// collection queue so that its coins fly in when claimed.
#include <vector>

#include "economy/currency/currency_amount.h"
#include "economy/shop/i_gacha_bag.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy::economy {

class CurrencyWeightedBag : public IGachaBag {
  public:
    struct CurrencyWeighting {
        CurrencyAmount amount;
        float weight = 1.0f;
    };
    std::vector<CurrencyWeighting> currencyWeights;
    /// Available once every one of these tutorial flags is set.
    TutorialCompleteFlags conditionToUnlock = TutorialCompleteFlags::NONE;
    /// What the last give drew (for a result view).
    CurrencyAmount lastGiven;

    void GiveItemFromBag(engine::Transform* owner) override;
    bool IsAvailable() const override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy

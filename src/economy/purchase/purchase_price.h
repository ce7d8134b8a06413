#pragma once
// PurchasePrice: what something costs and the purchase sequence that pays for it: in-game currency whose
// cost steps up with the number already bought, a rewarded advert (shown by the advert service the caller
// hands in; none means no advert is ready), or nothing. A sequence begins, pays and completes exactly once;
// while any runs, IsProcessingPurchases holds and other purchases are refused by their buttons.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/currency/currency_amount.h"
#include "engine/event/event.h"

namespace sy::economy {

class RewardedAdverts;

enum class PurchaseResult : std::int32_t { FAILED = 1, COMPLETED = 3 };

class PurchasePrice {
  public:
    enum class Method : std::int32_t { VIRTUAL_CURRENCY = 0, ADVERT = 2, FREE = 3 };
    /// From `numPurchased` bought on, each further purchase costs `stepUpAmount` more.
    struct StepUpPrice {
        std::int32_t numPurchased = 0;
        std::int32_t stepUpAmount = 0;
    };
    using SuccessCallbackHandler = std::function<void(PurchaseResult)>;

    Method purchaseType = Method::VIRTUAL_CURRENCY;
    std::string rewardedVideo;
    CurrencyAmount virtualCurrency;
    std::vector<StepUpPrice> stepUpCostAfterN;

    static inline engine::Event<const PurchasePrice&> OnBeganPurchasingSequence;
    static inline engine::Event<const PurchasePrice&, bool> OnCompletedPurchaseSequence;

    Method GetPurchaseType() const { return purchaseType; }
    bool IsRewardedAdvertisement() const { return purchaseType == Method::ADVERT; }
    bool IsFree() const { return purchaseType == Method::FREE; }
    const std::string& AdPlacement() const { return rewardedVideo; }
    bool RequiresInternet() const { return purchaseType == Method::ADVERT; }
    static bool IsProcessingPurchases() { return activePurchaseCount_ > 0; }
    static int activePurchaseCount() { return activePurchaseCount_; }
    /// Forgets running sequences (between tests).
    static void ResetForTest() { activePurchaseCount_ = 0; }

    /// The in-game cost of the next purchase when `n` have been bought, whatever the method. A new value
    /// each call: a caller may keep it.
    CurrencyAmount GetCostForNumPurchased(std::int32_t n) const;
    /// `adverts` pays advert prices; null for none.
    bool CanAfford(std::int32_t n, const RewardedAdverts* adverts) const;
    /// An advert price whose advert `adverts` (null for none) cannot show now.
    bool IsUnavailableAd(const RewardedAdverts* adverts) const;
    /// The cost as a number for a currency price, empty otherwise: what fills a price text.
    std::string GetObjectForFormatString(std::int32_t n) const;
    double GetCostOfPurchase(std::int32_t n) const;
    /// Runs one purchase sequence, an advert price shown by `adverts` (null for none: it fails);
    /// `callback` is called exactly once.
    void DoPurchase(std::int32_t n, RewardedAdverts* adverts, SuccessCallbackHandler callback) const;

    std::string ToString() const;
    static std::string MethodName(Method m);

    /// Authored form: {"purchaseType": "VIRTUAL_CURRENCY", "virtualCurrency": {...},
    /// "stepUpCostAfterN": [{"numPurchased": 2, "stepUpAmount": 50}], "rewardedVideo": "..."}.
    static PurchasePrice Read(const engine::FieldReader& r);

  private:
    static void Complete(const PurchasePrice& price, const SuccessCallbackHandler& callback,
                         PurchaseResult r);
    static inline int activePurchaseCount_ = 0;
};

}  // namespace sy::economy

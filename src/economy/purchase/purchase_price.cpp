/*
 * Works out what a purchase costs and runs the sequence that pays for it. DoPurchase raises the
 * shared running count, announces the start and pays by the price's method; each path then ends in
 * Complete, which reports the result, lowers the count and announces the end. Currency and free
 * prices finish before DoPurchase returns, while an advert that was accepted finishes when its
 * result arrives.
 */
#include "economy/purchase/purchase_price.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "economy/purchase/rewarded_adverts.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"

namespace sy::economy {

// Each step adds its amount for the purchases between its threshold and the next. With a base of
// 100 and steps {2, 50} and {4, 100}, n = 5 gives 100 + 50 * 2 + 100 * 1 = 300, while n = 2 still
// costs 100. Steps must be in ascending order, because the loop stops at the first threshold not
// below n.
CurrencyAmount PurchasePrice::GetCostForNumPurchased(std::int32_t n) const {
    std::int64_t cost = virtualCurrency.value;
    for (std::size_t i = 0; i < stepUpCostAfterN.size() && stepUpCostAfterN[i].numPurchased < n; ++i) {
        const std::int64_t from = stepUpCostAfterN[i].numPurchased;
        // The last step is open-ended; any other counts the purchases up to the next step.
        const std::int64_t to = i + 1 < stepUpCostAfterN.size()
                                    ? std::min<std::int64_t>(n, stepUpCostAfterN[i + 1].numPurchased)
                                    : n;
        // Two steps with the same threshold give the earlier one an empty span, so only the later
        // one counts.
        if (to > from) cost += static_cast<std::int64_t>(stepUpCostAfterN[i].stepUpAmount) * (to - from);
    }
    // The sum is kept in 64 bits and limited here, so a steep price stops at the 32-bit limit
    // instead of wrapping round.
    cost = std::clamp<std::int64_t>(cost, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
    return {virtualCurrency.currency, static_cast<std::int32_t>(cost)};
}

bool PurchasePrice::CanAfford(std::int32_t n, const RewardedAdverts* adverts) const {
    switch (purchaseType) {
        case Method::ADVERT:
            return !IsUnavailableAd(adverts);
        case Method::VIRTUAL_CURRENCY:
            return GetCostForNumPurchased(n).CanAfford();
        case Method::FREE:
            return true;
    }
    return false;
}

bool PurchasePrice::IsUnavailableAd(const RewardedAdverts* adverts) const {
    if (purchaseType != Method::ADVERT) return false;
    // No service counts as no advert ready, which makes the price unaffordable in CanAfford.
    return !adverts || !adverts->IsReady(rewardedVideo);
}

std::string PurchasePrice::GetObjectForFormatString(std::int32_t n) const {
    if (purchaseType != Method::VIRTUAL_CURRENCY) return {};
    return std::to_string(GetCostForNumPurchased(n).value);
}

double PurchasePrice::GetCostOfPurchase(std::int32_t n) const {
    return purchaseType == Method::VIRTUAL_CURRENCY ? GetCostForNumPurchased(n).value : 0.0;
}

void PurchasePrice::Complete(const PurchasePrice& price, const SuccessCallbackHandler& callback,
                             PurchaseResult r) {
    // The callback runs while the sequence still counts, so what it triggers sees a purchase running.
    if (callback) callback(r);
    // Lowered before the event, so a listener that checks IsProcessingPurchases no longer counts
    // this sequence.
    --activePurchaseCount_;
    OnCompletedPurchaseSequence.Invoke(price, r == PurchaseResult::COMPLETED);
}

void PurchasePrice::DoPurchase(std::int32_t n, RewardedAdverts* adverts,
                               SuccessCallbackHandler callback) const {
    // Only logged: the sequence still runs, and Complete skips an empty callback.
    if (!callback) engine::Log::Error("{0}.DoPurchase without a callback", ToString());
    // An advert can answer after this price has gone, so the sequence carries its own copy to the
    // end.
    const PurchasePrice copy = *this;
    ++activePurchaseCount_;
    OnBeganPurchasingSequence.Invoke(copy);
    switch (purchaseType) {
        case Method::VIRTUAL_CURRENCY: {
            // The cost is worked out again from n at the moment of spending, and a refused spend
            // ends the sequence as FAILED.
            const bool spent = GetCostForNumPurchased(n).SpendAmount();
            Complete(copy, callback, spent ? PurchaseResult::COMPLETED : PurchaseResult::FAILED);
            return;
        }
        case Method::ADVERT: {
            // A platform may answer one advert twice: only the first answer completes the sequence, so the
            // item is given once and the running count never goes below zero.
            auto answered = std::make_shared<bool>(false);
            // Copies of the callback share one `answered` flag through the pointer, so a second
            // answer is caught whichever copy delivers it.
            if (adverts && adverts->IsReady(rewardedVideo) &&
                adverts->ShowAdWithCallback(rewardedVideo, [copy, callback, answered](AdvertResult result) {
                    if (*answered) {
                        engine::Log::Warning("{0}: a second answer of one advert is ignored",
                                             copy.ToString());
                        return;
                    }
                    *answered = true;
                    // A skipped advert counts as FAILED, just like one that could not play.
                    Complete(copy, callback,
                             result == AdvertResult::Finished ? PurchaseResult::COMPLETED
                                                              : PurchaseResult::FAILED);
                })) {
                return;  // completes when the advert's result arrives
            }
            // Reached with no service, no ready advert or a refused showing. A false return must
            // mean that the callback will not come, since the sequence completes here at once.
            Complete(copy, callback, PurchaseResult::FAILED);
            return;
        }
        case Method::FREE:
            Complete(copy, callback, PurchaseResult::COMPLETED);
            return;
    }
    // A method value outside the enum still has to complete, or the running count would stay
    // raised and block the buttons that check it.
    Complete(copy, callback, PurchaseResult::FAILED);
}

std::string PurchasePrice::MethodName(Method m) {
    switch (m) {
        case Method::VIRTUAL_CURRENCY:
            return "VIRTUAL_CURRENCY";
        case Method::ADVERT:
            return "ADVERT";
        case Method::FREE:
            return "FREE";
    }
    return std::to_string(static_cast<int>(m));
}

std::string PurchasePrice::ToString() const {
    switch (purchaseType) {
        case Method::VIRTUAL_CURRENCY:
            return fmt::format("Price({0}:{1})", MethodName(purchaseType), virtualCurrency.ToString());
        case Method::ADVERT:
            return fmt::format("Price({0}:{1})", MethodName(purchaseType), rewardedVideo);
        case Method::FREE:
            break;
    }
    return fmt::format("Price({0})", MethodName(purchaseType));
}

PurchasePrice PurchasePrice::Read(const engine::FieldReader& r) {
    PurchasePrice price;
    const std::string method = r.Get<std::string>("purchaseType", "VIRTUAL_CURRENCY");
    if (method == "VIRTUAL_CURRENCY") {
        price.purchaseType = Method::VIRTUAL_CURRENCY;
    } else if (method == "ADVERT") {
        price.purchaseType = Method::ADVERT;
    } else if (method == "FREE") {
        price.purchaseType = Method::FREE;
    } else {
        r.Fail("purchaseType", "expected VIRTUAL_CURRENCY, ADVERT or FREE, got \"" + method + "\"");
    }
    r.Read("rewardedVideo", price.rewardedVideo);
    // Read for any method, so an advert or free price may carry a currency cost too;
    // GetCostForNumPurchased reports it whatever the method.
    if (r.Has("virtualCurrency")) price.virtualCurrency = CurrencyAmount::Read(r.Child("virtualCurrency"));
    for (const engine::FieldReader& step : r.Array("stepUpCostAfterN"))
        price.stepUpCostAfterN.push_back(
            {step.Get<std::int32_t>("numPurchased"), step.Get<std::int32_t>("stepUpAmount")});
    if (price.purchaseType == Method::ADVERT && price.rewardedVideo.empty())
        r.Fail("rewardedVideo", "an advert price needs its placement");
    return price;
}

}  // namespace sy::economy

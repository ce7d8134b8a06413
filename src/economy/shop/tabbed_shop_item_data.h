#pragma once
// TabbedShopItemData: a shop item, a data asset saying what one purchase gives, what it costs and when it
// may be bought, keeping the player's purchase count and purchase and viewing times in the save under
// keys built from the asset's name. Every seller works through AttemptPurchase, which pays through the
// price's purchase sequence and, once paid, stamps, gives, counts and then writes the save once. An item
// that would give nothing is refused before anything is paid.
#include <cstdint>
#include <functional>
#include <string>

#include "core/time/date_utils_date_time.h"
#include "core/time/time_units.h"
#include "economy/purchase/purchase_price.h"
#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace engine {
class Transform;
}

namespace sy {
class RewardContainerRow;
}

namespace sy::economy {

class TabbedShopItemData : public engine::DataAsset {
  public:
    static constexpr const char* LAST_SEEN_KEY = "SEENTIME_";
    static constexpr const char* SAVE_KEY = "shop_";
    /// An item was bought: raised once its purchase is given, counted and written.
    static inline engine::Event<TabbedShopItemData&> OnPurchasedItem;

    std::string itemName;  // keys; the name's text takes {0} = units per purchase
    std::string itemDescription;
    std::string priceFormatString;
    std::string bonusLabel;
    std::string icon;
    bool isTimeLimited = false;
    float timeBetweenPurchases = 0.0f;
    TimeUnit timeUnit = TimeUnit::SECONDS;
    bool isDailyPurchase = false;
    float blocksInterstitialsForDuration = 0.0f;
    TimeUnit blocksInterstitialsTimeUnit = TimeUnit::SECONDS;
    std::int32_t maxNumberPurchasable = 0;  // 0 or less: no limit
    PurchasePrice purchasePrice;
    TutorialCompleteFlags unlockedFlags = TutorialCompleteFlags::NONE;
    TutorialCompleteFlags setFlagOnPurchase = TutorialCompleteFlags::NONE;

    // What each kind decides.
    const PurchasePrice& GetPurchasePrice() const { return purchasePrice; }
    virtual std::int32_t unitsToReceivePerPurchase() const = 0;
    virtual std::string GetBonusLabel() const { return {}; }
    virtual bool HasStock() const = 0;
    /// Whether the item is out of stock while its advert price's advert cannot show.
    virtual bool StocksOnlyWithReadyAdvert() const { return false; }
    /// Whether a purchase now would give anything; checked before payment.
    virtual bool CanGive() const = 0;
    /// Gives one purchase; `owner` and `containers` as RewardItem::GiveItemToPlayer takes them.
    virtual void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) = 0;

    std::string ItemSaveKey() const { return SAVE_KEY + name; }
    std::string LastSeenKey() const { return LAST_SEEN_KEY + name; }
    std::string GetItemName() const;
    std::string GetItemDescription() const;
    std::string GetFormattedPrice() const;

    std::int32_t numPurchased() const;
    std::int32_t GetNumPurchased() const { return numPurchased(); }
    void ForceNumPurchased(std::int32_t count);
    CurrencyAmount GetVirtualCurrencyPrice() const {
        return purchasePrice.GetCostForNumPurchased(numPurchased());
    }
    CurrencyAmount GetVirtualCurrencyAmountRemaining() const;
    bool IsLimitedPurchase() const { return maxNumberPurchasable > 0; }
    /// `adverts` (null for none) is the advert service an advert price is paid with.
    bool HasStockAvailable(const RewardedAdverts* adverts) const;
    bool CanPurchase(const RewardedAdverts* adverts) const { return HasStockAvailable(adverts); }
    bool CanAfford(const RewardedAdverts* adverts) const {
        return purchasePrice.CanAfford(numPurchased(), adverts);
    }
    bool CanAffordAndCanPurchase(const RewardedAdverts* adverts) const {
        return CanAfford(adverts) && CanPurchase(adverts);
    }
    bool HasUnlocked() const;

    float secondsBetweenPurchases() const {
        return TimeUnits::GetSecondsValue(timeUnit, timeBetweenPurchases);
    }
    float secondsToBlockInterstitialAfterPurchase() const {
        return TimeUnits::GetSecondsValue(blocksInterstitialsTimeUnit, blocksInterstitialsForDuration);
    }
    DateTime lastPurchaseTime() const;
    void SetLastPurchaseTime(const DateTime& utc);
    TimeSpan timeLeftUntilPurchase() const;
    bool IsTimeLimitedPurchaseAvailable() const;
    DateTime blocksInterstitialsUntil() const;
    DateTime lastSeenTime() const;
    void SetLastSeenTime(const DateTime& utc);
    bool HasSeenToday() const;

    /// Runs one purchase; `successCallback` is called once, with whether it was bought. `owner` is where it
    /// is bought on screen; `containers` the row a container bought joins (none: the save's queue); an advert
    /// price is shown by `adverts` (null for none).
    void AttemptPurchase(const std::function<void(bool)>& successCallback, engine::Transform* owner,
                         RewardContainerRow* containers, RewardedAdverts* adverts);

  protected:
    /// Reads the fields every kind shares.
    void ReadItem(const engine::FieldReader& r);

  private:
    /// ItemSaveKey(), kept: the XP bar reads the count every frame. Made again if the name changes.
    const std::string& KeptSaveKey() const;
    mutable std::string keptSaveKey_;
    mutable std::string keptSaveKeyName_;
};

}  // namespace sy::economy

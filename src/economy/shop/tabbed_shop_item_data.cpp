/*
 * Answers a shop item's questions about price, stock and timing from the active save, and runs a
 * purchase against it. With no save loaded the queries fall back to nothing bought, a date long
 * past and locked, while the setters do nothing. Times are kept in UTC, and the daily rules are
 * cut at the player's local midnight. AttemptPurchase does its refusals first and leaves the rest
 * to the price's completion callback, which may run after the call has returned.
 */
#include "economy/shop/tabbed_shop_item_data.h"

#include <fmt/format.h>

#include "core/time/zintu_time.h"
#include "economy/shop/asset_field.h"
#include "engine/log/log.h"
#include "engine/time/seconds_per_day.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

namespace {

// Stands in for a recorded time when no save is loaded. It lies far enough back that a daily wait
// counted from it has run out.
const DateTime NEVER = DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
constexpr TimeSpan ONE_DAY =
    std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(engine::SECONDS_PER_DAY));

/// Local wall clock less UTC wall clock, now.
TimeSpan LocalOffset() {
    return ZintuTime::Now().ticks - ZintuTime::UtcNow().ticks;
}

/// The start of the local day holding the UTC instant `utc`, as a UTC instant.
DateTime LocalMidnightBefore(const DateTime& utc) {
    // The offset in force now is applied whatever the date of `utc`. With an offset of two hours,
    // 23:30 UTC on the 1st is 01:30 local on the 2nd; local midnight is 00:00 on the 2nd, returned
    // as 22:00 UTC on the 1st.
    const TimeSpan offset = LocalOffset();
    const TimeSpan local = utc.ticks + offset;
    // In C++ the remainder takes the sign of the dividend, so a negative count would round towards
    // the following midnight. Adding a day and taking the remainder again keeps it from zero up
    // to, but not including, one day.
    const TimeSpan midnight =
        local - TimeSpan(((local.count() % ONE_DAY.count()) + ONE_DAY.count()) % ONE_DAY.count());
    return DateTime(midnight - offset, DateTimeKind::Utc);
}

// An empty key gives empty text without a lookup. A text that is no valid format is logged and
// shown unformatted, so a bad translation cannot throw into the shop's display.
std::string Format(const std::string& key, const std::string& arg) {
    const std::string text = key.empty() ? std::string() : Localisation::GetString(key);
    try {
        return fmt::format(fmt::runtime(text), arg);
    } catch (const fmt::format_error&) {
        engine::Log::Error("Shop text '{0}' is not a format of one value", key);
        return text;
    }
}

TimeUnit ReadUnit(const engine::FieldReader& r, const char* key) {
    // An absent key reads as 0, seconds. The range is tested before the cast because static_cast
    // would take any integer without complaint.
    const int unit = r.Get<int>(key, 0);
    if (unit < 0 || unit > 3) r.Fail(key, "expected 0 to 3 (seconds, minutes, hours, days)");
    return static_cast<TimeUnit>(unit);
}

}  // namespace

void TabbedShopItemData::ReadItem(const engine::FieldReader& r) {
    r.Read("itemName", itemName);
    r.Read("itemDescription", itemDescription);
    r.Read("priceFormatString", priceFormatString);
    r.Read("bonusLabel", bonusLabel);
    r.Read("icon", icon);
    r.Read("isTimeLimited", isTimeLimited);
    r.Read("timeBetweenPurchases", timeBetweenPurchases);
    timeUnit = ReadUnit(r, "timeUnit");
    r.Read("isDailyPurchase", isDailyPurchase);
    r.Read("blocksInterstitialsForDuration", blocksInterstitialsForDuration);
    blocksInterstitialsTimeUnit = ReadUnit(r, "blocksInterstitialsTimeUnit");
    r.Read("maxNumberPurchasable", maxNumberPurchasable);
    if (r.Has("purchasePrice")) purchasePrice = PurchasePrice::Read(r.Child("purchasePrice"));
    unlockedFlags = ReadFlagsField(r, "unlockedFlags");
    setFlagOnPurchase = ReadFlagsField(r, "setFlagOnPurchase");
}

std::string TabbedShopItemData::GetItemName() const {
    // For currency items the units depend on the price at the present purchase count, so the
    // name's text can change after a purchase.
    return Format(itemName, std::to_string(unitsToReceivePerPurchase()));
}

std::string TabbedShopItemData::GetItemDescription() const {
    return itemDescription.empty() ? std::string() : Localisation::GetString(itemDescription);
}

std::string TabbedShopItemData::GetFormattedPrice() const {
    return Format(priceFormatString, purchasePrice.GetObjectForFormatString(numPurchased()));
}

const std::string& TabbedShopItemData::KeptSaveKey() const {
    // The key is rebuilt when it has not been made yet or when `name` differs from the one it was
    // built from. The prefix is not empty, so an empty key can only mean not made yet, even for an
    // item whose name is empty.
    if (keptSaveKey_.empty() || keptSaveKeyName_ != name) {
        keptSaveKeyName_ = name;
        keptSaveKey_ = ItemSaveKey();
    }
    return keptSaveKey_;
}

std::int32_t TabbedShopItemData::numPurchased() const {
    const PlayerDataStore* save = ActiveSave();
    return save ? save->GetInt(KeptSaveKey(), 0) : 0;
}

void TabbedShopItemData::ForceNumPurchased(std::int32_t count) {
    // Changes the count alone, leaving the purchase time, the flags and OnPurchasedItem untouched.
    // The next price and the stock limit follow from the new count.
    if (PlayerDataStore* save = ActiveSave()) save->SetInt(ItemSaveKey(), count);
}

CurrencyAmount TabbedShopItemData::GetVirtualCurrencyAmountRemaining() const {
    const CurrencyAmount cost = GetVirtualCurrencyPrice();
    // A price of 500 with 120 held leaves 380; with 800 held the difference is -300, which is
    // returned as 0.
    const std::int64_t left = cost.value - cost.currency.balance();
    return {cost.currency, static_cast<std::int32_t>(std::max<std::int64_t>(left, 0))};
}

bool TabbedShopItemData::HasStockAvailable(const RewardedAdverts* adverts) const {
    if (StocksOnlyWithReadyAdvert() && purchasePrice.IsUnavailableAd(adverts)) return false;
    // With a limit of 3, counts 0 to 2 may still buy and 3 may not. An item without a limit skips
    // the count.
    return HasStock() && (!IsLimitedPurchase() || numPurchased() < maxNumberPurchasable);
}

bool TabbedShopItemData::HasUnlocked() const {
    const PlayerDataStore* save = ActiveSave();
    // Without a save the item counts as locked, whatever its flags.
    return save && save->tutorialProgress.IsSet(unlockedFlags);
}

DateTime TabbedShopItemData::lastPurchaseTime() const {
    PlayerDataStore* save = ActiveSave();
    return save ? save->GetTimeStamp(name) : NEVER;
}

void TabbedShopItemData::SetLastPurchaseTime(const DateTime& utc) {
    if (PlayerDataStore* save = ActiveSave()) save->SetTimeStamp(name, utc);
}

TimeSpan TabbedShopItemData::timeLeftUntilPurchase() const {
    if (!isTimeLimited) return TimeSpan::zero();
    const DateTime now = ZintuTime::UtcNow();
    // Daily items ignore timeBetweenPurchases and open again at the next local midnight. Bought at
    // 23:00 local and asked at 23:30, the item has 30 minutes left. The result goes negative once
    // the wait is over.
    if (isDailyPurchase) return (LocalMidnightBefore(lastPurchaseTime()) + ONE_DAY) - now;
    return (lastPurchaseTime() + TimeUnits::GetAsTimeSpan(timeUnit, timeBetweenPurchases)) - now;
}

bool TabbedShopItemData::IsTimeLimitedPurchaseAvailable() const {
    // An item that is not time limited passes the time test at once, as its time left is zero, so
    // only the unlock decides.
    return timeLeftUntilPurchase() <= TimeSpan::zero() && HasUnlocked();
}

DateTime TabbedShopItemData::blocksInterstitialsUntil() const {
    return lastPurchaseTime() +
           TimeUnits::GetAsTimeSpan(blocksInterstitialsTimeUnit, blocksInterstitialsForDuration);
}

DateTime TabbedShopItemData::lastSeenTime() const {
    PlayerDataStore* save = ActiveSave();
    return save ? save->GetTimeStamp(LastSeenKey()) : NEVER;
}

void TabbedShopItemData::SetLastSeenTime(const DateTime& utc) {
    if (PlayerDataStore* save = ActiveSave()) save->SetTimeStamp(LastSeenKey(), utc);
}

bool TabbedShopItemData::HasSeenToday() const {
    // The day turns at local midnight, not after 24 hours: an item seen at 23:59 is unseen again a
    // minute later.
    return lastSeenTime() >= LocalMidnightBefore(ZintuTime::UtcNow());
}

void TabbedShopItemData::AttemptPurchase(const std::function<void(bool)>& successCallback,
                                         engine::Transform* owner, RewardContainerRow* containers,
                                         RewardedAdverts* adverts) {
    // Holds the callback by reference, which is enough for the refusals below because they finish
    // before this function returns. The completion lambda copies the callback instead, since it
    // may run later.
    const auto done = [&successCallback](bool ok) {
        if (successCallback) successCallback(ok);
    };
    PlayerDataStore* save = ActiveSave();
    if (!save) {
        engine::Log::Error("{0}: no save is loaded to buy into", name);
        return done(false);
    }
    // Refused before payment: once paid, a purchase must give what it sold.
    if (!CanGive()) {
        engine::Log::Error("{0}: refused to sell an item that gives nothing", name);
        return done(false);
    }
    // Read once, so the price asked for and the count stored afterwards rest on the same number.
    const std::int32_t n = numPurchased();
    // The sequence may complete later (an advert): the asset outlives it, as loaded assets stay cached.
    purchasePrice.DoPurchase(n, adverts,
                             [this, n, owner, containers, successCallback](PurchaseResult result) {
                                 if (result != PurchaseResult::COMPLETED) {
                                     if (successCallback) successCallback(false);
                                     return;
                                 }
                                 // The save is looked up again here rather than captured above,
                                 // because an advert may finish long after the purchase began.
                                 PlayerProgression* progression = PlayerProgression::instance();
                                 PlayerDataStore& data = *progression->activePlayerData();
                                 data.SetTimeStamp(name, ZintuTime::UtcNow());
                                 if (setFlagOnPurchase != TutorialCompleteFlags::NONE)
                                     data.tutorialProgress.AddFlag(setFlagOnPurchase);
                                 DoPurchasedItem(owner, containers);
                                 // Counted only after giving: a currency item works out its amount
                                 // from the stored count, so raising it first would give the next
                                 // purchase's amount.
                                 data.SetInt(ItemSaveKey(), n + 1);
                                 // Spend, give, count and stamp are in the save: one write holds them all.
                                 progression->SaveImmediately();
                                 if (successCallback) successCallback(true);
                                 // Listeners run after the caller's callback and already see the
                                 // raised count and the new purchase time.
                                 if (OnPurchasedItem.HasSubscribers()) OnPurchasedItem.Invoke(*this);
                             });
}

}  // namespace sy::economy

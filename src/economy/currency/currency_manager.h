#pragma once
// CurrencyManager: the one place where balances change. Giving adds to the save's balance of a currency,
// spending takes from it when the balance suffices, and each change is announced through static events
// that the labels, the XP bar and the flying coins follow. A given amount that will fly in is announced
// before the balance changes, so that every counter showing "balance less what still flies" never runs
// ahead of the coins.
//
// Negative amounts are refused (logged): giving must never lower a balance and spending never raise one.
// The manager is also the round's currency store, so that what a round earns is kept in the save. The game's
// assembly hands it the save's owner once the owner is up (both live for the run): balances are read from
// and written to that owner's save, which then saves itself; until it is handed one (tests that make their
// own save), the manager uses the owner of the loaded save.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo_currency.h"

namespace sy {
class PlayerDataStore;
class PlayerProgression;
}  // namespace sy

namespace sy::economy {

class CurrencyManager : public CargoCurrencyBank {
  public:
    static constexpr const char* kResourceName = "economy/CurrencyManager";

    /// One row of the icon table: a currency, its sprite and the character that labels replace by it.
    struct CurrencyIcon {
        std::string name;
        std::string icon;
        char16_t character = 0;
        Currency currency() const { return Currency(name); }
    };

    static inline engine::Event<const Currency&> OnCurrencyUpdated;
    static inline engine::Event<const Currency&, std::int32_t> OnCurrencyGiven;
    static inline engine::Event<const Currency&> OnAttemptSpendCurrencyFailed;
    static inline engine::Event<const Currency&, std::int32_t, engine::Vector2> OnCurrencyGivenFromScreenPos;
    static inline engine::Event<const Currency&, std::int32_t, CurrencyQueueID> OnCurrencyGivenAndQueued;

    /// The instance, made on first use with the icon table of data/economy/CurrencyManager.json.
    static CurrencyManager& Instance();
    /// Drops the instance (tests); the next Instance() reads the table again.
    static void ResetInstance();

    /// Adds `amount` to the balance, then raises OnCurrencyUpdated and OnCurrencyGiven. False (logged,
    /// nothing raised) for a negative amount or without a loaded save.
    bool GiveCurrency(const Currency& currency, std::int32_t amount);
    bool GiveCurrency(const Currency& currency, std::int32_t amount, engine::Vector2 viewportPoint);
    bool GiveCurrency(const Currency& currency, std::int32_t amount, CurrencyQueueID queue);
    /// Takes `amount` when the balance suffices and raises OnCurrencyUpdated; else raises
    /// OnAttemptSpendCurrencyFailed. False when refused (also for a negative amount, logged).
    bool SpendCurrency(const Currency& currency, std::int32_t amount);
    void DoOnCurrencyUpdated(const Currency& currency) { OnCurrencyUpdated.Invoke(currency); }

    /// The save's balance (0 without a loaded save; an unseen currency gets an entry).
    static std::int64_t Balance(const Currency& currency);

    std::vector<CurrencyIcon> currencies;

    /// The save's owner whose balances change from now on (null: the owner of the loaded save).
    void SetSaveOwner(PlayerProgression* owner);

    // The round's currency store.
    void AddToBank(const sy::CurrencyAmount& amount, CurrencyQueueID queue) override;
    void AddToBank(const sy::CurrencyAmount& amount, float screenX, float screenY) override;

  private:
    CurrencyManager() = default;
    static std::unique_ptr<CurrencyManager>& Holder();
    static PlayerDataStore* Save();
    /// The owner handed over while it lives, else the one of the loaded save; null without a loaded save.
    static PlayerProgression* SaveOwner();
    bool CheckGive(const Currency& currency, std::int32_t amount) const;
    void WriteBalance(const Currency& currency, std::int64_t value);

    engine::Ref<PlayerProgression> saveOwner_;
};

/// The icon of a currency in the manager's table, or empty.
struct CurrencyUtils {
    static std::string GetIcon(const Currency& currency);
};

}  // namespace sy::economy

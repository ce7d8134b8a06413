#pragma once
// What cargo is worth: an amount of one currency (known by its name, "Coins", "Tokens", "RocketBoosters")
// and a list holding at most one amount per currency. The round prices cargo with them; giving them to the
// player goes through the currency store (CargoCurrencyBank).
#include <cstdint>
#include <string>
#include <vector>

namespace sy {

/// The queues through which given currency is animated on the end-of-round screens.
enum class CurrencyQueueID : std::int32_t {
    NONE = 0,
    LEVEL_REWARD = 1,
    CARGO_COLLECTION = 2,
    OBJECTIVE_REWARD = 3,
    END_OF_ROUND_PICKUP = 4,
    CURRENTLY_BEING_ANIMATED = 5,
    MAX_QUEUE_COUNT = 6,
};

struct CurrencyAmount {
    static constexpr const char* COINS = "Coins";

    std::string currency = COINS;
    std::int32_t value = 0;

    friend CurrencyAmount operator*(const CurrencyAmount& a, int n) { return {a.currency, a.value * n}; }
    friend bool operator==(const CurrencyAmount&, const CurrencyAmount&) = default;
};

/// At most one amount per currency, in the order the currencies were first added.
class MultiCurrency {
  public:
    MultiCurrency() = default;

    MultiCurrency& operator+=(const CurrencyAmount& amount);
    MultiCurrency& operator+=(const MultiCurrency& other);
    MultiCurrency& operator-=(const MultiCurrency& other);
    friend MultiCurrency operator+(MultiCurrency a, const CurrencyAmount& b) { return a += b; }
    friend MultiCurrency operator+(MultiCurrency a, const MultiCurrency& b) { return a += b; }
    friend MultiCurrency operator-(MultiCurrency a, const MultiCurrency& b) { return a -= b; }

    /// The currency's amount; a zero entry is added when absent.
    CurrencyAmount& Get(const std::string& currency);
    /// The currency's value, 0 when absent (nothing is added).
    std::int32_t ValueOf(const std::string& currency) const;
    void Clear() { amounts_.clear(); }
    const std::vector<CurrencyAmount>& amounts() const { return amounts_; }

    friend bool operator==(const MultiCurrency&, const MultiCurrency&) = default;

  private:
    std::vector<CurrencyAmount> amounts_;
};

/// The currency store, as the round gives currency to the player. The economy puts it on the round's
/// context.
class CargoCurrencyBank {
  public:
    virtual ~CargoCurrencyBank() = default;
    /// Raises the store's given-and-queued event with the queue, then adds the value to the balance.
    virtual void AddToBank(const CurrencyAmount& amount, CurrencyQueueID queue) = 0;
    /// Raises the flying-currency effect from the screen point, then adds the value to the balance.
    virtual void AddToBank(const CurrencyAmount& amount, float screenX, float screenY) = 0;
};

}  // namespace sy

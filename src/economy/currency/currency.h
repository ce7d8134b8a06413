#pragma once
// Currency: a currency known only by its name ("Coins", "Tokens", "RocketBoosters"). Two currency values
// with the same name are the same currency. Its balance lives in the save and changes only through the
// currency manager.
#include <cstdint>
#include <string>

namespace sy::economy {

class Currency {
  public:
    static constexpr const char* COINS = "Coins";
    static constexpr const char* TOKENS = "Tokens";
    static constexpr const char* ROCKET_BOOSTERS = "RocketBoosters";

    Currency() = default;
    explicit Currency(std::string name) : name_(std::move(name)) {}

    static Currency Coins() { return Currency(COINS); }
    static Currency Tokens() { return Currency(TOKENS); }
    static Currency RocketBoosters() { return Currency(ROCKET_BOOSTERS); }
    static Currency Default() { return Coins(); }

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    bool HasName() const { return !name_.empty(); }

    /// The save's balance of this currency (0 when no save is loaded).
    std::int64_t balance() const;

    /// Exact, case-sensitive name comparison.
    friend bool operator==(const Currency& a, const Currency& b) { return a.name_ == b.name_; }

    /// "[Coins:250]": the name and the current balance.
    std::string ToString() const;

  private:
    std::string name_;
};

}  // namespace sy::economy

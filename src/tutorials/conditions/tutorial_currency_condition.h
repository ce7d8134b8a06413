#pragma once
// TutorialCurrencyCondition: compares the player's balance of a currency with an amount, or with the
// current price of a shop item (the balance is still that of the amount's currency).
#include <cstdint>
#include <string>

#include "engine/assets/field_reader.h"
#include "tutorials/conditions/tutorial_condition_world.h"

namespace sy {

struct TutorialCurrencyCondition {
    enum class CurrencyCheck : std::int32_t {
        ANY = 0,
        EQUAL = 1,
        GREATER = 2,
        GREATER_OR_EQUAL = 3,
        LESS = 4,
        LESS_OR_EQUAL = 5,
        NOT_EQUAL = 6,
    };

    TutorialCurrencyAmount amount;
    CurrencyCheck check = CurrencyCheck::ANY;
    std::string useItemPrice;  // a shop item's resource path; empty for none

    bool CheckCondition() const;

    /// {"amount": {"currency": "Coins", "value": 100}, "check": "GREATER_OR_EQUAL", "useItemPrice": ""}.
    void Read(const engine::FieldReader& r);
};

}  // namespace sy

/*
 * Compares the player's balance in one currency with a price, which is either the fixed amount or
 * the current price of a named item. The comparison is chosen by a field, and a condition that
 * asks for no comparison holds.
 */
#include "tutorials/tutorial_currency_condition.h"

#include "trains/component_base/data_fields.h"

namespace sy {

bool TutorialCurrencyCondition::CheckCondition() const {
    std::int64_t price = amount.value;
    // A named item replaces the fixed value, but the balance is still taken in amount.currency, so
    // that field matters in both cases.
    if (!useItemPrice.empty()) {
        const ITutorialMapFacts* map = ITutorialMapFacts::Current();
        // No map facts and no price for the item end the same way, as an empty optional. The price
        // is then INT64_MAX: a balance of 500 fails GREATER_OR_EQUAL but passes LESS.
        const std::optional<TutorialCurrencyAmount> itemPrice =
            map ? map->ItemPrice(useItemPrice) : std::nullopt;
        // An item whose price is unknown here can be afforded by nobody.
        price = itemPrice ? itemPrice->value : INT64_MAX;
    }
    const std::int64_t balance = TutorialConditionWorld::Balance(amount.currency);
    // With balance and price both 500, EQUAL, GREATER_OR_EQUAL and LESS_OR_EQUAL hold and the
    // other three comparisons fail.
    switch (check) {
        case CurrencyCheck::EQUAL:
            return balance == price;
        case CurrencyCheck::GREATER:
            return balance > price;
        case CurrencyCheck::GREATER_OR_EQUAL:
            return balance >= price;
        case CurrencyCheck::LESS:
            return balance < price;
        case CurrencyCheck::LESS_OR_EQUAL:
            return balance <= price;
        case CurrencyCheck::NOT_EQUAL:
            return balance != price;
        // ANY has no case of its own and ends here, so it holds whatever the balance.
        default:
            return true;
    }
}

void TutorialCurrencyCondition::Read(const engine::FieldReader& r) {
    if (r.Has("amount")) {
        const engine::FieldReader a = r.Child("amount");
        a.Read("currency", amount.currency);
        a.Read("value", amount.value);
    }
    using C = CurrencyCheck;
    data_fields::ReadEnum(r, "check", check,
                          {{"ANY", C::ANY},
                           {"EQUAL", C::EQUAL},
                           {"GREATER", C::GREATER},
                           {"GREATER_OR_EQUAL", C::GREATER_OR_EQUAL},
                           {"LESS", C::LESS},
                           {"LESS_OR_EQUAL", C::LESS_OR_EQUAL},
                           {"NOT_EQUAL", C::NOT_EQUAL}});
    r.Read("useItemPrice", useItemPrice);
}

}  // namespace sy

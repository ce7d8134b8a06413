/*
 * Asks the currency manager for the balance on each call, so no amount is stored here.
 */
#include "economy/currency/currency.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"

namespace sy::economy {

std::int64_t Currency::balance() const {
    return CurrencyManager::Balance(*this);
}

std::string Currency::ToString() const {
    return fmt::format("[{0}:{1}]", name_, balance());
}

}  // namespace sy::economy

// The round parts the game registers at start-up, registered before this folder's tests run, so the
// rounds they build are put together as the game's are.
#include <gtest/gtest.h>

#include "economy/currency/round_currency_store_part.h"

namespace {

class ObjectivesRoundPartsEnvironment : public testing::Environment {
  public:
    void SetUp() override { sy::economy::RegisterRoundCurrencyStorePart(); }
};

[[maybe_unused]] testing::Environment* const kObjectivesRoundParts =
    testing::AddGlobalTestEnvironment(new ObjectivesRoundPartsEnvironment);

}  // namespace

// The round parts the game registers at start-up, registered before this folder's tests run, so the
// rounds they build are put together as the game's are; with the lighting's animated fields, which the
// weather's clips key.
#include <gtest/gtest.h>

#include "economy/currency/round_currency_store_part.h"
#include "economy/purchase/purchases.h"
#include "economy/purchase/round_purchases_part.h"
#include "presentation/lighting/scene_lighting.h"
#include "presentation/presentation_round_parts.h"
#include "roundscreens/round_screens_parts.h"

namespace {

class RoundScreensRoundPartsEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        sy::RegisterLightingAnimatedProperties();
        sy::economy::RegisterRoundCurrencyStorePart();
        sy::economy::RegisterRoundPurchasesPart(purchases);
        sy::RegisterPresentationRoundParts();
        sy::RegisterRoundScreensParts();
    }

    /// The purchases this folder's rounds are handed, for the binary's run (no advert service).
    sy::economy::Purchases purchases;
};

[[maybe_unused]] testing::Environment* const kRoundScreensRoundParts =
    testing::AddGlobalTestEnvironment(new RoundScreensRoundPartsEnvironment);

}  // namespace

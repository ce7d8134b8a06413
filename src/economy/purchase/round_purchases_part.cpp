/*
 * Registers a part that stores a pointer to the purchases on each round's root; the callback holds
 * them by reference, so they must stay alive.
 */
#include "economy/purchase/round_purchases_part.h"

#include "economy/purchase/scene_purchases.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_assembly.h"

namespace sy::economy {

void RegisterRoundPurchasesPart(Purchases& purchases) {
    RoundAssembly::RegisterPart(
        "RoundPurchases", RoundAssembly::ROUND_PURCHASES,
        [&purchases](engine::GameObject& round) { ScenePurchases::On(round).Set(&purchases); });
}

}  // namespace sy::economy

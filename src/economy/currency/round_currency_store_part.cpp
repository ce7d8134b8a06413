// The player's currency store joins every assembled round: the round gives its earnings to the store
// through its context, so nothing in the round looks the store up while it runs.
#include "economy/currency/round_currency_store_part.h"
#include "economy/currency/currency_manager.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy::economy {
namespace {

void AddCurrencyStoreToRound(engine::GameObject& round) {
    RoundContext::On(round).SetCurrencyBank(&CurrencyManager::Instance());
}

}  // namespace

void RegisterRoundCurrencyStorePart() {
    RoundAssembly::RegisterPart("RoundCurrencyStore", RoundAssembly::ROUND_CURRENCY_STORE,
                                AddCurrencyStoreToRound);
}

}  // namespace sy::economy

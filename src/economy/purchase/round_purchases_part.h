#pragma once
// The round part that hands the run's purchases to every assembled round (the game's assembly registers
// it): the round's offers and buttons find them on the round's root (ScenePurchases).

namespace sy::economy {

class Purchases;

/// `purchases` outlives every round; the first registration stays.
void RegisterRoundPurchasesPart(Purchases& purchases);

}  // namespace sy::economy

#pragma once
// The round part that joins the player's currency store to every assembled round (the game's assembly
// registers it).

namespace sy::economy {

void RegisterRoundCurrencyStorePart();

}  // namespace sy::economy

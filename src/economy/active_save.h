#pragma once
// Everything the economy keeps (balances, purchase counts, times, gacha counters, containers, skins) is
// read and written in the one active save.
#include "playerdata/save/active_save.h"

namespace sy::economy {

using sy::ActiveSave;

}  // namespace sy::economy

// The save's owner joins the boot: the Preloader's persistent-objects resource initialises it by name
// ("coreSingletons"), from its template data/PlayerProgression.json, so the save is loaded before the
// first playable scene and lives for the whole process. The template also gives a new player's opening
// balances.
#include "core/boot/boot_core_singletons.h"
#include "engine/assets/type_registry.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayerProgression);

void PlayerProgression::Read(const engine::FieldReader& r) {
    if (!r.Has("openingBalances")) return;
    const engine::FieldReader balances = r.Child("openingBalances");
    openingBalances.clear();
    for (const auto& [currency, amount] : balances.json().items()) {
        const auto value = balances.Get<std::int64_t>(currency);
        if (currency.empty() || value < 0)
            balances.Fail(currency, "an opening balance is a currency and a count");
        openingBalances.emplace_back(currency, value);
    }
}

// The install id comes first: every per-device counter of the save (the balances among them) files its
// changes under it, and refuses them while there is none.
SY_REGISTER_CORE_SINGLETON("PlayerProgression", [] {
    InstallID::SafeInit();
    PlayerProgression::SafeInit();
});

}  // namespace sy

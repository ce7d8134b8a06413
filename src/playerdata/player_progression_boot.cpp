// The save's owner joins the boot: the Preloader's persistent-objects resource initialises it by name
// ("coreSingletons"), from its template data/PlayerProgression.json, so the save is loaded before the
// first playable scene and lives for the whole process.
#include "core/boot_core_singletons.h"
#include "engine/assets/type_registry.h"
#include "playerdata/player_progression.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayerProgression);
SY_REGISTER_CORE_SINGLETON("PlayerProgression", [] { PlayerProgression::SafeInit(); });

}  // namespace sy

/*
 * Turns one remote flag and the panel's action into a yes or no for making a page.
 */
#include "game/platform/settings/remote_toggle_panel.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "services/remoteconfig/remote_config_service.h"

namespace sy {

SY_REGISTER_COMPONENT(RemoteTogglePanel);

void RemoteTogglePanel::Read(const engine::FieldReader& r) {
    r.Read("boolToggleKey", boolToggleKey);
    std::string name = "Disable";
    r.Read("action", name);
    if (name == "Enabled") {
        action = Action::Enabled;
    } else if (name == "Disable") {
        action = Action::Disable;
    } else {
        engine::Log::Error("{0}: field '{1}' is '{2}', neither 'Disable' nor 'Enabled'; 'Disable' is used",
                           r.file(), r.FieldPath("action"), name);
        action = Action::Disable;
    }
}

// The page is made when the flag agrees with the action: flag on with Enabled, or flag off with
// Disable. A key the configuration lacks reads as false, so it keeps Disable pages and leaves out
// Enabled ones.
bool RemoteTogglePanel::IsActiveByRemoteData(const IRemoteConfigService* remote) const {
    if (remote && remote->GetBool(boolToggleKey, false)) return action == Action::Enabled;
    return action != Action::Enabled;
}

}  // namespace sy

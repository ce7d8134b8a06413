#pragma once
// Whether a settings button that needs the network may act now: never while the automated player runs;
// without network it shows the internet-unavailable alert and refuses.
#include "ui/events/ui_platform_hooks.h"

namespace sy::settings_network_gate {

inline bool MayUseNetworkNow() {
    if (UIPlatformHooks::AutoPlayRunning()) return false;
    if (!UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return false;
    }
    return true;
}

}  // namespace sy::settings_network_gate

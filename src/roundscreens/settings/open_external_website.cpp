/*
 * Opens the web address chosen by the active platform's number when the button is pressed. Start
 * wires the button and hides the object when ActiveUrl is empty.
 */
#include "roundscreens/settings/open_external_website.h"

#include "core/device/device_utils.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_shell.h"
#include "engine/ui/controls/button.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

const std::string& OpenExternalWebsite::ActiveUrl() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const int platform = static_cast<int>(DeviceUtils::GetActivePlatform());
    // The platform number is the index: 1 gives urls[1], while 2 or a negative number gives the
    // empty string.
    return platform >= 0 && platform < static_cast<int>(urls.size())
               ? urls[static_cast<std::size_t>(platform)]
               : none;
}

void OpenExternalWebsite::HandlePressed() {
    if (!UIPlatformHooks::NetworkReachable()) {
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return;
    }
    if (!ActiveUrl().empty()) engine::PlatformServices::Shell().OpenUrl(ActiveUrl());
}

void OpenExternalWebsite::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) pressed_ = b->onClick.Subscribe([this] { HandlePressed(); });
    if (ActiveUrl().empty()) gameObject().SetActive(false);
}

}  // namespace sy

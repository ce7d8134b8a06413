#include "playerdata/device/install_id.h"

#include "engine/codec/uuid.h"
#include "engine/settings/settings.h"

namespace sy {

InstallID::InstallID() {
    engine::Settings& settings = engine::Settings::Main();
    installId = settings.GetString(INSTALL_ID, "");
    if (installId.empty()) {
        installId = NewGuid();
        settings.SetString(INSTALL_ID, installId);
    }
    PerDeviceInt::SetInstallIDProvider(this);
}

InstallID::~InstallID() {
    PerDeviceInt::SetInstallIDProvider(nullptr);
}

std::string InstallID::NewGuid() {
    return engine::NewRandomUuid();
}

}  // namespace sy

#pragma once
// InstallID: made once per installation and kept in the stored settings under "InstallID"; the device
// key of every PerDeviceInt, so two devices of one player keep their credits and debits apart.
#include <string>

#include "core/device/per_device_int.h"
#include "core/singletons/singleton.h"

namespace sy {

class InstallID : public Singleton<InstallID>, public DeviceIDProvider {
  public:
    static constexpr const char* INSTALL_ID = "InstallID";

    /// Reads the stored id, or makes and stores a new one (not flushed: it reaches the disk with the next
    /// flush of the stored settings).
    InstallID();
    ~InstallID() override;

    std::string DeviceID() const override { return installId; }
    /// A new random GUID: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewGuid();

    std::string installId;

  protected:
    void OnInit() override {}
};

}  // namespace sy

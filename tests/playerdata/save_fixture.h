#pragma once
// Shared set-up of the save tests: stored settings in a temporary folder, a fixed game clock, a fixed
// device, an install id, and a populated save with something in every field.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "playerdata/device/device_info.h"
#include "playerdata/device/install_id.h"
#include "playerdata/save/player_data_store.h"
#include "support/engine_fixture.h"

namespace save_test {

inline const sy::DateTime FIXED_NOW = sy::DateTime::FromCivil(2024, 3, 14, 9, 26, 53, sy::DateTimeKind::Utc);

/// Settings, clock and device for one test; everything is put back when it ends.
class SaveEnvironment {
  public:
    SaveEnvironment() : clock(std::make_shared<sy::ManualUnbiasedClock>(FIXED_NOW)) {
        sy::ZintuTime::SetClock(clock);
        sy::DeviceInfo::SetDeviceNameForTest("Test Tablet");
        sy::DeviceInfo::SetDeviceUniqueIdentifierForTest("device-1234");
        engine::Settings::Main().Load(SettingsFile());
        installId.emplace();
    }
    ~SaveEnvironment() {
        installId.reset();
        engine::Settings::Main().DeleteAll();
        engine::Settings::Main().Load(dir.path() / "gone" / "settings.json");
        sy::ZintuTime::SetClock(nullptr);
        sy::DeviceInfo::SetDeviceNameForTest(std::nullopt);
        sy::DeviceInfo::SetDeviceUniqueIdentifierForTest(std::nullopt);
    }
    std::filesystem::path SettingsFile() const { return dir.path() / "settings.json"; }

    testing_support::TempDir dir;
    std::shared_ptr<sy::ManualUnbiasedClock> clock;
    std::optional<sy::InstallID> installId;
};

/// A save with something in every field, sized by `cities` and `tiles`.
sy::PlayerDataStore MakePopulatedSave(int cities = 3, int tiles = 5);

}  // namespace save_test

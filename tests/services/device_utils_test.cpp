// What the game is told about the device on the desktop, and the pure parts of the Android answers
// (night-mode bits, model names, Play services codes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/device/android_device_utils.h"
#include "core/device/device_utils.h"
#include "core/device/phone_dark_setting.h"
#include "services/device/zintu_android_tools.h"
#include "support/engine_fixture.h"

namespace {

using sy::AndroidDeviceUtils;
using sy::DeviceUtils;

// The configuration set by a test is static in `AndroidDeviceUtils`, so it is dropped after each
// test and cannot colour the next one's dark mode.
class DeviceUtilsTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        AndroidDeviceUtils::ResetForTest();
        EngineTest::TearDown();
    }
};

TEST_F(DeviceUtilsTest, DarkModeFollowsTheNightBitsOfTheConfiguration) {
    EXPECT_EQ(DeviceUtils::GetSystemDarkMode(), 0);  // no configuration: no dark mode
    AndroidDeviceUtils::Constants android;
    android.uiModeNightMask = 0x30;
    android.uiModeNightUndefined = 0x00;
    android.uiModeNightNo = 0x10;
    android.uiModeNightYes = 0x20;
    struct Case {
        int uiMode;
        int darkMode;
    };
    // Only the bits under the mask 0x30 decide: 0x21 & 0x30 = 0x20 is night and gives 2, 0x11
    // gives 0x10 and 1, 0x01 gives 0 and 0. The low bit is set in all three to show that it is
    // ignored.
    for (const Case& c : {Case{0x21, 2}, Case{0x11, 1}, Case{0x01, 0}}) {
        AndroidDeviceUtils::SetConfigurationForTest(android, {c.uiMode, 1});
        EXPECT_EQ(DeviceUtils::GetSystemDarkMode(), c.darkMode) << c.uiMode;
    }
    android.uiModeNightMask = 0;  // an unknown mask means no dark mode, whatever the bits
    AndroidDeviceUtils::SetConfigurationForTest(android, {0x21, 1});
    EXPECT_EQ(DeviceUtils::GetSystemDarkMode(), 0);
}

TEST(DeviceModels, GalaxyModelsAreKnownByNameAndByCode) {
    using G = AndroidDeviceUtils::GalaxyModel;
    struct Case {
        const char* model;
        G expected;
    };
    // "Galaxy S10e" and "Galaxy S10+" both contain "Galaxy S10", so a lookup must not settle for
    // the plain model first. Model codes match whatever their ending, as in SM-G975F and
    // SM-G970U1.
    for (const Case& c : {Case{"SM-G975F", G::GalaxyS10Plus}, Case{"Samsung Galaxy S10e", G::GalaxyS10e},
                          Case{"Galaxy S10+", G::GalaxyS10Plus}, Case{"Galaxy S10", G::GalaxyS10},
                          Case{"beyond1lte", G::GalaxyS10}, Case{"SM-G970U1", G::GalaxyS10e},
                          Case{"Pixel 4", G::NOT_GALAXY}, Case{"", G::NOT_GALAXY}}) {
        EXPECT_EQ(AndroidDeviceUtils::GetGalaxyModel(c.model), c.expected) << c.model;
    }
    EXPECT_FALSE(AndroidDeviceUtils::IsAnyGalaxyS10Model("Galaxy S9"));
}

TEST(DeviceServices, PlayServicesCodesHaveNamesAndTheDesktopHasNone) {
    EXPECT_FALSE(DeviceUtils::IsPlayServicesAvailable());
    EXPECT_EQ(DeviceUtils::GetPlayServicesErrorType(0), "success");
    EXPECT_EQ(DeviceUtils::GetPlayServicesErrorType(18), "service updating");
    // A code without a name keeps its number in the text, so it can still be told apart in a log.
    EXPECT_EQ(DeviceUtils::GetPlayServicesErrorType(7), "Unknown[7]");
    EXPECT_EQ(DeviceUtils::GetAndroidVersion(), DeviceUtils::AndroidVersionCode::UNKNOWN);
    // The second argument is the fallback. It differs from the expected value here, so DARK can
    // only come from parsing; the lower-case "dark" further down gets the fallback because case
    // matters.
    EXPECT_EQ(sy::PhoneDarkSettingUtils::Parse("DARK", sy::PhoneDarkSetting::LIGHT),
              sy::PhoneDarkSetting::DARK);
    EXPECT_EQ(sy::PhoneDarkSettingUtils::Parse("", sy::PhoneDarkSetting::LIGHT), sy::PhoneDarkSetting::LIGHT);
    EXPECT_EQ(sy::PhoneDarkSettingUtils::Parse("dark", sy::PhoneDarkSetting::UNKNOWN),
              sy::PhoneDarkSetting::UNKNOWN);
}

TEST_F(DeviceUtilsTest, TheLocaleIsTheEnvironmentsWithoutItsEncoding) {
    const char* saved = std::getenv("LC_ALL");
    // Copied at once, because the pointer from `getenv` may no longer be valid after `setenv`;
    // later `saved` is only compared with null.
    const std::string keep = saved ? saved : "";
    setenv("LC_ALL", "fr_BE.UTF-8", 1);
    EXPECT_EQ(DeviceUtils::GetLocale(), "fr_BE");
    setenv("LC_ALL", "C", 1);
    // The "C" locale names no language, so English is the answer.
    EXPECT_EQ(DeviceUtils::GetLocale(), "en");
    // A variable that was absent is removed again, since setting it to an empty text would not be
    // the same environment.
    if (saved) {
        setenv("LC_ALL", keep.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST_F(DeviceUtilsTest, ThePublicFolderIsMadeWhenMissingAndTheDeviceIdStaysForTheRun) {
    testing_support::TempDir temp;
    // Neither "Pictures" nor the folder inside it exists yet, so both levels have to be created.
    const std::filesystem::path folder = temp.path() / "Pictures" / "Switchyard";
    EXPECT_EQ(DeviceUtils::UsableFolder(folder), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DeviceUtils::UsableFolder(folder), folder);  // and used as it is the next time
    // An empty path stays empty and does not turn into some default folder.
    EXPECT_TRUE(DeviceUtils::UsableFolder({}).empty());
    const std::string id = sy::ZintuAndroidTools::deviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(sy::ZintuAndroidTools::deviceUniqueIdentifier(), id);
}

}  // namespace

#pragma once
// AndroidDeviceUtils: what the game reads of an Android device's configuration (night mode, orientation)
// and of its model name. The configuration constants are read once from the platform; this build has no
// Android runtime, so they stay 0 and every question gets its neutral answer ("no dark mode", orientation
// unknown). Tests give a configuration by hand.
#include <string_view>

namespace sy {

class AndroidDeviceUtils {
  public:
    enum class AndroidOrientation : int {
        ORIENTATION_UNKNOWN = 0,
        ORIENTATION_PORTRAIT = 1,
        ORIENTATION_LANDSCAPE = 2
    };
    enum class GalaxyModel : int { NOT_GALAXY = 0, GalaxyS10 = 1, GalaxyS10e = 2, GalaxyS10Plus = 3 };

    /// The platform's configuration constants ("UI_MODE_NIGHT_MASK" and its kin); 0 until read.
    struct Constants {
        int uiModeNightMask = 0;
        int uiModeNightNo = 0;
        int uiModeNightYes = 0;
        int uiModeNightUndefined = 0;
        int orientationUndefined = 0;
        int orientationPortrait = 1;
        int orientationLandscape = 2;
    };
    /// The device's current configuration values.
    struct Configuration {
        int uiMode = 0;
        int orientation = 0;
    };

    static const Constants& constants();
    /// The configuration's "uiMode"; the undefined night mode when no configuration can be read.
    static int GetNightModeValue();
    /// The mask is known and the night bits are not the undefined value.
    static bool HasDarkMode();
    static bool IsDarkModeEnabled();
    /// The configuration's orientation; 0 when none can be read.
    static int GetAndroidOrientation();

    /// The model's Galaxy S10 variant, from its marketing name or model code.
    static GalaxyModel GetGalaxyModel(std::string_view model);
    static bool IsAnyGalaxyS10Model(std::string_view model) {
        return GetGalaxyModel(model) != GalaxyModel::NOT_GALAXY;
    }

    /// A device's configuration, as tests give it; ResetForTest goes back to none.
    static void SetConfigurationForTest(const Constants& constants, const Configuration& configuration);
    static void ResetForTest();
};

}  // namespace sy

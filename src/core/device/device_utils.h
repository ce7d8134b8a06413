#pragma once
// DeviceUtils: what the game asks of the device — the allowed screen orientations and the platform.
//
// A desktop window cannot turn, so the orientation request is only recorded (deviceOrientation() says what
// a phone would have been told); the desktop build counts as Android, as the editor does, so content made
// for Android shows.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/screen.h"

namespace sy {

struct OrientationRequest {
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool autorotate = true;
    /// The orientation the screen was turned to, when the request turned it.
    std::optional<engine::ScreenOrientation> turnedTo;
    int requests = 0;  // how many requests were made since the start

    bool operator==(const OrientationRequest&) const = default;
};

class DeviceUtils {
  public:
    enum class Platforms : int { Android = 0, IOS = 1, Desktop = 2 };

    /// Landscape is always allowed; a required landscape forbids portrait and turns a portrait screen to
    /// landscape-left; otherwise upright portrait is allowed too. The screen then rotates freely within that.
    static void SetRequiresLandscape(bool requiresLandscape);
    /// The last request (desktop: recorded only).
    static const OrientationRequest& deviceOrientation();
    static void ResetForTest();

    /// The platform the game runs on; the desktop build stands in for Android.
    static Platforms GetActivePlatform() { return Platforms::Android; }

    /// Android API levels.
    enum class AndroidVersionCode : int {
        UNKNOWN = 0,
        JELLY_BEAN_4_1 = 16,
        JELLY_BEAN_4_2 = 17,
        JELLY_BEAN_4_3 = 18,
        KITKAT_4_4 = 19,
        KITKAT_4_4W = 20,
        LOLLIPOP_5_0 = 21,
        LOLLIPOP_5_1 = 22,
        MARSHMALLOW_6_0 = 23,
        NOUGAT_7_0 = 24,
        NOUGAT_7_1 = 25,
        OREO_8_0 = 26,
        OREO_8_1 = 27,
        PIE = 28,
        ANDROID_10 = 29,
        ANDROID_11 = 30,
    };

    static bool IsIOS9OrAbove() { return false; }
    static bool IsIOS11OrAbove() { return false; }
    static bool SupportsProMotion() { return false; }

    /// The values of PhoneDarkSetting: 0 without a dark mode, 2 when it is on, 1 when it is off.
    static int GetSystemDarkMode();
    static bool HasDarkMode();
    static bool IsDarkMode();
    /// The Android API level; UNKNOWN off Android.
    static AndroidVersionCode GetAndroidVersion();
    /// The device's locale text ("fr_BE"): the environment's locale without its encoding on the desktop,
    /// "en" when none is set.
    static std::string GetLocale();
    /// The environment's locale as set (the first of LC_ALL, LC_MESSAGES, LANG that is set, encoding
    /// included); none when none is set or it is the "C" / "POSIX" locale.
    static std::optional<std::string> EnvironmentLocale();

    /// A folder for files the player shares (screenshots, recordings): the persistent data folder here,
    /// made when it does not exist yet. Empty (logged) when it cannot be made.
    static std::filesystem::path GetWritablePublicFilePath();
    /// `folder`, made when it does not exist yet; empty (logged) when it is not set or cannot be made.
    static std::filesystem::path UsableFolder(const std::filesystem::path& folder);
    static bool CanWriteToFile() { return true; }
    /// Google Play services exist on Android devices only.
    static bool IsPlayServicesAvailable() { return false; }
    /// The name of a Play services status code ("service_missing"), "Unknown[n]" for other codes.
    static std::string GetPlayServicesErrorType(int code);
};

}  // namespace sy

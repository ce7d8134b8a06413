/*
 * Keeps one recorded orientation request, derives a locale from environment variables and prepares
 * a folder for writing. GetLocale trims what EnvironmentLocale finds, and
 * GetWritablePublicFilePath passes the application's data path through UsableFolder, which logs a
 * warning and returns an empty path on failure. The dark mode questions go on to
 * AndroidDeviceUtils.
 */
#include "core/device/device_utils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "core/device/android_device_utils.h"
#include "engine/app/application.h"
#include "engine/log/log.h"

namespace sy {
namespace {
OrientationRequest& Request() {
    static OrientationRequest request;  // the device's one orientation setting
    return request;
}
}  // namespace

void DeviceUtils::SetRequiresLandscape(bool requiresLandscape) {
    OrientationRequest& r = Request();
    ++r.requests;
    r.landscapeLeft = true;
    r.landscapeRight = true;
    // The record outlives the call, so without this an earlier turn would still show on a request
    // that turned nothing.
    r.turnedTo.reset();
    if (requiresLandscape) {
        r.portrait = false;
        r.portraitUpsideDown = false;
        const engine::ScreenOrientation now = engine::Screen::orientation();
        // A screen already in either landscape is left as it is, so landscape-right is not flipped
        // to landscape-left.
        if (now != engine::ScreenOrientation::LandscapeLeft &&
            now != engine::ScreenOrientation::LandscapeRight) {
            r.turnedTo = engine::ScreenOrientation::LandscapeLeft;
        }
    } else {
        r.portrait = true;
    }
    r.autorotate = true;
}

const OrientationRequest& DeviceUtils::deviceOrientation() {
    return Request();
}

void DeviceUtils::ResetForTest() {
    Request() = OrientationRequest{};
}

int DeviceUtils::GetSystemDarkMode() {
    // IsDarkMode() is false both when dark mode is off and when there is none; asking this first
    // keeps 1 and 0 apart.
    if (!HasDarkMode()) return 0;
    return IsDarkMode() ? 2 : 1;
}

bool DeviceUtils::HasDarkMode() {
    return AndroidDeviceUtils::HasDarkMode();
}

bool DeviceUtils::IsDarkMode() {
    return AndroidDeviceUtils::IsDarkModeEnabled();
}

DeviceUtils::AndroidVersionCode DeviceUtils::GetAndroidVersion() {
    return AndroidVersionCode::UNKNOWN;
}

std::optional<std::string> DeviceUtils::EnvironmentLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string lower(value);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The first non-empty variable decides: LC_ALL=C gives none even when LANG is
        // "fr_BE.UTF-8". The "c." prefix catches forms such as "C.UTF-8". Lower case serves this
        // comparison only; the value is returned as it was set.
        if (lower == "c" || lower == "posix" || lower.rfind("c.", 0) == 0) return std::nullopt;
        return std::string(value);
    }
    return std::nullopt;
}

std::string DeviceUtils::GetLocale() {
    const std::optional<std::string> locale = EnvironmentLocale();
    if (!locale) return "en";
    // With neither sign present the search gives npos and substr keeps the whole text. A value
    // that starts with one, such as ".UTF-8", leaves nothing and ends as "en".
    std::string bare = locale->substr(0, locale->find_first_of(".@"));  // "fr_BE.UTF-8", "de_DE@euro"
    return bare.empty() ? "en" : bare;
}

std::filesystem::path DeviceUtils::GetWritablePublicFilePath() {
    return UsableFolder(engine::Application::persistentDataPath());
}

std::filesystem::path DeviceUtils::UsableFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        engine::Log::Warning("No folder to write shared files to: the application has no data folder");
        return {};
    }
    std::error_code ec;
    // The folder is looked for first because create_directories returns false for one that already
    // exists, which would otherwise be taken for a failure.
    if (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec)) {
        engine::Log::Warning("Failed to create directory [{0}]: {1}", folder.string(), ec.message());
        return {};
    }
    return folder;
}

std::string DeviceUtils::GetPlayServicesErrorType(int code) {
    switch (code) {
        case 0:
            return "success";
        case 1:
            return "service_missing";
        case 2:
            return "update service required";
        case 3:
            return "service disabled";
        case 9:
            return "service invalid";
        case 18:
            return "service updating";
        default:
            return "Unknown[" + std::to_string(code) + "]";
    }
}

}  // namespace sy

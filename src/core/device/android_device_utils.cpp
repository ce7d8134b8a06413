/*
 * Answers night-mode and orientation questions from one process-wide DeviceState, and sorts model
 * strings into Galaxy S10 variants by text alone. The state begins without a configuration;
 * SetConfigurationForTest fills it and ResetForTest empties it, so the getters' answers depend on
 * which of the two ran last. GetGalaxyModel uses none of that state.
 */
#include "core/device/android_device_utils.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sy {
namespace {

struct DeviceState {
    AndroidDeviceUtils::Constants constants;
    std::optional<AndroidDeviceUtils::Configuration> configuration;  // none: no Android runtime
};

DeviceState& State() {
    static DeviceState state;  // the one device the game runs on
    return state;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& codes) {
    return std::find(codes.begin(), codes.end(), text) != codes.end();
}

constexpr std::array<std::string_view, 9> kS10Codes = {
    "SC-03L", "SCV41", "SM-G9730", "SM-G9738", "SM-G973F", "SM-G973N", "SM-G973U", "SM-G973U1", "SM-G973W"};
constexpr std::array<std::string_view, 9> kS10PlusCodes = {
    "SC-04L", "SCV42", "SM-G9750", "SM-G9758", "SM-G975F", "SM-G975N", "SM-G975U", "SM-G975U1", "SM-G975W"};
constexpr std::array<std::string_view, 7> kS10eCodes = {"SM-G9700", "SM-G9708",  "SM-G970F", "SM-G970N",
                                                        "SM-G970U", "SM-G970U1", "SM-G970W"};

}  // namespace

const AndroidDeviceUtils::Constants& AndroidDeviceUtils::constants() {
    return State().constants;
}

int AndroidDeviceUtils::GetNightModeValue() {
    const DeviceState& s = State();
    return s.configuration ? s.configuration->uiMode : s.constants.uiModeNightUndefined;
}

bool AndroidDeviceUtils::HasDarkMode() {
    const Constants& c = constants();
    // With mask 48 and undefined 0, a uiMode of 33 masks to 32 and counts as having a dark mode,
    // while 1 masks to 0 and does not.
    return c.uiModeNightMask != 0 && (GetNightModeValue() & c.uiModeNightMask) != c.uiModeNightUndefined;
}

bool AndroidDeviceUtils::IsDarkModeEnabled() {
    const Constants& c = constants();
    // The mask test matters while the constants are still 0: the comparison alone would then be 0
    // == 0 and report dark mode as on.
    return (GetNightModeValue() & c.uiModeNightMask) == c.uiModeNightYes && c.uiModeNightMask != 0;
}

int AndroidDeviceUtils::GetAndroidOrientation() {
    const DeviceState& s = State();
    return s.configuration ? s.configuration->orientation : 0;
}

AndroidDeviceUtils::GalaxyModel AndroidDeviceUtils::GetGalaxyModel(std::string_view model) {
    if (Contains(model, "Galaxy") && Contains(model, "S10")) {
        // "S10e" and "S10+" both contain "S10", so they are tested before the plain model is
        // returned.
        if (Contains(model, "S10e")) return GalaxyModel::GalaxyS10e;
        if (Contains(model, "S10+")) return GalaxyModel::GalaxyS10Plus;
        return GalaxyModel::GalaxyS10;
    }
    // Codenames may stand anywhere in the text, but model codes must match whole and in the same
    // case: "SM-G973F" is found, "SM-G973" alone is not.
    if (Contains(model, "beyond1") || IsOneOf(model, kS10Codes)) return GalaxyModel::GalaxyS10;
    if (Contains(model, "beyond2") || IsOneOf(model, kS10PlusCodes)) return GalaxyModel::GalaxyS10Plus;
    if (Contains(model, "beyond0") || IsOneOf(model, kS10eCodes)) return GalaxyModel::GalaxyS10e;
    return GalaxyModel::NOT_GALAXY;
}

void AndroidDeviceUtils::SetConfigurationForTest(const Constants& constants,
                                                 const Configuration& configuration) {
    // Assigned in place, so a reference taken earlier from constants() stays valid and shows the
    // new values.
    State() = DeviceState{constants, configuration};
}

void AndroidDeviceUtils::ResetForTest() {
    State() = DeviceState{};
}

}  // namespace sy

#pragma once
// PhoneDarkSetting: the player's choice of light or dark scenery, stored by its member name
// ("PhoneDarkSetting" setting), with the parse that reads it back.
#include <string_view>

namespace sy {

enum class PhoneDarkSetting : int { UNKNOWN = 0, LIGHT = 1, DARK = 2 };

struct PhoneDarkSettingUtils {
    /// The member of that name; `fallback` for an empty text or one that names no member.
    static PhoneDarkSetting Parse(std::string_view text, PhoneDarkSetting fallback) {
        if (text == "UNKNOWN") return PhoneDarkSetting::UNKNOWN;
        if (text == "LIGHT") return PhoneDarkSetting::LIGHT;
        if (text == "DARK") return PhoneDarkSetting::DARK;
        return fallback;
    }
};

}  // namespace sy

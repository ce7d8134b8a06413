#pragma once
// LocalisationStartsWithAttribute: marks a key field of authored data with the key prefixes its picker
// offers ("UI_", "Game_", "NOTE", "Ach", "Reward", "UI_TileBridge"...); `IsMatch` says whether a key fits.
// LocalisationFilterAttribute only marks a field as a key.
#include <string>
#include <string_view>
#include <vector>

namespace sy {

struct LocalisationStartsWithAttribute {
    static constexpr const char* EMPTY_STRING = "EMPTY_STRING";

    std::vector<std::string> searchKeys;
    bool showHint = true;

    explicit LocalisationStartsWithAttribute(std::vector<std::string> prefixes)
        : searchKeys(std::move(prefixes)), showHint(true) {}
    LocalisationStartsWithAttribute(std::vector<std::string> prefixes, bool hint)
        : searchKeys(std::move(prefixes)), showHint(hint) {}

    /// True without prefixes, for the empty-key marker, or when the key starts with one of the prefixes.
    bool IsMatch(std::string_view key) const {
        if (searchKeys.empty() || key == EMPTY_STRING) return true;
        for (const std::string& prefix : searchKeys) {
            if (key.substr(0, prefix.size()) == prefix) return true;
        }
        return false;
    }
};

struct LocalisationFilterAttribute {};

}  // namespace sy

/*
 * Converts between tutorial flags and their names by walking one shared table in both directions.
 */
#include "playerdata/tutorial_complete_flags.h"

namespace sy {

// Every name brings its own comma, so flags named A and B give "[A,B,]" and no flags give "[]".
std::string TutorialCompleteFlagsUtils::ToHumanString(TutorialCompleteFlags flags) {
    std::string text = "[";
    for (const auto& [flag, name] : kTutorialFlagNames) {
        if (IsSet(flags, flag)) {
            text += name;
            text += ',';
        }
    }
    return text + "]";
}

std::optional<TutorialCompleteFlags> TutorialCompleteFlagsUtils::FromName(std::string_view name) {
    for (const auto& [flag, n] : kTutorialFlagNames) {
        if (name == n) return flag;
    }
    return std::nullopt;
}

}  // namespace sy

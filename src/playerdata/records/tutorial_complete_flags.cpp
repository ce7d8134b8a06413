/*
 * Builds display text from a flag set and looks members up by name, both by walking
 * kTutorialFlagNames, while SplitNames cuts a list into the pieces that readers pass to FromName
 * one at a time.
 */
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

std::string TutorialCompleteFlagsUtils::ToHumanString(TutorialCompleteFlags flags) {
    std::string text = "[";
    for (const auto& [flag, name] : kTutorialFlagNames) {
        // NONE passes IsSet for any set, so the text starts with "NONE," even when other flags
        // follow.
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

std::vector<std::string_view> TutorialCompleteFlagsUtils::SplitNames(std::string_view text) {
    // The pieces are views into `text`, so the caller's string must outlive them.
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a further comma, `comma` is npos and substr takes the whole rest.
        std::string_view piece = text.substr(0, comma);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
            piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
            piece.remove_suffix(1);
        if (!piece.empty()) pieces.push_back(piece);
        if (comma == std::string_view::npos) return pieces;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace sy

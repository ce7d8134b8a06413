/*
 * Turns save text into a JSON tree, with blank text giving no value and both kinds of refusal
 * raised as SaveReadError.
 */
#include "playerdata/player_progression_helper.h"

#include "engine/assets/json_text_check.h"

namespace sy {

void PlayerProgressionHelper::CheckNesting(std::string_view text) {
    if (std::optional<std::string> tooDeep = engine::JsonTextCheck::NestingError(text))
        throw SaveReadError("not read: " + *tooDeep);
}

std::optional<SaveJson> PlayerProgressionHelper::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    // The depth check comes first, so an over-deep text is refused before the parser builds
    // anything from it.
    CheckNesting(text);
    try {
        return SaveJson::parse(text);
    } catch (const nlohmann::json::exception& e) {  // syntax errors and numbers out of range alike
        throw SaveReadError("not JSON: " + engine::JsonTextCheck::ParseErrorText(e));
    }
}

}  // namespace sy

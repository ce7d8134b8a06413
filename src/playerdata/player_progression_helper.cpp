#include "playerdata/player_progression_helper.h"

namespace sy {

std::optional<SaveJson> PlayerProgressionHelper::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    try {
        return SaveJson::parse(text);
    } catch (const nlohmann::json::exception& e) {  // syntax errors and numbers out of range alike
        throw SaveReadError(std::string("not JSON: ") + e.what());
    }
}

}  // namespace sy

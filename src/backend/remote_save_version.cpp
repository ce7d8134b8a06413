/*
 * Turns a remote save version into compact JSON and back, and keeps the last known one in the main
 * settings. Storing goes through ToString and then saves the settings; loading puts the stored
 * text through Parse, which answers unusable text with a default instance instead of an exception.
 */
#include "backend/remote_save_version.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"

namespace sy {

std::string RemoteSaveVersion::ToString() const {
    return nlohmann::ordered_json{{"playFabID", playFabID}, {"dataVersion", dataVersion}}.dump();
}

RemoteSaveVersion RemoteSaveVersion::Parse(const std::string& text) {
    RemoteSaveVersion v;
    if (text.empty()) return v;
    // Text that fails the nesting check is replaced by a null value before the parser sees it, and
    // with exceptions off malformed text gives a discarded value. Neither is an object, so both
    // end in the error branch below.
    const nlohmann::json j = engine::JsonTextCheck::NestingError(text)
                                 ? nlohmann::json()
                                 : nlohmann::json::parse(text, nullptr, false);
    const auto id = j.is_object() ? j.find("playFabID") : j.end();
    const auto version = j.is_object() ? j.find("dataVersion") : j.end();
    // The range test keeps the later cast lossless: 4294967295 passes and 4294967296 is refused,
    // while -1 and 1.5 already fail the unsigned test.
    if (!j.is_object() || id == j.end() || !id->is_string() || version == j.end() ||
        !version->is_number_unsigned() || version->get<std::uint64_t>() > UINT32_MAX) {
        // Its text holds the player's back-end id: only its size is told.
        engine::Log::Error("Stored setting \"{0}\" is not a remote save version ({1} bytes); read as none",
                           PlayerProgression::PlayerPrefsKeys::LAST_REMOTE_SAVE_VERSION, text.size());
        return v;
    }
    v.playFabID = id->get<std::string>();
    v.dataVersion = static_cast<std::uint32_t>(version->get<std::uint64_t>());
    return v;
}

RemoteSaveVersion RemoteSaveVersion::LoadLastKnown() {
    return Parse(
        engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::LAST_REMOTE_SAVE_VERSION, ""));
}

void RemoteSaveVersion::StoreLastKnown(const RemoteSaveVersion& version) {
    engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::LAST_REMOTE_SAVE_VERSION,
                                       version.ToString());
    engine::Settings::Main().Save();
}

}  // namespace sy

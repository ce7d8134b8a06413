/*
 * Loads one language's rows of key and text into a lookup table, checking each before it is
 * stored. Read checks the shape of a row and hands it to Add, which tables made in code call too,
 * so both pass the same checks on key and text. Add fills the map and the order list together, so
 * they hold the same keys.
 */
#include "ui/localisation/language/language.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

SY_REGISTER_DATA_ASSET(Language);

namespace {

// The duration texts are filled with a fixed number of arguments; more placeholders than that would show
// the raw text, so such a row is reported when the table loads.
int ArgumentsOf(std::string_view key) {
    // Tested before the prefix, since the first of these keys also begins with TIME_ and would
    // otherwise be allowed 4.
    if (key == "TIME_HOURS_MINS_SECS" || key == "UI_TIME_CLOCK_HOURS_MINS_SECS") return 3;
    if (key.rfind("TIME_", 0) == 0) return 4;
    return -1;
}

}  // namespace

void Language::Read(const engine::FieldReader& r) {
    const std::string name = r.Get<std::string>("language", "Unknown");
    if (auto id = ParseLanguageName(name)) {
        language = *id;
    } else {
        // An unknown name is only logged: the language stays as it was and the rows are still
        // read.
        engine::Log::Error("{0}: field 'language': unknown language '{1}'", r.file(), name);
    }
    // A missing 'rows' counts as an empty array and logs nothing.
    const nlohmann::json& rows = r.json().contains("rows") ? r.json()["rows"] : nlohmann::json::array();
    if (!rows.is_array()) {
        engine::Log::Error("{0}: field 'rows': expected an array of [key, text] rows", r.file());
        return;
    }
    int row = 0;
    for (const nlohmann::json& entry : rows) {
        // Counted before the checks, so a row left out does not shift the numbers reported for
        // later ones.
        ++row;
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
            engine::Log::Error("{0}: row {1}: expected [key, text], got {2}; row left out", r.file(), row,
                               entry.dump());
            continue;
        }
        Add(entry[0].get<std::string>(), entry[1].get<std::string>(), r.file(), row);
    }
}

bool Language::Add(std::string key, std::string text, std::string_view source, int row) {
    if (key.empty()) {
        engine::Log::Error("{0}: row {1}: empty key; row left out", source, row);
        return false;
    }
    // The first row with a key wins.
    if (db_.count(key) != 0) {
        engine::Log::Error("{0}: row {1}: key '{2}' already defined; row left out", source, row, key);
        return false;
    }
    // Counts bytes, not characters: an accented letter can take two in UTF-8. Exactly 4096 passes.
    if (text.size() > MAX_TEXT_BYTES) {
        engine::Log::Error(
            "{0}: row {1}: text of '{2}' is malformed ({3} bytes, more than {4}); row left out", source, row,
            key, text.size(), MAX_TEXT_BYTES);
        return false;
    }
    if (auto problem = LocalisedFormat::Check(text, ArgumentsOf(key))) {
        engine::Log::Error("{0}: row {1}: text of '{2}' is malformed ({3}); row left out", source, row, key,
                           *problem);
        return false;
    }
    // The key is copied here before the next line moves it away; in the other order the list would
    // get a moved-from string.
    order_.push_back(key);
    db_.emplace(std::move(key), std::move(text));
    return true;
}

const std::string& Language::GetValue(std::string_view key) const {
    // Static, so the returned reference stays valid after the call. An absent key and an empty
    // text look the same here; HasKey tells them apart.
    static const std::string kEmpty;
    auto it = db_.find(key);
    return it == db_.end() ? kEmpty : it->second;
}

bool Language::HasKey(std::string_view key) const {
    return db_.find(key) != db_.end();
}

}  // namespace sy

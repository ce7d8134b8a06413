// Every text key that the game's code and its shipped data use is in every language's table: the UI keys
// in each UI table, the nouns (cities, their abbreviations, cargo kinds) in each noun table, with the same
// placeholders as the reference text. The keys are collected from the source tree itself:
// - src/: the string literals with a text-key prefix ("UI_", "Game_", "TIME_", "TUTE_"), less those used
//   as sound names and the few names below that only share a prefix; and the objective kinds' names, which
//   are the keys of their default descriptions;
// - data/ (except the tables themselves and the sound library): every string value with a text-key prefix
//   (scenes, templates, shop items, rewards, cosmetics, tutorials), the objective tables' kind and
//   flavour-text columns, and as nouns the cities (with their "_Abbrv" abbreviations), the factories, the
//   cities that objectives name and the cargo kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "objectives/objective_type.h"
#include "support/engine_fixture.h"
#include "ui/localisation/language/localisation.h"

namespace {

namespace fs = std::filesystem;
using namespace sy;

/// Where each key is used: the first use found, for the failure message.
struct UsedKeys {
    std::map<std::string, std::string> ui;
    std::map<std::string, std::string> nouns;
};

// A cheap test first: the regular expression runs only where a key may be.
bool MayHoldKey(const std::string& text) {
    for (const char* prefix : {"UI_", "Game_", "TIME_", "TUTE_"})
        if (text.find(prefix) != std::string::npos) return true;
    return false;
}

const std::regex& KeyLiteral() {
    static const std::regex re(R"re("((?:UI|Game|TIME|TUTE)_[A-Za-z0-9_ ]*[A-Za-z0-9])")re");
    return re;
}

// Literals that share a text-key prefix but are names of something else.
const std::set<std::string>& NotTexts() {
    static const std::set<std::string> names = {
        "TIME_UP",               // an end-of-round reason and a tutorial exit condition
        "Game_Tutorial",         // round state names
        "Game_Tutorial_Paused",  //
        "UI_MODE_NIGHT_MASK",    // an Android configuration constant
    };
    return names;
}

// A literal used as a sound's name: played directly, or held by a sound constant or field.
bool IsSoundName(const std::string& line, std::size_t literalAt) {
    static const std::regex soundBefore(R"((Play\(|_SOUND\s*=\s*|Alert\s*=\s*|[a-z]sound\s*=\s*)$)");
    return std::regex_search(line.substr(0, literalAt), soundBefore);
}

std::string Relative(const fs::path& file, const fs::path& root) {
    return fs::relative(file, root).generic_string();
}

void ScanSource(const fs::path& root, UsedKeys& keys) {
    const fs::path src = root / "src";
    if (!fs::exists(src)) return;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos || !MayHoldKey(line)) continue;
            if (line.compare(first, 2, "//") == 0 || line[first] == '*' || line.compare(first, 2, "/*") == 0)
                continue;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), KeyLiteral());
                 it != std::sregex_iterator(); ++it) {
                const std::string key = (*it)[1].str();
                if (NotTexts().count(key) || IsSoundName(line, static_cast<std::size_t>(it->position())))
                    continue;
                keys.ui.emplace(key, Relative(entry.path(), root) + ":" + std::to_string(number));
            }
        }
    }
    // The objective kinds' names are the keys of their descriptions.
#define SY_OBJECTIVE_TYPE_KEY(name, value) keys.ui.emplace(#name, "objective kind " #name);
    SY_OBJECTIVE_TYPES(SY_OBJECTIVE_TYPE_KEY)
#undef SY_OBJECTIVE_TYPE_KEY
}

const std::set<std::string>& CargoFields() {
    static const std::set<std::string> fields = {"locationSendsCargo", "cargoType", "defaultCargo",
                                                 "defaultContainerCargo"};
    return fields;
}

// The sound bank's group names: a scene field that names one plays a sound, it shows no text.
const std::set<std::string>& SoundGroups() {
    static const std::set<std::string> groups = [] {
        std::set<std::string> names;
        std::ifstream in(fs::path(SWITCHYARD_DATA_DIR) / "audio" / "sound_bank.json");
        const nlohmann::json bank = nlohmann::json::parse(in, nullptr, false);
        if (bank.is_object() && bank.contains("groups"))
            for (const auto& group : bank["groups"])
                if (group.is_object() && group.contains("name"))
                    names.insert(group["name"].get<std::string>());
        return names;
    }();
    return groups;
}

void ScanJson(const nlohmann::json& value, const std::string& field, const std::string& where,
              UsedKeys& keys) {
    // A list of game states names states, not texts.
    if (field == "states") return;
    if (value.is_object()) {
        for (const auto& [name, child] : value.items())
            ScanJson(child, name, where, keys);
    } else if (value.is_array()) {
        for (const auto& child : value)
            ScanJson(child, field, where, keys);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.empty()) return;
        if (MayHoldKey(text) && !SoundGroups().count(text) && !NotTexts().count(text) &&
            std::regex_match("\"" + text + "\"", KeyLiteral()))
            keys.ui.emplace(text, where + ": " + field);
        if (CargoFields().count(field)) keys.nouns.emplace(text, where + ": " + field);
    }
}

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

void ScanObjectiveTable(const fs::path& file, const std::string& where, UsedKeys& keys) {
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = SplitCsvLine(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) {
            if (cells[i].empty()) continue;
            const std::string at = where + ": " + header[i];
            if (header[i] == "ObjectiveType" || header[i] == "FlavourText") keys.ui.emplace(cells[i], at);
            if (header[i] == "TargetLocation(C)" || header[i] == "HostLocation")
                keys.nouns.emplace(cells[i], at);
        }
    }
}

void ScanData(const fs::path& root, UsedKeys& keys) {
    const fs::path data = root / "data";
    if (!fs::exists(data)) return;
    for (auto it = fs::recursive_directory_iterator(data); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string rel = Relative(path, data);
        // The tables are what is checked; the sound library's names are sounds, not texts.
        if (it->is_directory() && (rel == "localisation" || rel == "audio")) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string where = Relative(path, root);
        if (path.extension() == ".csv" && rel.rfind("objectives/", 0) == 0) {
            ScanObjectiveTable(path, where, keys);
            continue;
        }
        if (path.extension() != ".json") continue;
        std::ifstream in(path);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << where << " is not JSON";
        ScanJson(json, "", where, keys);
        // A city's name and abbreviation; a cargo kind's name.
        if (rel.rfind("cities/", 0) == 0) {
            const std::string city = path.stem().string();
            keys.nouns.emplace(city, where);
            keys.nouns.emplace(city + "_Abbrv", where);
        }
        if (rel.rfind("shipments/factories/", 0) == 0) keys.nouns.emplace(path.stem().string(), where);
        if (json.is_object() && json.value("type", "") == "CargoManager" && json.contains("cargo")) {
            for (const auto& row : json["cargo"])
                if (row.contains("name"))
                    keys.nouns.emplace(row["name"].get<std::string>(), where + ": cargo");
        }
    }
}

UsedKeys CollectKeys(const fs::path& sourceRoot) {
    UsedKeys keys;
    ScanSource(sourceRoot, keys);
    ScanData(sourceRoot, keys);
    return keys;
}

/// The placeholder numbers of a composite format ("{1:00}" gives 1; "{{" is a brace).
std::set<int> Placeholders(const std::string& text) {
    std::set<int> out;
    static const std::regex re(R"(\{\{|\{(\d+)[^}]*\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) out.insert(std::stoi((*it)[1].str()));
    }
    return out;
}

/// One line per fault: a used key missing from a language's table, or a translation whose placeholders
/// differ from the reference text's.
std::vector<std::string> Faults(const std::map<std::string, std::string>& used, const LanguageTable& table,
                                const std::string& kind) {
    std::vector<std::string> faults;
    if (table.languages.empty()) {
        faults.push_back("no " + kind + " tables");
        return faults;
    }
    const Language& reference = *table.languages.front();
    for (const auto& [key, where] : used) {
        for (const auto& language : table.languages) {
            const std::string name(LanguageName(language->language));
            if (!language->HasKey(key)) {
                faults.push_back(kind + " key '" + key + "' missing in " + name + " (used at " + where + ")");
            } else if (language->GetValue(key).empty()) {
                faults.push_back(kind + " key '" + key + "' has an empty text in " + name);
            } else if (reference.HasKey(key) &&
                       Placeholders(language->GetValue(key)) != Placeholders(reference.GetValue(key))) {
                faults.push_back(kind + " key '" + key + "' has other placeholders in " + name + " than in " +
                                 std::string(LanguageName(reference.language)));
            }
        }
    }
    return faults;
}

std::vector<std::string> AllFaults(const UsedKeys& keys, const Localisation& localisation) {
    std::vector<std::string> faults = Faults(keys.ui, localisation.languages, "UI");
    for (std::string& f : Faults(keys.nouns, localisation.languageNouns, "noun"))
        faults.push_back(std::move(f));
    return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += "  " + l + "\n";
    return out;
}

class TextKeysTest : public testing_support::EngineTest {
  protected:
    std::shared_ptr<Localisation> LoadTables(const fs::path& dataRoot) {
        engine::Resources::Clear();
        engine::Resources::SetRoot(dataRoot);
        return engine::Resources::Load<Localisation>(Localisation::kResourceName);
    }
    /// A copy of the shipped tables in the test's own data folder.
    fs::path CopyOfTables() {
        const fs::path root = data().path() / "tree";
        fs::create_directories(root / "data");
        fs::copy(fs::path(SWITCHYARD_DATA_DIR) / "localisation", root / "data" / "localisation",
                 fs::copy_options::recursive);
        return root;
    }
    /// Removes the row of `key` from the table file `table` (relative to data/localisation).
    static void RemoveRow(const fs::path& root, const std::string& table, const std::string& key) {
        const fs::path file = root / "data" / "localisation" / table;
        std::ifstream in(file);
        nlohmann::json json = nlohmann::json::parse(in);
        in.close();
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& row : json["rows"])
            if (row[0] != key) rows.push_back(row);
        ASSERT_EQ(rows.size() + 1, json["rows"].size()) << key << " is not in " << table;
        json["rows"] = rows;
        std::ofstream(file) << json.dump(2);
    }
};

TEST_F(TextKeysTest, EveryKeyTheGameUsesIsInEveryLanguage) {
    const UsedKeys keys = CollectKeys(SWITCHYARD_SOURCE_DIR);
    // Each kind of use is found: code, data assets, shop items, cosmetics, tutorials, objectives, nouns.
    for (const char* key :
         {"UI_Error", "UI_Map_NoBranchesOnWater", "UI_SpecialOffers_LimitedTime", "UI_Location_Play",
          "TIME_HOURS_MINS_SECS", "UI_Difficulty_ChaosPlus", "UI_Shop_Coins", "UI_Reward_LuckyPull",
          "UI_Skin_Diesel", "TUTE_MONS_INTRO1_GREAT_JOB", "FINISH_FULL_DAY",
          "GBL_HAVE_REWARDED_OBJECTIVE_ID_X_"})
        EXPECT_TRUE(keys.ui.count(key)) << key << " was not collected";
    for (const char* noun :
         {"Mons", "Koln", "Matterhorn", "Prague_Abbrv", "PoultryFarm", "CARGO_PIANO", "CARGO_CONTAINER"})
        EXPECT_TRUE(keys.nouns.count(noun)) << noun << " was not collected";
    // Sound names and state names that share a prefix are not texts.
    for (const char* name : {"UI_Star_New", "UI_Cosmetic_Purchase", "Game_Tutorial", "TIME_UP"})
        EXPECT_FALSE(keys.ui.count(name)) << name << " is not a text";
    std::printf("%zu UI keys and %zu nouns in use\n", keys.ui.size(), keys.nouns.size());

    const std::shared_ptr<Localisation> shipped = LoadTables(SWITCHYARD_DATA_DIR);
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->languages.languages.size(), 3u);
    ASSERT_EQ(shipped->languageNouns.languages.size(), 3u);
    const std::vector<std::string> faults = AllFaults(keys, *shipped);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Lines(faults);
}

TEST_F(TextKeysTest, TranslationsAreNotTheEnglishCopied) {
    const std::shared_ptr<Localisation> shipped = LoadTables(SWITCHYARD_DATA_DIR);
    ASSERT_TRUE(shipped);
    const Language& english = *shipped->languages.languages.front();
    // Texts that read the same in these languages: number formats, "OK", "Version", "Score" (French too),
    // "Offline" (German too) and the difficulties' names.
    static const std::regex sameEverywhere(
        R"([^A-Za-z]*|x\{0\}|OK|Version \{0\} \(\{1\}\)|Score|Offline|Normal|Chaos\+?)");
    std::vector<std::string> copied;
    for (const auto& language : shipped->languages.languages) {
        if (language.get() == &english) continue;
        for (const std::string& key : english.Keys()) {
            const std::string& text = english.GetValue(key);
            if (language->GetValue(key) == text && !std::regex_match(text, sameEverywhere))
                copied.push_back(key + " in " + std::string(LanguageName(language->language)) + ": " + text);
        }
    }
    EXPECT_TRUE(copied.empty()) << Lines(copied);
}

struct RemovedKey {
    const char* table;
    const char* key;
    const char* expected;
};

TEST_F(TextKeysTest, AKeyRemovedFromOneTableIsNamedWithItsLanguage) {
    const UsedKeys keys = CollectKeys(SWITCHYARD_SOURCE_DIR);
    const RemovedKey cases[] = {
        {"ui/French.json", "UI_Map_TerrainCantBuild", "UI key 'UI_Map_TerrainCantBuild' missing in French"},
        {"ui/English.json", "TUTE_MONS_INTRO1_WELCOME",
         "UI key 'TUTE_MONS_INTRO1_WELCOME' missing in English"},
        {"ui/German.json", "UI_Skin_Aero", "UI key 'UI_Skin_Aero' missing in German"},
        {"nouns/German.json", "CARGO_COAL", "noun key 'CARGO_COAL' missing in German"},
        {"nouns/French.json", "Koln_Abbrv", "noun key 'Koln_Abbrv' missing in French"},
    };
    for (const RemovedKey& c : cases) {
        SCOPED_TRACE(c.key);
        const fs::path root = CopyOfTables();
        RemoveRow(root, c.table, c.key);
        const std::shared_ptr<Localisation> tables = LoadTables(root / "data");
        ASSERT_TRUE(tables);
        const std::vector<std::string> faults = AllFaults(keys, *tables);
        ASSERT_EQ(faults.size(), 1u) << Lines(faults);
        EXPECT_EQ(faults.front().rfind(c.expected, 0), 0u) << faults.front();
        fs::remove_all(root);
    }
}

TEST_F(TextKeysTest, ANewKeyInCodeOrDataWithoutTranslationsFailsInEveryLanguage) {
    const fs::path root = CopyOfTables();
    data().Write("tree/src/ui/new_panel.cpp",
                 "// \"UI_InAComment\" is not a use.\n"
                 "void Show() { label.SetText(Localisation::GetString(\"UI_NewPanel_Title\")); }\n"
                 "void Ding() { Play(\"UI_NewPanel_Ding\"); }\n");
    data().Write("tree/data/economy/shop/new_item.json",
                 R"({"type": "TabbedShopItemData_Currency", "itemName": "UI_Shop_NewItem"})");
    data().Write("tree/data/cities/Liege.json",
                 R"({"type": "CityLocation", "locationSendsCargo": "CARGO_IRON"})");
    data().Write("tree/data/cities/Namur.json", R"({"type": "CityLocation"})");
    const UsedKeys keys = CollectKeys(root);
    EXPECT_FALSE(keys.ui.count("UI_InAComment"));
    EXPECT_FALSE(keys.ui.count("UI_NewPanel_Ding"));
    const std::shared_ptr<Localisation> tables = LoadTables(root / "data");
    ASSERT_TRUE(tables);
    const std::vector<std::string> faults = AllFaults(keys, *tables);
    const std::string all = Lines(faults);
    for (const char* language : {"English", "French", "German"}) {
        for (const char* key : {"UI key 'UI_NewPanel_Title'", "UI key 'UI_Shop_NewItem'",
                                "noun key 'CARGO_IRON'", "noun key 'Liege'", "noun key 'Liege_Abbrv'"}) {
            EXPECT_NE(all.find(std::string(key) + " missing in " + language), std::string::npos)
                << key << " in " << language << ":\n"
                << all;
        }
    }
    EXPECT_NE(all.find("(used at src/ui/new_panel.cpp:2)"), std::string::npos) << all;
    // Namur and its abbreviation are in the noun tables already.
    EXPECT_EQ(all.find("'Namur"), std::string::npos) << all;
}

TEST_F(TextKeysTest, ATranslationWithOtherPlaceholdersIsAFault) {
    const fs::path root = CopyOfTables();
    const fs::path file = root / "data" / "localisation" / "ui" / "German.json";
    std::ifstream in(file);
    nlohmann::json json = nlohmann::json::parse(in);
    in.close();
    for (auto& row : json["rows"])
        if (row[0] == "UI_Location_Level") row[1] = "Stufe {0}";
    std::ofstream(file) << json.dump(2);
    const std::shared_ptr<Localisation> tables = LoadTables(root / "data");
    ASSERT_TRUE(tables);
    UsedKeys keys;
    keys.ui.emplace("UI_Location_Level", "test");
    const std::vector<std::string> faults = AllFaults(keys, *tables);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults.front(), "UI key 'UI_Location_Level' has other placeholders in German than in English");
}

}  // namespace

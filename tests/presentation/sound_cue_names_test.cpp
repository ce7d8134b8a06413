// Every sound the game can ask for is in the shipped sound bank. The names are gathered from the sources
// and the shipped data, not listed here: in the code, every name-like text (words joined by "_") of the
// sound layer's folder, and elsewhere every such text in a statement that speaks of a sound (the text
// since the previous ";" mentions sound, SFX or a cue, comments included), leaving out the keys of
// authored fields; a name joined to a terrain suffix stands for the name with each suffix. In the data, every
// text under a key that names a sound group (sfx, sound, group, alert, the button sounds), and every custom
// event a component fires.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/sound_bank.h"
#include "playerdata/ab/ab_group.h"
#include "presentation/audio/cues/sfx_events.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(SWITCHYARD_SOURCE_DIR) / "src";
const fs::path kData = fs::path(SWITCHYARD_SOURCE_DIR) / "data";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Each name with one place it was found.
using Found = std::map<std::string, std::string>;

bool AllCapitals(const std::string& s) {
    for (char c : s)
        if (std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

std::vector<std::string> TerrainSuffixes() {
    std::set<std::string> suffixes;
    for (int t = 0; t <= static_cast<int>(sy::MapTerrain::CLOUDS); ++t)
        suffixes.insert(sy::SFXEvents::TerrainSuffix(static_cast<sy::MapTerrain>(t)));
    return {suffixes.begin(), suffixes.end()};
}

Found NamesInCode() {
    static const std::regex literal(
        R"re("([A-Za-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+)"(\s*\+\s*TerrainSuffix\()?)re");
    static const std::regex speaksOfSound(R"(SOUND|[Ss]ound|SFX|sfx|\bCue\b)");
    // An authored field's key is read, not played.
    static const std::regex fieldKey(R"((Read|Get<[^>]*>|Has|Child|Array|Fail)\(\s*$)");
    const fs::path audioLayer = kSource / "presentation" / "audio";
    Found found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
        const std::string rel = fs::relative(p, kSource).string();
        if (rel.rfind("engine/", 0) == 0) continue;  // the engine names no game sound
        // The audio layer and its folders (library, cues, round, map, music).
        const fs::path folder = p.parent_path();
        const bool inAudioLayer = folder == audioLayer || folder.parent_path() == audioLayer;
        const std::string text = ReadFile(p);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            if (AllCapitals(name)) continue;  // stored keys and constants
            const std::size_t at = static_cast<std::size_t>(it->position());
            const std::size_t from = text.rfind(';', at);
            const std::string statement = text.substr(from == std::string::npos ? 0 : from, at - from);
            if (!inAudioLayer && !std::regex_search(statement, speaksOfSound)) continue;
            if (std::regex_search(statement, fieldKey)) continue;
            if ((*it)[2].matched) {
                for (const std::string& suffix : TerrainSuffixes())
                    found.emplace(name + suffix, rel);
            } else {
                found.emplace(name, rel);
            }
        }
    }
    return found;
}

// `soundObject`: inside a component or asset whose type is a sound one (SFX or Sound in its name), where
// every name-like text names a group.
void NamesInJson(const nlohmann::json& j, const std::string& key, bool soundObject, const std::string& file,
                 Found& groups, Found& customEvents) {
    static const std::regex soundKey(R"((sfx|sound|group|alert|^clips$|^on(Pressed|Released|Click)$))",
                                     std::regex::icase);
    static const std::regex busKey(R"(bus)", std::regex::icase);
    static const std::regex soundType(R"(SFX|Sound)");
    static const std::regex groupName(R"(^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$)");
    if (j.is_object()) {
        const auto type = j.find("type");
        if (type != j.end() && type->is_string() && std::regex_search(type->get<std::string>(), soundType))
            soundObject = true;
        for (const auto& [k, v] : j.items()) {
            if (k == "customEventName" && v.is_string()) customEvents.emplace(v.get<std::string>(), file);
            if (k == "type" || k == "customEventName") continue;
            NamesInJson(v, k, soundObject, file, groups, customEvents);
        }
    } else if (j.is_array()) {
        for (const auto& v : j)
            NamesInJson(v, key, soundObject, file, groups, customEvents);
    } else if (j.is_string() && !std::regex_search(key, busKey)) {
        const std::string name = j.get<std::string>();
        if (name.empty() || name == "[None]") return;
        // An A/B group's name under a "group" key names a group of players, not of sounds.
        if (sy::EnumFromName<sy::ABGroup>(name)) return;
        if (std::regex_search(key, soundKey) || (soundObject && std::regex_match(name, groupName)))
            groups.emplace(name, file + " (" + key + ")");
    }
}

struct DataNames {
    Found groups, customEvents;
};

DataNames NamesInData() {
    DataNames names;
    for (const auto& entry : fs::recursive_directory_iterator(kData)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || p.extension() != ".json") continue;
        const std::string rel = fs::relative(p, kData).string();
        // The bank itself, and texts for the screen.
        if (rel == "audio/sound_bank.json" || rel.rfind("localisation/", 0) == 0) continue;
        const nlohmann::json j = nlohmann::json::parse(ReadFile(p), nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << rel << " is not JSON";
            continue;
        }
        NamesInJson(j, "", false, rel, names.groups, names.customEvents);
    }
    return names;
}

class SoundCueNamesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(kData);
        bank = engine::Resources::Load<engine::SoundBank>("audio/sound_bank");
        ASSERT_NE(bank, nullptr);
    }
    std::shared_ptr<engine::SoundBank> bank;
};

TEST_F(SoundCueNamesTest, EveryNameTheCodeRaisesIsAGroupOfTheBank) {
    const Found names = NamesInCode();
    // The gathering itself finds the cues of every area: the table of cues, the music, the round's own.
    for (const char* sample :
         {"Map_Track_Dropped_Water", "TileMachine_SpeedUp_Lp", "Objective_Complete", "UI_CargoStack_Tick",
          "Music_Map", "Train_Crash", "UI_Whistle_Start", "Firework_Explo", "UI_Star_New"})
        EXPECT_TRUE(names.count(sample)) << sample << " was not gathered";
    std::string missing;
    for (const auto& [name, where] : names)
        if (!bank->FindGroup(name)) missing += "  " + name + "  (" + where + ")\n";
    EXPECT_TRUE(missing.empty()) << "Named in the code but not in the bank:\n" << missing;
}

TEST_F(SoundCueNamesTest, EveryNameTheDataRaisesIsAGroupOrACustomEventOfTheBank) {
    const DataNames names = NamesInData();
    EXPECT_TRUE(names.groups.count("Music_Map_Intro")) << "the music's intros were not gathered";
    EXPECT_TRUE(names.groups.count("Objective_Complete"))
        << "the World scene's sound triggers were not gathered";
    EXPECT_TRUE(names.customEvents.count("PortCleared"));
    std::string missing;
    for (const auto& [name, where] : names.groups)
        if (!bank->FindGroup(name)) missing += "  " + name + "  (" + where + ")\n";
    for (const auto& [name, where] : names.customEvents)
        if (!bank->customEvents.count(name)) missing += "  custom event " + name + "  (" + where + ")\n";
    EXPECT_TRUE(missing.empty()) << "Named in the data but not in the bank:\n" << missing;
}

TEST_F(SoundCueNamesTest, TheBanksOwnListsNameItsGroups) {
    std::string missing;
    for (const auto& [event, groups] : bank->customEvents)
        for (const std::string& g : groups)
            if (!bank->FindGroup(g)) missing += "  " + g + " (custom event " + event + ")\n";
    for (const auto& [list, groups] : bank->playlists)
        for (const std::string& g : groups)
            if (!bank->FindGroup(g)) missing += "  " + g + " (playlist " + list + ")\n";
    for (const engine::SoundGroupData& g : bank->groups)
        if (!bank->FindBus(g.bus)) missing += "  bus " + g.bus + " (group " + g.name + ")\n";
    EXPECT_TRUE(missing.empty()) << missing;
}

}  // namespace

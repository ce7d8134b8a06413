// The back end's copy of the save: the user data entries of a load's answer (a JSON object of texts, as
// the answer's "Data" holds them) rebuilt into a save, which is cut into entries again and rebuilt alike.
#include <nlohmann/json.hpp>

#include "backend/player_data_adapter.h"
#include "engine/assets/json_text_check.h"
#include "fuzz_support.h"
#include "playerdata/save/save_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    // The answer itself went through the back-end client's checks first.
    if (engine::JsonTextCheck::NestingError(text)) return 0;
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) return 0;
    sy::UserDataEntries entries;
    for (const auto& [key, value] : answer.items()) {
        if (!value.is_string()) return 0;
        entries[key] = value.get<std::string>();
    }
    sy::PlayerDataStore save;
    try {
        save = sy::PlayFabPlayerDataAdapter::PlayerDataFromDictionary(entries);
    } catch (const std::exception&) {
        return 0;  // a broken copy: the local save is kept and replaces it
    }
    const sy::UserDataEntries written = sy::PlayFabPlayerDataAdapter::DictionaryFromPlayerData(save);
    sy::PlayerDataStore again;
    try {
        again = sy::PlayFabPlayerDataAdapter::PlayerDataFromDictionary(written);
    } catch (const std::exception& e) {
        fuzz::Fail("a save cut into entries does not rebuild:", e.what());
    }
    if (again.ToJSON() != save.ToJSON()) fuzz::Fail("a save cut into entries rebuilds differently");
    return 0;
}

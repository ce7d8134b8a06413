// The save as stored in the settings file: read, repaired, written back and read again.
#include "fuzz_support.h"
#include "playerdata/save/player_data_store.h"
#include "playerdata/save/save_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<sy::PlayerDataStore> store;
    try {
        store = sy::PlayerDataStore::FromJSON(fuzz::Text(data, size));
    } catch (const sy::SaveReadError&) {
        return 0;  // unreadable: the text is kept aside and a new player starts
    }
    if (!store) return 0;
    // What was read is written as a save that reads back the same.
    const std::string written = store->ToJSON();
    std::optional<sy::PlayerDataStore> again;
    try {
        again = sy::PlayerDataStore::FromJSON(written);
    } catch (const sy::SaveReadError& e) {
        fuzz::Fail("a written save does not read back:", e.what());
    }
    if (!again || again->ToJSON() != written) fuzz::Fail("a written save reads back differently");
    return 0;
}

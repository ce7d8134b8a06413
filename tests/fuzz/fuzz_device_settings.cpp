// The device settings stored beside the save: read as the game reads them, written back and read again.
#include "fuzz_support.h"
#include "playerdata/player_game_settings.h"
#include "playerdata/player_progression_helper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<sy::PlayerGameSettings> read;
    try {
        read = sy::PlayerProgressionHelper::Deserialize<sy::PlayerGameSettings>(fuzz::Text(data, size));
    } catch (const sy::SaveReadError&) {
        return 0;  // unreadable: the defaults are used
    }
    if (!read) return 0;
    const std::string written = sy::PlayerProgressionHelper::Serialize(*read);
    std::optional<sy::PlayerGameSettings> again;
    try {
        again = sy::PlayerProgressionHelper::Deserialize<sy::PlayerGameSettings>(written);
    } catch (const sy::SaveReadError& e) {
        fuzz::Fail("written device settings do not read back:", e.what());
    }
    if (!again || sy::PlayerProgressionHelper::Serialize(*again) != written)
        fuzz::Fail("written device settings read back differently");
    return 0;
}

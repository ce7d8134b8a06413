// The stored "RemoteDataVersion": the player id and data version of the last save the server confirmed.
#include "backend/remote_save_version.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sy::RemoteSaveVersion v = sy::RemoteSaveVersion::Parse(fuzz::Text(data, size));
    // What was read is written as a text that reads back the same.
    const sy::RemoteSaveVersion again = sy::RemoteSaveVersion::Parse(v.ToString());
    if (again.playFabID != v.playFabID || again.dataVersion != v.dataVersion)
        fuzz::Fail("a stored version does not read back:", v.ToString());
    return 0;
}

// The stored settings file's text.
#include "engine/settings/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto values = engine::settings_file::Decode(fuzz::Text(data, size), error);
    if (!values) return 0;
    // What was read is written as a file that reads back the same.
    const std::string written = engine::settings_file::Encode(*values);
    const auto again = engine::settings_file::Decode(written, error);
    if (!again) fuzz::Fail("written settings do not read back:", error);
    if (engine::settings_file::Encode(*again) != written)
        fuzz::Fail("written settings read back differently");
    return 0;
}

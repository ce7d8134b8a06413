// A `--playback` recording of touches: the file read as the round reads it, then written and read again.
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "fuzz_support.h"
#include "round/input/touch_recorder.h"

namespace {

std::filesystem::path& File() {
    static std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz-playback-" + std::to_string(getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto sequence = sy::RecordedTouchSequence::LoadFile(File());
    if (!sequence) return 0;
    for (int i = 0; i < sequence->Length(); ++i)
        (void)(*sequence)[i];
    // What was read is written as a recording that reads back.
    if (!sequence->Save(File())) fuzz::Fail("a recording read cannot be written");
    const auto again = sy::RecordedTouchSequence::LoadFile(File());
    if (!again || again->Length() != sequence->Length()) fuzz::Fail("a written recording does not read back");
    return 0;
}

// `switchyard make-sounds DIR`: writes every variation of every sound group of the shipped bank as a WAV
// file into DIR, to listen to what the synthesiser makes.
#include <cstdio>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_bank.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace sy {
namespace {

// Returns 2 for wrong usage, 1 when the directory, the bank or a write fails, and 0 once the bank
// has been written out.
int MakeSounds(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fputs("usage: switchyard make-sounds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = args[0];
    // With an error code passed in, a failure comes back as a value to print instead of an
    // exception; a directory that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make-sounds: cannot make %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    // The bank's path comes from the settings asset, so pointing the settings at another bank
    // changes what is written here.
    auto settings = engine::Resources::Load<SoundLibrarySettings>(SFXLibrary::SETTINGS);
    auto bank = settings ? engine::Resources::Load<engine::SoundBank>(settings->bank) : nullptr;
    if (!bank) return 1;
    int written = 0;
    for (const engine::SoundGroupData& group : bank->groups) {
        for (std::size_t i = 0; i < group.variations.size(); ++i) {
            // A lone variation takes the bare group name; otherwise numbers start at 1, so three
            // variations of "Horn" give Horn_1, Horn_2 and Horn_3.
            const std::string name =
                group.variations.size() == 1 ? group.name : group.name + "_" + std::to_string(i + 1);
            std::string error;
            // The first failed write ends the command; the files written before it stay.
            if (!engine::WriteWav(*group.variations[i], dir / (name + ".wav"), &error)) {
                std::fprintf(stderr, "make-sounds: %s\n", error.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("make-sounds: wrote %d files to %s\n", written, dir.string().c_str());
    return 0;
}

}  // namespace

SY_REGISTER_COMMAND("make-sounds", "make-sounds DIR: write the game's synthesised sounds as WAV files",
                    MakeSounds);

}  // namespace sy

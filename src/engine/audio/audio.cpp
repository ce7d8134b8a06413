#include "engine/audio/audio.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/log/log.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

// The game opens its sound before the first scene and closes it as it quits, while SDL is still up.
[[maybe_unused]] const bool kOpensWithTheGame = Application::RegisterBeforeSceneLoad([](Engine&) {
    // An offscreen run (real drawing without a display: tests, screenshots) is as silent as a headless one.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const bool offscreen = video && std::string_view(video) == "offscreen";
    Audio::OpenForGame(Application::isHeadless() || offscreen);
    static Subscription closing = Application::quitting().Subscribe([] { Audio::Reset(); });
});

}  // namespace

AudioDevice& Audio::Device() {
    return *Slot();
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Audio::OpenForGame(bool silent) {
    if (silent) {
        std::puts("switchyard: no window, no sound");
        SetDevice(nullptr);
        return;
    }
    std::string why;
    if (auto device = SdlAudioDevice::Open(&why)) {
        Log::Info("Sound through {0}", device->Description());
        SetDevice(std::move(device));
        return;
    }
    std::printf("switchyard: no audio device (%s), running silently\n", why.c_str());
    SetDevice(nullptr);
}

}  // namespace engine

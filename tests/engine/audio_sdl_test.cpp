// The SDL2_mixer device over SDL's dummy audio driver (no sound card needed): voices start, move on in
// the mixer's own thread, change and stop, and a one-shot clip ends by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_audio_device.h"

namespace {

TEST(SdlAudioDevice, MixesVoicesOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto device = engine::SdlAudioDevice::Open(&why);
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "no dummy audio driver: " << why;
    EXPECT_FALSE(device->IsSilent());

    auto tone = std::make_shared<engine::AudioClip>("tone", std::vector<float>(44100 / 10, 0.5f), 44100);
    auto hum = std::make_shared<engine::AudioClip>("hum", std::vector<float>(4410, 0.25f), 44100);
    const engine::VoiceId once = device->Play(tone, {});
    engine::VoiceSettings looping;
    looping.loop = true;
    looping.pitch = 2.0f;
    looping.pan = -1.0f;
    const engine::VoiceId loop = device->Play(hum, looping);
    ASSERT_NE(once, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_EQ(device->Play(nullptr, {}), 0u);

    // The one-shot lasts 0.1 s; the loop goes on.
    for (int i = 0; i < 100 && device->IsPlaying(once); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_TRUE(device->IsPlaying(loop));
    looping.paused = true;
    device->Set(loop, looping);
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
}

}  // namespace

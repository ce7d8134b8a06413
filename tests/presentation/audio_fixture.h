/*
 * Gives each sound test a fresh engine whose audio calls can be read back. SetUp brings the engine
 * up first, then installs the device and clears the static sound state, so results don't depend on
 * the test before. Volumes go through a callback to `stored`, which a test may fill before it
 * loads the library. TearDown stops the engine before resetting the statics and the audio.
 */
#pragma once
// A running engine with the recording audio device and the shipped sound data, the sound's run-wide
// switches reset, and the volumes stored in the fixture's own device settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_device.h"
#include "playerdata/player_game_settings.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "presentation/audio/round/boost_activation_sfx.h"
#include "support/engine_fixture.h"

namespace testing_support {

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        auto device = std::make_unique<engine::RecordingAudioDevice>();
        // Taken before the move hands ownership to Audio; valid while that device stays installed.
        recording_ = device.get();
        engine::Audio::SetDevice(std::move(device));
        ResetSound();
        sy::SFXVolumeControl::settingsSource = [this]() -> sy::PlayerGameSettings& { return stored; };
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetSound();
        engine::Audio::Reset();
    }
    static void ResetSound() {
        sy::SFXVolumeControl::ResetStatics();
        sy::SFXLibrary::ResetStatics();
        sy::SFXEvents::HasPlayed = false;
        sy::BoostActivationSFX::hasAddedPitchOnGameplayBUS = false;
    }

    engine::RecordingAudioDevice& recording() { return *recording_; }
    sy::PlayerGameSettings stored;

  private:
    engine::RecordingAudioDevice* recording_ = nullptr;
};

}  // namespace testing_support

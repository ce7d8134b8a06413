// The engine's audio: the synthesiser's recipes, the sound bank's errors, and the audio manager over the
// recording device (variations, voice limits, delays, fades, buses, mixer levels, pausing, playlists).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/synth.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

namespace {

// The name "test.json" given to the reader is what a thrown AssetError later reports as its file,
// so the malformed-recipe test depends on it.
engine::SynthRecipe Recipe(const char* text) {
    const auto j = nlohmann::json::parse(text);
    return engine::SynthRecipe::Read(engine::FieldReader(j, "test.json"));
}

// Covers note names, then a plain layered recipe, then a sequenced one. A sharp and the flat above
// it name the same pitch, and a letter outside A to G yields 0 instead of a throw.
TEST(Synth, NotesLengthsAndLoops) {
    EXPECT_NEAR(engine::SynthRecipe::NoteFrequency("A4"), 440.0f, 1e-3f);
    EXPECT_NEAR(engine::SynthRecipe::NoteFrequency("A5"), 880.0f, 1e-3f);
    EXPECT_NEAR(engine::SynthRecipe::NoteFrequency("C#4"), engine::SynthRecipe::NoteFrequency("Db4"), 1e-3f);
    EXPECT_EQ(engine::SynthRecipe::NoteFrequency("H2"), 0.0f);

    // The release is added after the duration: 0.5 s + 0.1 s = 0.6 s, which at 8000 samples a
    // second is 4800 samples.
    const auto one = Recipe(R"({"layers": [{"wave": "sine", "freq": 440, "dur": 0.5, "release": 0.1}]})");
    EXPECT_NEAR(one.length, 0.6f, 1e-6f);
    const std::vector<float> s = one.Render(8000);
    EXPECT_EQ(s.size(), 4800u);
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    // The lower bound proves that the render is not silence, the upper that it stays within full
    // scale.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);

    // Four eighths at 120 bpm: one second, looping; the held note's tail wraps to the start.
    const auto loop = Recipe(R"({"sequence": {"bpm": 120, "step": 0.5,
        "tracks": [{"wave": "square", "notes": "C4 - . G4", "release": 0.2}]}})");
    // A beat at 120 bpm lasts 0.5 s and a step is half a beat, so four steps of 0.25 s make 1.0 s.
    // The release does not lengthen it, unlike in the layered recipe above. Only C4 and G4 become
    // layers; the two marks between them add none.
    EXPECT_NEAR(loop.length, 1.0f, 1e-6f);
    EXPECT_TRUE(loop.wrap);
    EXPECT_EQ(loop.layers.size(), 2u);
    EXPECT_NE(loop.Render(8000)[10], 0.0f);
}

TEST(Synth, MalformedRecipesNameTheField) {
    // In turn: an unknown wave, a negative frequency, an empty layer list and a bad note inside a
    // sequence.
    for (const char* bad :
         {R"({"layers": [{"wave": "organ", "freq": 1, "dur": 1}]})", R"({"layers": [{"freq": -5}]})",
          R"({"layers": []})", R"({"sequence": {"tracks": [{"notes": "C4 Q9"}]}})"}) {
        try {
            Recipe(bad);
            // Reached only when the recipe was accepted; without it a missing throw would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "test.json");
            EXPECT_FALSE(e.field().empty()) << bad;
        }
    }
}

TEST(AudioClip, RendersOnFirstUseOnly) {
    int renders = 0;
    // The length is handed over beside the render function, so length() can answer while the
    // counter is still 0. The 500 samples fit it: 0.5 s at 1000 a second.
    engine::AudioClip clip("x", 0.5f, 1000, [&] {
        ++renders;
        return std::vector<float>(500, 0.25f);
    });
    EXPECT_EQ(renders, 0);
    EXPECT_NEAR(clip.length(), 0.5f, 1e-6f);
    EXPECT_EQ(clip.samples().size(), 500u);
    clip.samples();
    EXPECT_EQ(renders, 1);
}

// Gives each test a small sound bank and a manager that plays into a recording device, so that a
// test can read back which clips were started and with what settings.
class AudioManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto device = std::make_unique<engine::RecordingAudioDevice>();
        // The raw pointer is taken before the move, since Audio owns the device from then on. It
        // is only for looking and must not be used once the device has been replaced or reset.
        rec = device.get();
        engine::Audio::SetDevice(std::move(device));
        // The tests' timings rest on these numbers: a Beep lasts 0.4 s with at most two voices,
        // Hum loops until stopped, and each song lasts 0.5 s.
        const auto j = nlohmann::json::parse(R"({
          "buses": [{"name": "Fx", "mixer": "SFXVolume"}, {"name": "Tunes"}],
          "groups": [
            {"name": "Beep", "bus": "Fx", "voices": 2,
             "variations": [{"layers": [{"freq": 440, "dur": 0.4, "release": 0}]},
                            {"layers": [{"freq": 660, "dur": 0.4, "release": 0}]}]},
            {"name": "Hum", "bus": "Fx", "loop": true, "variations": [{"length": 1, "layers": [{"freq": 110, "dur": 1}]}]},
            {"name": "SongA", "bus": "Tunes", "variations": [{"layers": [{"freq": 220, "dur": 0.5, "release": 0}]}]},
            {"name": "SongB", "bus": "Tunes", "variations": [{"layers": [{"freq": 330, "dur": 0.5, "release": 0}]}]}],
          "playlists": {"Radio": ["SongA", "SongB"]},
          "customEvents": {"Both": ["Beep", "Hum"]}})");
        auto bank = std::make_shared<engine::SoundBank>();
        bank->Read(engine::FieldReader(j, "bank.json"));
        manager = &engine::GameObject::Create("Audio").AddComponent<engine::AudioManager>();
        manager->SetBank(bank);
    }
    // The device sits in static state that outlives this fixture, so it is reset here, after the
    // base class has finished its own teardown.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Audio::Reset();
    }
    // Walks the whole log and keeps the final match, which is the newest settings the device was
    // given for that clip. The result points into the log, so read it before more is recorded. It
    // is null when the clip has no entry, and the tests below dereference it unchecked.
    const engine::VoiceSettings* Last(const char* clip) const {
        const engine::VoiceSettings* found = nullptr;
        for (const auto& e : rec->log())
            if (e.clip == clip) found = &e.settings;
        return found;
    }
    engine::RecordingAudioDevice* rec = nullptr;
    engine::AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, VoicesEndDelaysWaitAndLimitsStopTheOldest) {
    EXPECT_FALSE(manager->PlaySound("Unknown").played);
    const auto first = manager->PlaySound("Beep");
    EXPECT_TRUE(first.played);
    manager->PlaySound("Beep");
    manager->PlaySound("Beep");  // a third over the limit of two: the oldest stops
    EXPECT_EQ(manager->voiceCount(), 2);
    EXPECT_FALSE(manager->IsVoicePlaying(first.voice));
    // Longer than the 0.4 s of a Beep, so both remaining voices have run out.
    eng().RunSeconds(0.5);
    EXPECT_FALSE(manager->IsSoundGroupPlaying("Beep"));

    // The fourth argument is the delay. The device's count stays at the 3 earlier plays until 0.3
    // s have passed, and the 0.35 s run then brings it to 4.
    manager->PlaySound("Beep", 1.0f, {}, 0.3f);
    EXPECT_EQ(rec->PlayCount("Beep"), 3);
    EXPECT_TRUE(manager->IsSoundGroupPlaying("Beep"));  // waiting counts as playing
    eng().RunSeconds(0.35);
    EXPECT_EQ(rec->PlayCount("Beep"), 4);
}

TEST_F(AudioManagerTest, BusesMixerAndPauseShapeEveryVoice) {
    manager->PlaySound("Hum", 0.5f);
    manager->SetMixerParameter("SFXVolume", -20.0f);
    // The mixer level is in decibels: -20 dB is a factor of 0.1, so the voice's own 0.5 becomes
    // 0.05. The bus volume of 0.5 multiplies in as well and gives 0.025.
    EXPECT_NEAR(Last("Hum")->volume, 0.05f, 1e-4f);
    manager->SetBusVolume("Fx", 0.5f);
    EXPECT_NEAR(Last("Hum")->volume, 0.025f, 1e-4f);
    manager->MuteBus("Fx");
    EXPECT_EQ(Last("Hum")->volume, 0.0f);
    manager->UnmuteBus("Fx");
    manager->PauseEverything();
    EXPECT_TRUE(Last("Hum")->paused);
    manager->UnpauseEverything();
    // The 1.0 is an amount to add, not a target: the pitch goes from 1 to 2 over 0.5 s. Halfway it
    // is near 1.5, with a wide tolerance because time moves in whole frames.
    manager->GlideBusPitch("Fx", 1.0f, 0.5f);
    eng().RunSeconds(0.25);
    EXPECT_NEAR(manager->BusPitch("Fx"), 1.5f, 0.05f);
    eng().RunSeconds(0.5);
    EXPECT_NEAR(manager->BusPitch("Fx"), 2.0f, 1e-4f);
    EXPECT_NEAR(Last("Hum")->pitch, 2.0f, 1e-4f);
    // Hum loops and would not end by itself, so its silence after 0.3 s can only come from the 0.2
    // s fade.
    manager->FadeOutAllOfSound("Hum", 0.2f);
    eng().RunSeconds(0.3);
    EXPECT_FALSE(manager->IsSoundGroupPlaying("Hum"));
}

TEST_F(AudioManagerTest, VoicesOnAnObjectAreItsOwn) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    b.transform().SetPosition({300.0f, 0.0f, 0.0f});
    manager->PlaySound3DFollow("Hum", a.transform());
    manager->PlaySound3DFollow("Hum", b.transform());
    // B's voice started last, so this reads the pan of the object at x = 300.
    EXPECT_GT(Last("Hum")->pan, 0.5f);  // to the right of the listener
    // Only A's voice stops. The group still counts as playing through B's, until the whole group
    // is stopped.
    manager->StopSoundOnTransform("Hum", a.transform());
    EXPECT_TRUE(manager->IsSoundGroupPlaying("Hum"));
    manager->StopAllOfSound("Hum");
    EXPECT_FALSE(manager->IsSoundGroupPlaying("Hum"));
}

TEST_F(AudioManagerTest, PlaylistsPlayInTurnAndCustomEventsPlayTheirGroups) {
    manager->StartPlaylist("Radio");
    // With songs of 0.5 s, the second starts within the first run and the third within the other.
    // After 1.2 s the list has wrapped round to SongA.
    eng().RunSeconds(0.6);
    eng().RunSeconds(0.6);
    const std::vector<std::string> played = rec->Played();
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(played[0], "SongA");
    EXPECT_EQ(played[1], "SongB");
    EXPECT_EQ(played[2], "SongA");
    manager->StopPlaylist();
    manager->FireCustomEvent("Both");
    // An event the bank does not define must change nothing: the counts below stay at one each,
    // both from "Both".
    manager->FireCustomEvent("Nobody");
    EXPECT_EQ(rec->PlayCount("Beep"), 1);
    EXPECT_EQ(rec->PlayCount("Hum"), 1);
}

TEST_F(AudioManagerTest, TheShippedBankLoads) {
    // Reads the real data folder of the source tree, so renaming a listed group in the bank fails
    // here, with the missing name in the message.
    engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
    auto bank = engine::Resources::Load<engine::SoundBank>("audio/sound_bank");
    ASSERT_NE(bank, nullptr);
    for (const char* g :
         {"Train_Crash", "Train_Brake", "Train_Horn_1", "Track_Laid_Correct", "Train_Exit_Wrong", "UI_Coin",
          "UI_Star_Collect", "UI_Button_Click", "Music_Gameplay_1", "Music_Map"})
        EXPECT_NE(bank->FindGroup(g), nullptr) << g;
}

}  // namespace

// The game's sound rules with the recording device: volumes and their mutes, the switches, the music's
// melody per city, the boost's pitch step, and one cue per event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/cues/sfx_group_trigger.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/music/music_event_listener.h"
#include "presentation/audio/round/boost_activation_sfx.h"
#include "presentation/audio/round/round_event_sfx.h"
#include "presentation/audio_fixture.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/level/round_level.h"
#include "round/scoring/level_stats.h"
#include "support/played_round.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace {

using testing_support::AudioTest;

class SoundRulesTest : public AudioTest {
  protected:
    // Several tests call this just to bring the library up. The check is an EXPECT because a fatal
    // ASSERT returns without a value, which a function returning a reference can't do.
    sy::SFXVolumeControl& Library() {
        EXPECT_NE(sy::SFXLibrary::Ensure(), nullptr);
        return *sy::SFXVolumeControl::instance();
    }
    engine::AudioManager& Manager() { return *engine::AudioManager::Instance(); }
    // Advances engine time, which fades and delayed music hand-overs need to progress.
    void Run(float seconds) { eng().RunSeconds(seconds); }
};

TEST_F(SoundRulesTest, SoundAtZeroPlaysNothingUntilRaised) {
    sy::SFXVolumeControl& control = Library();
    // One volume governs both the gameplay and the UI bus, so zero has to mute the two together.
    control.SetSFXVolume(0.0f);
    EXPECT_FALSE(sy::SFXVolumeControl::SFXActive);
    EXPECT_TRUE(Manager().IsBusMuted("GameplaySFX"));
    EXPECT_TRUE(Manager().IsBusMuted("UI"));
    EXPECT_EQ(stored.sfxVol, 0);  // the stored setting
    sy::SFXEvents::Play("UI_Coin");
    EXPECT_EQ(recording().PlayCount("UI_Coin"), 0);

    control.SetSFXVolume(0.5f);
    EXPECT_TRUE(sy::SFXVolumeControl::SFXActive);
    EXPECT_FALSE(Manager().IsBusMuted("GameplaySFX"));
    // The setting is a whole percentage: 0.5 is stored as 50, while the mixer gets its own value
    // for the same volume.
    EXPECT_EQ(stored.sfxVol, 50);
    EXPECT_NEAR(Manager().MixerParameter("SFXVolume"), -9.5f, 1e-4f);
    sy::SFXEvents::Play("UI_Coin");
    // One play, not two: the cue asked for while muted was dropped, not held back until the sound
    // returned.
    EXPECT_EQ(recording().PlayCount("UI_Coin"), 1);
}

// A loop started before the sound went off and asked to stop while it was off must not come back with
// the sound: every way of stopping acts whatever the switch says (a play still waits for it).
TEST_F(SoundRulesTest, ALoopStoppedWhileMutedIsNotPlayingAfterUnmuting) {
    struct Case {
        const char* how;
        std::function<void()> stop;
    };
    // Builds a trigger for the looping group unless told otherwise. The 0.2 s fade matters to the
    // fade-out case alone and must stay shorter than the time the loop below runs.
    auto trigger = [](sy::SFXEventType action, const char* group = "TileMachine_Rotate_Lp") {
        sy::SFXGroupTrigger t(group, sy::SFXGroupTrigger::Type::SFX);
        t.action = action;
        t.timeToUseForFade = 0.2f;
        return t;
    };
    const std::vector<Case> cases = {
        {"the trader's closing cue", [] { sy::SFXEvents::TileTrader_Closed(); }},
        {"a stop trigger", [&] { trigger(sy::SFXEventType::STOP_GROUP).Fire(); }},
        {"a fade-out trigger", [&] { trigger(sy::SFXEventType::FADE_OUT_GROUP).Fire(); }},
    };
    sy::SFXVolumeControl& control = Library();
    for (const Case& c : cases) {
        control.SetSFXVolume(0.8f);
        // Clears a loop that a failed earlier case may have left, so the assertion after the
        // opening cue speaks for this case.
        Manager().StopAllOfSound("TileMachine_Rotate_Lp");
        sy::SFXEvents::TileTrader_Opened();
        // Without a loop known to be running, the final check would pass even if the stop did
        // nothing.
        ASSERT_TRUE(Manager().IsSoundGroupPlaying("TileMachine_Rotate_Lp")) << c.how;
        control.SetSFXVolume(0.0f);
        c.stop();
        // Half a second outlasts the 0.2 s fade, so the fade-out case has finished before the
        // sound comes back.
        Run(0.5f);
        control.SetSFXVolume(0.8f);
        EXPECT_FALSE(Manager().IsSoundGroupPlaying("TileMachine_Rotate_Lp")) << c.how;
    }
    // The object-bound case stops only that object's voices: a loop elsewhere plays on.
    engine::GameObject& machine = engine::GameObject::Create("Machine");
    engine::GameObject& other = engine::GameObject::Create("Other");
    // The same group plays on two objects, so stopping by group name alone would silence both; the
    // transform is what tells the voices apart.
    Manager().PlaySound3DFollow("Train_Loop", machine.transform());
    Manager().PlaySound3DFollow("Train_Loop", other.transform());
    control.SetSFXVolume(0.0f);
    trigger(sy::SFXEventType::STOP_GROUP, "Train_Loop").FireWithTransform(machine.transform());
    control.SetSFXVolume(0.8f);
    // Emptied so that the log holds just what the next stop causes.
    recording().ClearLog();
    // Used as a probe: stopping the other object's loop leaves one log entry if its voice was
    // still there. An empty log would mean the muted trigger had already stopped it.
    Manager().StopSoundOnTransform("Train_Loop", other.transform());
    EXPECT_EQ(recording().log().size(), 1u) << "the other object's loop played on\n" << recording().Text();
    // Muted, a play still plays nothing.
    control.SetSFXVolume(0.0f);
    // Drops the entries of the loops above, so anything in the played list would come from the two
    // muted requests that follow.
    recording().ClearLog();
    trigger(sy::SFXEventType::PLAY_GROUP).Fire();
    sy::SFXEvents::TileTrader_Opened();
    EXPECT_TRUE(recording().Played().empty()) << recording().Text();
}

TEST_F(SoundRulesTest, MusicBackFromZeroIsAnnouncedOnceAndOtherChangesNever) {
    sy::SFXVolumeControl& control = Library();
    int unmuted = 0;
    // Counts for as long as `s` lives, so the handle has to be kept even though it isn't used
    // again.
    engine::Subscription s = sy::SFXVolumeControl::OnUnmutedMusic.Subscribe([&] { ++unmuted; });
    struct Step {
        float volume;
        int announcedAfter;
        bool musicOn;
    };
    // The one step that announces is 0.0 to 0.6. The opening 0.3 doesn't, since music starts out
    // on; 0.3 to 0.5 and 0.6 to 0.9 never touch zero, and going to zero, or staying there, is no
    // return.
    for (const Step& step : {Step{0.3f, 0, true}, Step{0.5f, 0, true}, Step{0.0f, 0, false},
                             Step{0.0f, 0, false}, Step{0.6f, 1, true}, Step{0.9f, 1, true}}) {
        control.SetMusicVolume(step.volume);
        EXPECT_EQ(unmuted, step.announcedAfter) << step.volume;
        EXPECT_EQ(sy::SFXVolumeControl::MusicActive, step.musicOn) << step.volume;
        EXPECT_EQ(Manager().IsBusMuted("Music Main"), !step.musicOn) << step.volume;
    }
}

TEST_F(SoundRulesTest, AStoredZeroMutesOnceTheLibraryAnnouncesItself) {
    // Has to be set before the library comes up, because that is when the stored volumes are
    // applied.
    stored.musicVol = 0;
    Library();
    EXPECT_FALSE(sy::SFXVolumeControl::MusicActive);
    // The sound volume keeps its default in `stored`, so a zero for music must not spill over to
    // the effects.
    EXPECT_TRUE(sy::SFXVolumeControl::SFXActive);
    EXPECT_TRUE(Manager().IsBusMuted("Music Main"));
    EXPECT_TRUE(Manager().IsBusMuted("Music Sting"));
    EXPECT_FALSE(Manager().IsBusMuted("GameplaySFX"));
    // Music-type triggers stay quiet while music is off; sound effects play.
    sy::SFXGroupTrigger("Music_Map", sy::SFXGroupTrigger::Type::Music).Fire();
    sy::SFXGroupTrigger("UI_Coin", sy::SFXGroupTrigger::Type::SFX).Fire();
    sy::SFXGroupTrigger(sy::SFXGroupTrigger::NONE, sy::SFXGroupTrigger::Type::SFX).Fire();
    // Compares the whole list of plays: neither the music trigger nor the one without a group may
    // add an entry.
    EXPECT_EQ(recording().Played(), std::vector<std::string>{"UI_Coin"});
}

// A city whose name the test can change while the level runs; both day lengths are a fixed 60.
class FakeCity : public sy::RoundCity {
  public:
    std::string city;
    std::string name() const override { return city; }
    float daylength(const sy::RoundWorldMap*) const override { return 60.0f; }
    float maximumDayLength() const override { return 60.0f; }
};

// The smallest level the music listener can join: its events are raised by the test, and the
// round's own actions do nothing.
class FakeLevel : public sy::RoundLevelController {
  public:
    FakeCity city;
    /// The round's context (on a root of its own) holds it as the round's level while it lives.
    FakeLevel() : round_(&sy::RoundContext::On(engine::GameObject::Create("Round"))) {
        round_.Get()->SetLevel(this);
    }
    // Takes the round down with the level, since the context would otherwise keep a pointer to a
    // dead level. The check covers a round that was destroyed earlier.
    ~FakeLevel() override {
        if (sy::RoundContext* round = round_.Get()) engine::DestroyImmediate(&round->gameObject());
    }
    const sy::RoundCity* cityLocation() const override { return &city; }
    // Null by design: these tests supply a city but no level data.
    const sy::LevelData* levelData() const override { return nullptr; }
    void EndGameRound(sy::EndGameReason) override {}
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
    // Dereferences without a check, so it may be called just while the round object exists.
    sy::RoundContext& round() { return *round_.Get(); }

  private:
    engine::Ref<sy::RoundContext> round_;
};

TEST_F(SoundRulesTest, TheMelodyStaysWithTheCityAndChangesWithIt) {
    Library();
    auto* listener = engine::FindObjectOfType<sy::MusicEventListener>();
    ASSERT_NE(listener, nullptr);
    FakeLevel level;
    level.city.city = "Mons";
    // The listener hears the level's start through the joined round, so this has to come before
    // the event.
    listener->JoinRound(level.round());  // as every assembled round is joined
    level.OnLevelStartedAfterTutorial.Invoke();
    const sy::GameMelody mons = listener->currentMelody;
    EXPECT_EQ(recording().PlayCount("Music_Game_Intro"), 1);
    Run(2.2f);  // past the intro's hand-over delay
    // The track is derived from the melody that was chosen, so the test doesn't depend on which
    // one a city gets.
    const std::string track = sy::MusicController::GetMusicForMelody(mons);
    EXPECT_EQ(recording().PlayCount(track), 1) << recording().Text();

    // The same city again: the running melody goes on, no new intro.
    level.OnLevelStartedAfterTutorial.Invoke();
    EXPECT_EQ(listener->currentMelody, mons);
    EXPECT_EQ(recording().PlayCount("Music_Game_Intro"), 1);

    // Another city always brings another melody, and back again changes it once more.
    sy::GameMelody last = mons;
    // Starting from Mons, the second Namur is the one repeat; the other four entries change the
    // city and must change the melody. Mons comes back after Ghent, so the comparison is with the
    // last city, not with those heard before.
    for (const char* city : {"Namur", "Namur", "Ghent", "Mons", "Bruges"}) {
        // Worked out before the name is overwritten on the next line; afterwards it would be true
        // each time.
        const bool same = level.city.city == city;
        level.city.city = city;
        const sy::GameMelody chosen = listener->ChooseMelody(city);
        // Checks both directions at once: the same city has to keep the melody, and another city
        // has to change it.
        EXPECT_EQ(chosen == last, same) << city;
        last = chosen;
    }
}

TEST_F(SoundRulesTest, TheEndOfTheJoinedRoundPlaysTheScoreScreensWinOrLoseMusic) {
    Library();
    auto* listener = engine::FindObjectOfType<sy::MusicEventListener>();
    ASSERT_NE(listener, nullptr);
    // Builds a round of its own for each ending; the level's destructor removes it on return, so
    // the second ending starts with a new round on the same listener.
    const auto endOf = [&](sy::EndGameReason reason) {
        FakeLevel level;
        sy::LevelStats& stats = level.round().gameObject().AddComponent<sy::LevelStats>();
        level.round().SetLevelStats(stats);
        listener->JoinRound(level.round());  // as every assembled round is joined
        listener->JoinRoundResults(&stats);
        // Set before the event is raised, because the choice between win and lose music depends on
        // it.
        stats.gameOverReason = reason;
        stats.OnLevelCompleted.Invoke(stats);
    };
    endOf(sy::EndGameReason::TIME_UP);
    EXPECT_EQ(recording().PlayCount("Music_Score_Win_Intro"), 1);
    endOf(sy::EndGameReason::CRASHED_TRAINS);
    EXPECT_EQ(recording().PlayCount("Music_Score_Lose_Intro"), 1);
    // Counts add up over the whole test, so a steady 1 shows that the second ending did not set
    // off the win music again.
    EXPECT_EQ(recording().PlayCount("Music_Score_Win_Intro"), 1);
}

TEST_F(SoundRulesTest, TheMapMusicStartsWithTheMapFadesIntoACityAndStingsANewCityWhileEditing) {
    Library();
    auto* listener = engine::FindObjectOfType<sy::MusicEventListener>();
    ASSERT_NE(listener, nullptr);
    sy::WorldMapLocations::OnInitialised().Invoke();
    EXPECT_EQ(recording().PlayCount("Music_Map_Intro"), 1);
    Run(3.0f);  // past the map's hand-over delay
    // Asserted because the fade check further down means nothing unless the map music is running
    // by now.
    ASSERT_TRUE(Manager().IsSoundGroupPlaying("Music_Map")) << recording().Text();
    // A second announcement (the map rebuilt) does not restart the music.
    sy::WorldMapLocations::OnInitialised().Invoke();
    EXPECT_EQ(recording().PlayCount("Music_Map_Intro"), 1);

    // The zoom into a city: gone a tenth of a second before the fade is over.
    listener->HandleFadeIntoLocation(0.6f);
    // The fade of 0.6 s less a tenth puts the end at 0.5 s. The music is checked at 0.45 s, still
    // playing, and 0.2 s later at 0.65 s, gone.
    Run(0.45f);
    EXPECT_TRUE(Manager().IsSoundGroupPlaying("Music_Map"));
    Run(0.2f);
    EXPECT_FALSE(Manager().IsSoundGroupPlaying("Music_Map"));

    // The argument tells whether the network is being edited; a new city seen while browsing gets
    // no sting.
    listener->HandleNewLocationInNetwork(false);
    EXPECT_EQ(recording().PlayCount("Music_Sting_NewCity"), 0) << "browsing: no sting";
    listener->HandleNewLocationInNetwork(true);
    EXPECT_EQ(recording().PlayCount("Music_Sting_NewCity"), 1);
}

TEST_F(SoundRulesTest, ABoostRaisesTheGameplayPitchOnceAndTheEndPutsItBack) {
    Library();
    auto& boost = engine::GameObject::Create("Boost").AddComponent<sy::BoostActivationSFX>();
    boost.HandleBoostActivated();
    boost.HandleBoostActivated();  // a second boost while boosting
    // Gives the gameplay bus time to reach its new pitch before it is read.
    Run(0.3f);
    // Two activations still give 2.0, so the raise isn't applied a second time, although the boost
    // music below is started twice.
    EXPECT_NEAR(Manager().BusPitch("GameplaySFX"), 2.0f, 1e-3f);
    EXPECT_NEAR(Manager().BusPitch("Music Main"), 1.3f, 1e-6f);
    EXPECT_NEAR(Manager().BusPitch("Music Sting"), 1.3f, 1e-6f);
    EXPECT_EQ(recording().PlayCount("Music_Gameplay_Boost"), 2);

    boost.HandleAllBoostedTrainsExited();
    Run(0.3f);
    // A single end undoes both activations: the handler restores the pitch and doesn't count
    // boosts.
    EXPECT_NEAR(Manager().BusPitch("GameplaySFX"), 1.0f, 1e-3f);
    EXPECT_NEAR(Manager().BusPitch("Music Main"), 1.0f, 1e-6f);
    EXPECT_FALSE(Manager().IsSoundGroupPlaying("Music_Gameplay_Boost"));
    EXPECT_EQ(recording().PlayCount("SpeedBoost_Stop"), 1);
    EXPECT_FALSE(boost.isBoosting);
}

TEST_F(SoundRulesTest, ABoostWithBothSwitchesOffIsSilentButRemembered) {
    sy::SFXVolumeControl& control = Library();
    control.SetSFXVolume(0.0f);
    control.SetMusicVolume(0.0f);
    // Leaves the log to the two boost calls, whatever loading the library and changing the volumes
    // put there.
    recording().ClearLog();
    auto& boost = engine::GameObject::Create("Boost").AddComponent<sy::BoostActivationSFX>();
    boost.HandleBoostActivated();
    // The state has to follow the boost even when nothing is heard, so that the end finds
    // something to clear.
    EXPECT_TRUE(boost.isBoosting);
    EXPECT_NEAR(Manager().BusPitch("GameplaySFX"), 1.0f, 1e-6f);
    boost.HandleAllBoostedTrainsExited();
    EXPECT_FALSE(boost.isBoosting);
    EXPECT_TRUE(recording().Played().empty()) << recording().Text();
}

TEST_F(SoundRulesTest, EachRoundEventPlaysItsCueOnce) {
    sy::SFXLibrary* library = sy::SFXLibrary::Ensure();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(sy::SFXLibrary::Ensure(), library);  // a second round finds the same library
    engine::GameObject& go = engine::GameObject::Create("RoundSounds");
    // Added while the object is inactive, so that `sounds` is filled in before the component
    // starts working.
    go.SetActive(false);
    go.AddComponent<sy::RoundEventSFX>().sounds = library->settings->round;
    go.SetActive(true);
    sy::Train& train = engine::GameObject::Create("Train").AddComponent<sy::Train>();
    // The bool picks the cue, true for a correct exit and false for a wrong one; one true and two
    // false calls give the counts 1 and 2 below.
    testing_support::PlayedRound().trains.OnTrainScoreCounted.Invoke(train, true);
    testing_support::PlayedRound().trains.OnTrainScoreCounted.Invoke(train, false);
    testing_support::PlayedRound().trains.OnTrainScoreCounted.Invoke(train, false);
    EXPECT_EQ(recording().PlayCount("Train_Exit_Correct"), 1);
    EXPECT_EQ(recording().PlayCount("Train_Exit_Wrong"), 2);
}

TEST_F(SoundRulesTest, CueTableEdges) {
    Library();
    sy::SFXEvents::TileShopPurchaseTilesSuccess(sy::TileValue::Alloy);
    sy::SFXEvents::TileShopPurchaseTilesSuccess(sy::TileValue::Platinum);
    sy::SFXEvents::TileShopPurchaseTilesSuccess(sy::TileValue::Wood);
    EXPECT_EQ(sy::SFXEvents::TerrainSuffix(sy::MapTerrain::DEEP_WATER), "_Water");
    EXPECT_EQ(sy::SFXEvents::TerrainSuffix(sy::MapTerrain::CLOUDS), "");
    // HasPlayed holds the second call back, and clearing the flag lets the cue play again, which
    // makes two plays from three calls.
    sy::SFXEvents::Port_StackCollapse_BeginPort();
    sy::SFXEvents::Port_StackCollapse_BeginPort();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 1);
    sy::SFXEvents::HasPlayed = false;  // the factory location's reset
    sy::SFXEvents::Port_StackCollapse_BeginPort();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 2);
    EXPECT_EQ(recording().PlayCount("UI_Cosmetic_Purchase"), 1);  // the Wood tiles' only
}

TEST_F(SoundRulesTest, PlayHeadTrackingOfASoundThatNeverStartedRaisesNothing) {
    Library();
    int reports = 0;
    engine::Subscription s = sy::SFXGroupTrigger::OnPlayHeadChanged.Subscribe(
        [&](const sy::SFXGroupTrigger&, float) { ++reports; });
    // A group the library doesn't know: tracking is asked for, but there is no voice whose
    // position could be reported.
    sy::SFXGroupTrigger missing("No_Such_Group", sy::SFXGroupTrigger::Type::SFX);
    missing.FireWithPlaybackTracking();
    Run(0.2f);
    EXPECT_EQ(reports, 0);
    // The counterpart with a real group, without which a zero above could also mean that the event
    // is never raised.
    sy::SFXGroupTrigger tick("UI_Star_Tick", sy::SFXGroupTrigger::Type::SFX);
    tick.FireWithPlaybackTracking();
    Run(0.5f);
    // The exact number depends on how many updates fit into the sound's length, so the check asks
    // for at least one.
    EXPECT_GT(reports, 0);
}

}  // namespace

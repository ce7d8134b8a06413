// The designer-placed sound components with the recording device: authored as the shipped scenes author
// them, a button's sounds and a blocked map object's suppressed click, a particle burst heard once sound is
// back, the play-on-event family's actions, and the pooled sources' quietening, refusing and restarting.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "presentation/audio/cues/play_sfx_group_on_button_click.h"
#include "presentation/audio/cues/play_sfx_group_on_particle_emit.h"
#include "presentation/audio/library/sfx_pooled.h"
#include "presentation/audio/library/sfx_random_clip.h"
#include "presentation/audio/map/map_sound_cues_link.h"
#include "presentation/audio_fixture.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "tiles/tile_sounds.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/tile_counter.h"

namespace {

using testing_support::AudioTest;

// Base fixture for the sound tests below, the pool and map link fixtures among them. Objects are
// built from JSON by Make, driven by direct calls or by running frames, and judged by what the
// recording device logged. A derived SetUp has to run this one first, since it readies the sound
// library and fetches the volume control.
class SoundTriggersTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        // A fatal failure here leaves SetUp at once with control still null, and gtest then skips
        // the test body, so no test dereferences it.
        ASSERT_NE(sy::SFXLibrary::Ensure(), nullptr);
        control = sy::SFXVolumeControl::instance();
    }
    /// An object made from authored JSON, as a scene makes it.
    static engine::GameObject& Make(const nlohmann::json& object) {
        engine::Prefab prefab;
        prefab.object = object;
        prefab.file = "test";
        return engine::Instantiate(prefab);
    }
    engine::AudioManager& Manager() { return *engine::AudioManager::Instance(); }
    sy::SFXVolumeControl* control = nullptr;
};

/// A map object that takes taps, with nothing else to it.
class TappableCell : public sy::CellObject {
  public:
    int GetVisionRadius() const override { return 0; }
    std::string GetLocationName() const override { return "cell"; }
    bool ConnectsNeighbours(sy::CompassDirection, sy::CompassDirection) const override { return false; }
    bool ConnectsFrom(sy::CompassDirection) const override { return false; }
    float GetTravelTime() const override { return 0.0f; }
    sy::TileCounter GetCellTileValue() const override { return {}; }
    std::vector<sy::MapCell*> GetConnectedCellsFromDirection(sy::CompassDirection) const override {
        return {};
    }
};

TEST_F(SoundTriggersTest, AButtonPlaysItsThreeSoundsAndABlockedMapObjectNone) {
    auto make = [](const char* name) -> sy::PlaySFXGroupOnButtonClick& {
        engine::GameObject& go = engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so when SetActive(true) runs, the
        // sound component already has its three group names and the TappableCell beside it.
        go.SetActive(false);
        go.AddComponent<TappableCell>();
        auto& sounds = go.AddComponent<sy::PlaySFXGroupOnButtonClick>();
        sounds.onPressed = "UI_Button_Press";
        sounds.onReleased = "UI_Button_Release";
        sounds.onClick = "UI_Button_Click";
        go.SetActive(true);
        return sounds;
    };
    sy::PlaySFXGroupOnButtonClick& free = make("Free");
    engine::ui::PointerEventData e;
    // The handlers are called directly, with no input system to fill in the event, so the flag a
    // real press would carry is set by hand. A free button must leave it true, as checked after
    // the click.
    e.eligibleForClick = true;
    free.OnPointerDown(e);
    free.OnPointerUp(e);
    free.OnPointerClick(e);
    EXPECT_EQ(recording().Played(),
              (std::vector<std::string>{"UI_Button_Press", "UI_Button_Release", "UI_Button_Click"}));
    EXPECT_TRUE(e.eligibleForClick);

    sy::PlaySFXGroupOnButtonClick& blocked = make("Blocked");
    // The test never assigns clickableCellObject: the component has found the cell on its own
    // object. Blocking comes before the press because the press is where the click is refused.
    blocked.clickableCellObject->BlockInteraction(sy::InteractionBlockReason::ANIMATING);
    // Drops the three sounds of the free button, so an empty log below speaks for the blocked one
    // alone.
    recording().ClearLog();
    engine::ui::PointerEventData pressed;
    pressed.eligibleForClick = true;
    blocked.OnPointerDown(pressed);
    blocked.OnPointerUp(pressed);
    // OnPointerClick is not called for this button. The cleared flag on the event is what keeps a
    // click from following the release.
    EXPECT_FALSE(pressed.eligibleForClick) << "the press must not become a click";
    EXPECT_TRUE(recording().Played().empty()) << recording().Text();
}

TEST_F(SoundTriggersTest, ABurstWhileSoundIsOffIsHeardOnceItIsBack) {
    engine::GameObject& go =
        Make({{"name", "Sparks"},
              {"components",
               {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"maxParticles", 50}},
                {{"type", "PlaySFXGroupOnParticleEmit"}, {"sfx_OnEmit", "Firework_Explo"}}}}});
    auto* particles = go.GetComponent<engine::ParticleSystem>();
    eng().RunFrames(2, 1.0 / 60);
    control->SetSFXVolume(0.0f);
    // The counts run 0, 1, 2: ten particles emitted at zero volume give no sound yet, the return
    // of the volume gives one sound for the whole burst, not ten, and the later burst of five adds
    // one more. Both bursts fit within maxParticles, 15 of 50.
    particles->Emit(10);
    eng().RunFrames(2, 1.0 / 60);
    EXPECT_EQ(recording().PlayCount("Firework_Explo"), 0);
    control->SetSFXVolume(0.8f);
    // Several frames are run, not one, so a held burst that sounded again on each frame would show
    // up as a count above 1.
    eng().RunFrames(3, 1.0 / 60);
    EXPECT_EQ(recording().PlayCount("Firework_Explo"), 1) << "one emit sound, once the sound is back";
    particles->Emit(5);
    eng().RunFrames(1, 1.0 / 60);
    EXPECT_EQ(recording().PlayCount("Firework_Explo"), 2);
}

TEST_F(SoundTriggersTest, TheEventFamilyPlaysAndStopsWhatItIsAuthoredTo) {
    // "Immediately" fires as the component is enabled.
    Make({{"name", "Start"},
          {"components",
           {{{"type", "PlaySFXGroupOnEvent"},
             {"notifyOnEvent", "Immediately"},
             {"groupname", "TileMachine_Rotate_Lp"},
             {"playVolume", 0.5}}}}});
    ASSERT_TRUE(Manager().IsSoundGroupPlaying("TileMachine_Rotate_Lp")) << recording().Text();
    // The expected product is 0.5 × 0.5 = 0.25, and the wide tolerance accepts about 0.05 to 0.45.
    // A silent play fails, and so does one at the authored 0.5 with no group volume applied.
    EXPECT_NEAR(recording().log().front().settings.volume, 0.5f * 0.5f, 0.2f);  // authored × group volume
    // A stop authored the same way ends it, even with sound effects off.
    control->SetSFXVolume(0.0f);
    // The first object leaves the action out and plays; this one gives 2 and stops the group of
    // the same name. The volume is already zero, so a stop that was skipped while effects are off
    // would leave the group playing.
    Make({{"name", "Stop"},
          {"components",
           {{{"type", "PlaySFXGroupOnEvent"},
             {"notifyOnEvent", "Immediately"},
             {"groupname", "TileMachine_Rotate_Lp"},
             {"action", 2}}}}});
    EXPECT_FALSE(Manager().IsSoundGroupPlaying("TileMachine_Rotate_Lp"));
}

TEST_F(SoundTriggersTest, AnActionOutsideTheFourIsAnErrorNamingTheField) {
    engine::Prefab prefab;
    prefab.file = "scenes/Broken.json";
    prefab.object = {
        {"name", "Broken"},
        {"components", {{{"type", "PlaySFXGroupOnEvent"}, {"groupname", "UI_Coin"}, {"action", 7}}}}};
    // The bad value has to be refused while the object is built, not when the event fires. FAIL
    // records the failure and returns from the test, so the catch block sees just what Instantiate
    // throws, and the message must name the field.
    try {
        engine::Instantiate(prefab);
        FAIL() << "an unknown action was accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("action"), std::string::npos) << e.what();
    }
}

// Fixture for components that play through several sources of their own. The tests vary the pool
// size, whether a busy source may be restarted, and the factor applied to the older sources.
class PooledSourcesTest : public SoundTriggersTest {
  protected:
    // Authoring a single clip takes the chance out of the random choice, so plays can be counted
    // by that clip's name. A quieten factor of 1 leaves volumes as they are, which the restart
    // tests use to keep quietening out of the way.
    sy::SFXRandomClip& Pool(int size, bool restarts, float quieten) {
        engine::GameObject& go = Make({{"name", "Pool"},
                                       {"components",
                                        {{{"type", "AudioSource"}, {"volume", 0.8}},
                                         {{"type", "SFXRandomClip"},
                                          {"objectPoolSize", size},
                                          {"allowClipsToRestart", restarts},
                                          {"quietenOlderSourcesBy", quieten},
                                          {"clips", {"Objective_Complete"}}}}}});
        return *go.GetComponent<sy::SFXRandomClip>();
    }
    // Gives the volumes of the sources now playing, in pool order; dead references and idle
    // sources are skipped. Two results can be compared index by index only if no source started or
    // stopped in between, so no frame is run between the two calls in the full pool test.
    std::vector<float> PlayingVolumes(const sy::SFXPooled& pool) const {
        std::vector<float> v;
        for (const auto& s : pool.additionalSources)
            if (s && s->isPlaying()) v.push_back(s->volume);
        return v;
    }
};

TEST_F(PooledSourcesTest, AFullPoolWithoutRestartsPlaysNothingAndQuietensTheOthers) {
    sy::SFXRandomClip& pool = Pool(3, false, 0.5f);
    for (int i = 0; i < 3; ++i)
        pool.Play(1.0f);
    ASSERT_EQ(recording().PlayCount("Objective_Complete"), 3);
    // Volumes are read just before the fourth play, so the check needs no assumption about what
    // the first three plays did to each other. A source at 0.4 here, for example, must be at 0.2
    // afterwards, even though the fourth play itself was refused.
    const std::vector<float> before = PlayingVolumes(pool);
    ASSERT_EQ(before.size(), 3u);
    pool.Play(1.0f);
    EXPECT_EQ(recording().PlayCount("Objective_Complete"), 3) << "a fourth in a full pool";
    const std::vector<float> after = PlayingVolumes(pool);
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(after[i], before[i] * 0.5f) << i;
}

TEST_F(PooledSourcesTest, AFullPoolWithRestartsRestartsTheSourceNearestItsEnd) {
    sy::SFXRandomClip& pool = Pool(2, true, 1.0f);
    pool.Play(1.0f);
    // Twenty frames at 1/60 s are about 0.33 s, which clears the 0.2 s asserted below with room to
    // spare. Both sources play the same clip, so the one further in is also the one nearer its
    // end.
    eng().RunFrames(20, 1.0 / 60);  // the first is further into its clip
    pool.Play(1.0f);
    ASSERT_EQ(PlayingVolumes(pool).size(), 2u);
    engine::AudioSource* first = pool.additionalSources[0].Get();
    // The position is saved before the third play because a restart moves it back; a lower time
    // afterwards shows that this source was the one reused. The play count rises to 3 while the
    // pool stays at two sources.
    const float firstAt = first->time();
    ASSERT_GT(firstAt, 0.2f);
    pool.Play(1.0f);
    EXPECT_EQ(recording().PlayCount("Objective_Complete"), 3);
    EXPECT_LT(first->time(), firstAt) << "the source nearest its end was not the one restarted";
    EXPECT_EQ(pool.additionalSources.size(), 2u);
}

TEST_F(PooledSourcesTest, APoolOfOneStopsItsOwnSource) {
    // With a size of one the component plays through its own source, so this test looks at source
    // and not at additionalSources.
    sy::SFXRandomClip& pool = Pool(1, true, 1.0f);
    pool.Play(1.0f);
    ASSERT_TRUE(pool.source->isPlaying());
    pool.Stop();
    EXPECT_FALSE(pool.source->isPlaying());
}

TEST_F(PooledSourcesTest, APooledSourceFollowsItsBussMute) {
    engine::GameObject& go = Make({{"name", "Pool"},
                                   {"components",
                                    {{{"type", "AudioSource"}, {"outputBus", "UI"}},
                                     {{"type", "SFXRandomClip"}, {"clips", {"UI_Coin"}}}}}});
    auto& pool = *go.GetComponent<sy::SFXRandomClip>();
    pool.Play(1.0f);
    ASSERT_FALSE(recording().log().empty());
    EXPECT_GT(recording().log().back().settings.volume, 0.1f);
    control->SetSFXVolume(0.0f);
    // Cleared after the volume change, so what is examined is what the next frame sends to the
    // device. The mute has to reach a sound that is already playing, not just later plays.
    recording().ClearLog();
    eng().RunFrames(1, 1.0 / 60);
    bool silenced = false;
    // The frame may log other operations too, so one Set to exactly zero anywhere in the log is
    // enough.
    for (const auto& e : recording().log())
        silenced |= e.op == engine::RecordingAudioDevice::Op::Set && e.settings.volume == 0.0f;
    EXPECT_TRUE(silenced) << recording().Text();
}

// What the map's screens announce reaches their cues once the link is installed: each announcement
// plays its one group.
class MapCueLinkTest : public SoundTriggersTest {
  protected:
    void SetUp() override {
        SoundTriggersTest::SetUp();
        // The link is installed before the map exists and is then joined to it. The announcements
        // are reached through static calls, while the clearing run also depends on hooks held by
        // this one map.
        mapSounds.Install();
        map = &sy::MapContext::On(engine::GameObject::Create("MapContext"));
        sy::MapSoundCuesLink::JoinMap(*map);
    }
    void TearDown() override {
        // Cut before the base fixture tears down, so the link no longer listens while the rest is
        // taken apart.
        mapSounds.Uninstall();
        SoundTriggersTest::TearDown();
    }
    sy::MapSoundCuesLink mapSounds;
    /// The map whose factories' clearing runs the cues follow.
    sy::MapContext* map = nullptr;
};

TEST_F(MapCueLinkTest, EachAnnouncementPlaysItsCue) {
    using Shake = sy::WaitingCargoStacks::ShakeType;
    // One row per announcement: a label for failure messages, the call that raises it, and the
    // group it must play. Where a row has two pairs of parentheses, the first call fetches the
    // event and the second raises it.
    struct Case {
        const char* what;
        std::function<void()> announce;
        const char* group;
    };
    const std::vector<Case> cases = {
        {"a stack starts", [] { sy::WaitingCargoStacks::OnStackClearBegan()(); }, "UI_CargoStack_Start"},
        {"a box goes", [] { sy::WaitingCargoStacks::OnStackBoxCleared()(); }, "UI_CargoStack_Tick"},
        {"a stack is empty", [] { sy::WaitingCargoStacks::OnStackEmptied()(Shake::TINY); },
         "UI_CargoStack_End"},
        {"the XP count ticks", [] { sy::economy::AutoPurchaseXPBar::OnXPBarCountTicked(); }, "UI_HUD_Tick"},
        {"the XP bar buys", [] { sy::economy::AutoPurchaseXPBar::OnXPBarBoughtContainer(); }, "UI_HUD_Cargo"},
        {"a box to the centre", [] { sy::objectives::ObjectiveRewardSelector::OnMovingContainerToCentre(); },
         "UI_CargoBonus_New_Start"},
        {"a platinum box opens",
         [] { sy::objectives::RewardBoxOpener::OnRewardBoxOpenedTileType(sy::TileValue::Platinum); },
         "UI_CargoBonus_New_PlatinumTile"},
        {"the window hides",
         [] { sy::objectives::ObjectiveRewardSelector::OnContainerRewardWindowStartedHiding(); },
         "UI_HUD_Stop"},
        {"the trader opens", [] { sy::TileSounds::Raise(sy::TileSounds::Cue::TraderOpened); },
         "TileMachine_Open"},
        {"a tile lands in the drawer", [] { sy::TileSounds::Raise(sy::TileSounds::Cue::DrawerTileLanded); },
         "UI_Tile_Spawn"},
        {"a tile dropped on water",
         [] {
             sy::WorldMapLocations::OnTilePlacedOnMapNoNetworkChange()(sy::MapCell::TerrainType::DEEP_WATER);
         },
         "Map_Track_Dropped_Water"},
    };
    for (const Case& c : cases) {
        // Clearing per row keeps the count and the log printed on failure to this announcement
        // alone.
        recording().ClearLog();
        c.announce();
        EXPECT_EQ(recording().PlayCount(c.group), 1) << c.what << "\n" << recording().Text();
    }
}

TEST_F(MapCueLinkTest, ThePortMusicPlaysOncePerClearingRun) {
    auto begin = [] { sy::WaitingCargoStacks::OnClearingBegan()(); };
    auto end = [] { sy::WaitingCargoStacks::OnAllStacksCleared()(sy::WaitingCargoStacks::ShakeType::TINY); };
    // The log is never cleared here, so the counts add up. The second begin falls in the same run
    // and leaves 1; after end, a new begin gives 2.
    begin();
    begin();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 1);
    end();  // a clearing by hand is its own run
    begin();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 2);
    // An automatic clearing runs through several factories as one run.
    map->factoryHooks.isAutoClearing = [] { return true; };
    // While the hook reports an automatic clearing, this end does not close the run, so the next
    // begin still counts 2. Only autoClearFinished closes it, and the begin after that gives 3.
    // Resetting the hook to null puts the map back to clearing by hand.
    end();
    begin();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 2);
    map->factoryHooks.autoClearFinished();
    map->factoryHooks.isAutoClearing = nullptr;
    begin();
    EXPECT_EQ(recording().PlayCount("Music_Objective"), 3);
}

}  // namespace

// The World scene heard through the engine's recording audio device, the sound set up by the boot as the
// game does: 20 s of frame time on the map carry its music (the intro, then the map loop, audible and made
// of real samples); a tile laid on the map by mouse is heard, and so is a trade: the trader's idle loop
// while it shows, its speed-up loop exactly while the wheel spins, the slow-down, the winner's slide out
// of the wheel and the reveal of the won tile, and nothing of the trader left playing once it has closed.
#include <cmath>
#include <set>

#include "edit_mode_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_game_settings.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "presentation/audio/map/map_sound_cues_link.h"
#include "presentation/audio/music/music_controller.h"
#include "presentation/audio/round/boost_activation_sfx.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/trader/tile_trading_machine.h"
#include "tiles/tradescreen/tile_trade_screen.h"
#include "worldmap/map_cell.h"

namespace mapscreens_test {
namespace {

using engine::RecordingAudioDevice;

class WorldSoundTest : public EditModeSceneTest {
  protected:
    void SetUp() override {
        EditModeSceneTest::SetUp();
        auto device = std::make_unique<RecordingAudioDevice>();
        recording_ = device.get();
        engine::Audio::SetDevice(std::move(device));
        ResetSound();
        sy::SFXVolumeControl::settingsSource = [this]() -> sy::PlayerGameSettings& { return stored_; };
        mapSounds.Install();
    }
    void TearDown() override {
        mapSounds.Uninstall();
        EditModeSceneTest::TearDown();
        ResetSound();
        engine::Audio::Reset();
    }
    static void ResetSound() {
        sy::SFXVolumeControl::ResetStatics();
        sy::SFXLibrary::ResetStatics();
        sy::SFXEvents::HasPlayed = false;
        sy::BoostActivationSFX::hasAddedPitchOnGameplayBUS = false;
    }

    RecordingAudioDevice& recording() { return *recording_; }
    sy::MapSoundCuesLink mapSounds;
    static engine::AudioManager& Manager() { return *engine::AudioManager::Instance(); }

    /// The device's voices playing now whose clips are of a group starting with `prefix`, heard (not
    /// paused, louder than nothing).
    std::set<std::string> Sounding(const std::string& prefix) const {
        std::set<std::string> names;
        for (const RecordingAudioDevice::Entry& e : recording_->log()) {
            if (e.op != RecordingAudioDevice::Op::Play || e.clip.rfind(prefix, 0) != 0) continue;
            const engine::VoiceSettings* s = recording_->SettingsOf(e.voice);
            if (s && !s->paused && s->volume > 0.01f) names.insert(e.clip);
        }
        return names;
    }
    bool Playing(const std::string& group) const { return Sounding(group).count(group) > 0; }
    /// The clip the device was last given for a group.
    std::shared_ptr<const engine::AudioClip> ClipOf(const std::string& group) const {
        const engine::SoundGroupData* g = Manager().bank() ? Manager().bank()->FindGroup(group) : nullptr;
        return g && !g->variations.empty() ? g->variations.front() : nullptr;
    }
    static float Rms(const engine::AudioClip& clip) {
        double sum = 0.0;
        for (float v : clip.samples())
            sum += static_cast<double>(v) * v;
        return clip.samples().empty() ? 0.0f : static_cast<float>(std::sqrt(sum / clip.samples().size()));
    }

    // The trader, as the trade test reaches it.
    static sy::TileTradeScreen* TradeScreen() { return engine::FindObjectOfType<sy::TileTradeScreen>(); }
    static sy::MapTileTradeWindow* Window() { return TradeScreen() ? TradeScreen()->window() : nullptr; }
    static sy::MapTileTrader* Trader() { return Window() ? Window()->tileTrader() : nullptr; }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::ui::Canvas::ForceUpdateCanvases();
        }
    }
    void Click(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true, at);
        Frame();
        engine::Input::QueueMouseButton(0, false, at);
        Frame();
    }
    bool FrameUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void DragStraight(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true, from);
        Frame();
        for (int i = 1; i <= 8; ++i) {
            engine::Input::QueueMouseMove(glm::mix(from, to, static_cast<float>(i) / 8.0f));
            Frame();
        }
        engine::Input::QueueMouseButton(0, false, to);
        Frame();
    }
    static sy::TrackTilePiece* WoodInDrawer() {
        for (sy::TrackTileDrawerSlot* slot :
             engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots())
            if (sy::TrackTilePiece* tile = slot->FirstTile();
                tile && tile->tileValue() == sy::TileValue::Wood)
                return tile;
        return nullptr;
    }

    sy::PlayerGameSettings stored_;

  private:
    RecordingAudioDevice* recording_ = nullptr;
};

TEST_F(WorldSoundTest, TwentySecondsOnTheMapCarryItsMusic) {
    OpenWorld();
    ASSERT_TRUE(sy::SFXLibrary::instance()) << "the boot made no sound library";
    ASSERT_TRUE(sy::MusicController::instance.Get()) << "the boot made no music controller";
    const double start = engine::Time::timeAsDouble();
    int frames = 0, withMusic = 0;
    while (engine::Time::timeAsDouble() - start < 20.0) {
        Step();
        ++frames;
        if (!Sounding("Music_").empty()) ++withMusic;
    }
    RecordProperty("framesWithMusic", std::to_string(withMusic) + " of " + std::to_string(frames));
    RecordProperty("deviceLog", recording().Text());
    const std::vector<std::string> played = recording().Played();
    const auto intro = std::find(played.begin(), played.end(), "Music_Map_Intro");
    ASSERT_NE(intro, played.end()) << recording().Text();
    EXPECT_NE(std::find(intro, played.end(), "Music_Map"), played.end()) << "no hand-over to the map loop\n"
                                                                         << recording().Text();
    EXPECT_TRUE(Playing("Music_Map")) << "the map loop is not playing after 20 s";
    EXPECT_EQ(recording().PlayCount("Music_Map"), 1) << "the loop was started more than once";
    // Music all the way: the intro hands over to the loop without a gap.
    EXPECT_EQ(withMusic, frames) << withMusic << " of " << frames << " frames carried music";
    EXPECT_FALSE(Manager().IsBusMuted("Music Main"));
    // What played is sound: the loop's samples are far from silence.
    auto clip = ClipOf("Music_Map");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 4.0f);
    EXPECT_GT(Rms(*clip), 0.03f);
}

TEST_F(WorldSoundTest, ATileLaidOnTheMapIsHeard) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    ASSERT_NE(buttons, nullptr);
    Tap(CentreOf(*buttons->openButton()));
    ASSERT_TRUE(Edit().isInEditingMode());
    Step(4);
    engine::ui::Canvas::ForceUpdateCanvases();

    // An empty plain cell beside Mons.
    const sy::WorldMap& map = *sy::WorldMap::instance();
    sy::MapCoord target = sy::MapCoord::Invalid();
    for (int dr = -2; dr <= 2 && !target.IsValid(); ++dr)
        for (int dc = -2; dc <= 2 && !target.IsValid(); ++dc) {
            const sy::MapCoord at{mons->coordinate().c + dc, mons->coordinate().r + dr};
            const sy::MapCell* cell = map.GetCell(at);
            if (cell && cell->IsEmpty() && cell->terrainType == sy::MapCell::TerrainType::PLAIN &&
                map.CanBuildTileOnTerrainType(*cell, sy::TileValue::Wood))
                target = at;
        }
    ASSERT_TRUE(target.IsValid());
    sy::TrackTilePiece* tile = WoodInDrawer();
    ASSERT_NE(tile, nullptr);
    recording().ClearLog();
    Drag(Screen(tile->transform().position()), Screen(target));
    ASSERT_NE(map.GetCell(target)->GetCellObject<sy::TrackTilePiece>(), nullptr) << "the tile did not land";

    // One track sound for the drop, the plain terrain's: the clack of a tile laid, or the chime of a path
    // that grew with it.
    int trackSounds = 0;
    for (const std::string& name : recording().Played())
        if (name.rfind("Map_Track_Dropped", 0) == 0 || name.rfind("Map_Track_Grow", 0) == 0) {
            ++trackSounds;
            EXPECT_TRUE(name == "Map_Track_Dropped" || name == "Map_Track_Grow") << name;
        }
    EXPECT_EQ(trackSounds, 1) << recording().Text();
    EXPECT_EQ(recording().PlayCount("Map_Track_PickUp"), 1) << "the lift from the drawer\n"
                                                            << recording().Text();
}

TEST_F(WorldSoundTest, ATradeIsHeardWithItsLoopExactlyWhileTheWheelSpins) {
    OpenWorld();
    PastTheFirstTradeTutorial();
    Frame();
    LetTheStartingTilesBeTraded();
    ASSERT_NE(TradeScreen(), nullptr);
    recording().ClearLog();
    Click(CentreOf(*TradeScreen()->tradeButton()));
    ASSERT_TRUE(FrameUntil([] { return Trader() && Trader()->gameObject().activeInHierarchy(); }, 3.0f));
    ASSERT_TRUE(FrameUntil([this] { return Playing("TileMachine_Rotate_Lp"); }, 2.0f)) << recording().Text();
    EXPECT_EQ(recording().PlayCount("TileMachine_Open"), 1);

    for (int i = 0; i < 5; ++i) {
        sy::TrackTilePiece* tile = WoodInDrawer();
        ASSERT_NE(tile, nullptr) << "tile " << i;
        sy::MapTileTradeSlot* slot = Trader()->GetOpenSlotForTile(*tile);
        ASSERT_NE(slot, nullptr) << "tile " << i;
        DragStraight(Screen(tile->transform().position()), Screen(slot->transform().position()));
        Frame(4);
    }
    ASSERT_TRUE(Trader()->AreAllSlotsFull());
    EXPECT_EQ(recording().PlayCount("TileMachine_TilePlace"), 5) << "one settle per tile";

    sy::TileTradingMachine* machine = Trader()->tileMachine.Get();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return machine->spinning(); }, 3.0f));
    EXPECT_EQ(recording().PlayCount("TileMachine_SpeedUp"), 1);
    // The first trade lets the tile drawer offer quick trades from now on (the World scene's flag on it).
    EXPECT_TRUE(sy::PlayerProgression::instance()->activePlayerData()->tutorialProgress.IsSet(
        sy::TutorialCompleteFlags::HasCompletedTileTrade));
    // While the wheel spins its loop runs, and the idle loop has gone.
    int spinFrames = 0;
    while (machine->spinning() && spinFrames < 80) {
        EXPECT_TRUE(Playing("TileMachine_SpeedUp_Lp")) << "frame " << spinFrames << " of the spin";
        EXPECT_FALSE(Playing("TileMachine_Rotate_Lp")) << "frame " << spinFrames << " of the spin";
        Frame();
        ++spinFrames;
    }
    EXPECT_GT(spinFrames, 0);
    ASSERT_FALSE(machine->spinning());
    EXPECT_FALSE(Playing("TileMachine_SpeedUp_Lp")) << "the spin loop outlived the spin";
    EXPECT_EQ(recording().PlayCount("TileMachine_SlowDown"), 1);
    ASSERT_TRUE(FrameUntil([&] { return machine->IsWinnerOnShow(); }, 12.0f));
    EXPECT_EQ(recording().PlayCount("UI_CargoBonus_New_IronTile"), 1) << "the won tile's reveal";
    // The winner sliding out of the wheel, through the scene's pooled random-clip source.
    EXPECT_EQ(recording().PlayCount("TileMachine_TileSlide"), 1) << recording().Text();

    Click({WIDTH * 0.5f, HEIGHT * 0.5f});
    ASSERT_TRUE(FrameUntil([] { return !Window()->IsShowing(); }, 3.0f));
    Frame(4);
    EXPECT_TRUE(Sounding("TileMachine_").empty()) << "the trader is still heard after closing";
}

TEST_F(WorldSoundTest, ACityObjectiveIsHeardAppearingAndBeingCompleted) {
    // The objective system lives for the run; this test's completed objective must not reach the next.
    const struct DropObjectiveSystem {
        ~DropObjectiveSystem() {
            if (auto* s = sy::objectives::ObjectiveSystemManager::instance())
                engine::DestroyImmediate(&s->gameObject());
        }
    } dropObjectiveSystem;
    OpenWorld();
    sy::objectives::ObjectiveSystemManager::Init();
    sy::objectives::ObjectiveSystemManager* system = sy::objectives::ObjectiveSystemManager::instance();
    ASSERT_NE(system, nullptr);
    Step(2);
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    if (!system->GetHighestPriorityHomeCityObjective(*mons->locationData))
        system->OpenObjectiveInLocation(mons->locationData.get());
    sy::objectives::CityObjective* objective =
        system->GetHighestPriorityHomeCityObjective(*mons->locationData);
    ASSERT_NE(objective, nullptr);
    objective->progress()->MarkObjectiveComplete();
    Step(1);
    recording().ClearLog();
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    Step(24);  // the claim: shown, turned complete, rewarded
    EXPECT_EQ(recording().PlayCount("Objective_In"), 1) << recording().Text();
    EXPECT_EQ(recording().PlayCount("Objective_Complete"), 1) << recording().Text();
    EXPECT_EQ(recording().PlayCount("Objective_Fail"), 0) << recording().Text();
}

}  // namespace
}  // namespace mapscreens_test

// The round's walk through its post-game states: with the count-up screen the cargo count waits for it
// and then hands on; without a screen (headless runs) the state finishes the round by itself as before.
#include <gtest/gtest.h>

#include "economy/currency/currency_collection_animation.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/ui/controls/button.h"
#include "playerdata/player_game_settings.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/train_cargo.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"
#include "roundscreens/postgame/post_game_cargo.h"
#include "roundscreens/postgame/post_game_cargo_unit.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_crash_manager.h"

namespace {

using namespace roundscreens_test;
using sy::economy::CurrencyCollectionAnimation;

using States = std::vector<GameState>;

TEST_F(RoundScreensTest, WithoutAScreenTheCountFinishesTheRoundAndMovesOn) {
    BeginInGame();
    Deliver("B", "2");
    EndRound();
    ASSERT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    FinishCountWithoutScreen();  // what the headless runner does each update
    EXPECT_TRUE(stats->hasFinished);
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 1.0));
    EXPECT_EQ(walked, (States{GameState::Game, GameState::CargoCountScreen, GameState::PostGame,
                              GameState::ScoreScreen}));
    EXPECT_EQ(Balance("Coins"), 2);
}

TEST_F(RoundScreensTest, TheCountUpHoldsTheCargoStateUntilItsCollectionIsDone) {
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    Deliver("B", "3");
    EndRound();
    // The headless hand-on does nothing while the screen drives the count.
    FinishCountWithoutScreen();
    Seconds(1.5);
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    EXPECT_TRUE(stats->hasFinished) << "the round was tallied on entering";
    EXPECT_EQ(Balance("Coins"), 3) << "the coins are the player's at once; the count only shows them";
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 8.0));
    EXPECT_EQ(walked, (States{GameState::Game, GameState::CargoCountScreen, GameState::PostGame,
                              GameState::ScoreScreen}));
    EXPECT_EQ(Balance("Coins"), 3);
    EXPECT_FALSE(CurrencyCollectionAnimation::Queue().Any()) << "nothing is left waiting to fly";
}

TEST_F(RoundScreensTest, AnEmptyRoundEmptiesTheRewardQueueAndHandsOnTheNextFrame) {
    WithScreens();
    BeginInGame();
    EndRound();
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    EXPECT_TRUE(screens->countUp->leftAttachPoints().empty());
    Frame(3);
    EXPECT_EQ(gsm->CurrentState(), GameState::ScoreScreen);
}

// Boxes worth 1, 2 and 3 coins: three passes, the label shows 1, 2 and 3, the box of 3 pulses twice and
// closes in pass 3, and six coins fly.
TEST_F(RoundScreensTest, BoxesOfSeveralValuesAreCollectedInPassesOnTheFrameClock) {
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    Deliver("B", "2");
    Deliver("C", "3");
    int coinsFlown = 0;
    auto claimed = CurrencyCollectionAnimation::OnClaimQueuedAmount.Subscribe(
        [&](sy::CurrencyQueueID slot, const sy::economy::CurrencyAmount& a, engine::Vector2 at) {
            EXPECT_EQ(slot, sy::CurrencyQueueID::LEVEL_REWARD);
            EXPECT_GT(at.x, 0.0f);
            EXPECT_LT(at.x, 0.5f) << "from the delivered grid on the left";
            coinsFlown += a.value;
        });
    int begun = 0;
    auto collection = sy::PostGameCountUpCargo::OnCargoCollectionBegin.Subscribe([&] { ++begun; });
    EndRound();
    sy::PostGameCountUpCargo& countUp = *screens->countUp;
    ASSERT_EQ(countUp.leftAttachPoints().size(), 3u);
    EXPECT_TRUE(countUp.rightAttachPoints().empty());

    // The fill takes its second: half-way through only part of the delivered side shows (√t).
    Seconds(0.25);
    int shown = 0;
    for (const auto& box : countUp.leftAttachPoints())
        shown += box->isShowing() ? 1 : 0;
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 3);
    Seconds(0.8);
    EXPECT_EQ(begun, 1);

    std::vector<int> passes;
    sy::MultiplierText& label = *screens->countUp->multiplierText;
    for (int i = 0; i < 60 * 8 && gsm->CurrentState() == GameState::CargoCountScreen; ++i) {
        if (label.gameObject().activeSelf() && (passes.empty() || passes.back() != label.value()))
            passes.push_back(label.value());
        Frame();
    }
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(coinsFlown, 6);
    const sy::PostGameCargoUnit* three = nullptr;
    for (const auto& box : countUp.leftAttachPoints())
        if (box->UnitValue() == 3) three = box.Get();
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->pulses(), 2);
    EXPECT_TRUE(three->isDone());
    EXPECT_FALSE(label.gameObject().activeSelf()) << "the label goes with the last pass";
    EXPECT_TRUE(RunUntil(GameState::ScoreScreen, 1.0));
}

TEST_F(RoundScreensTest, OnlyUnitBoxesMakeOnePassWithoutTheLabel) {
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    Deliver("A", "4");
    EndRound();
    bool labelSeen = false;
    for (int i = 0; i < 60 * 6 && gsm->CurrentState() == GameState::CargoCountScreen; ++i) {
        labelSeen |= screens->countUp->multiplierText->gameObject().activeSelf();
        Frame();
    }
    EXPECT_FALSE(labelSeen);
    EXPECT_TRUE(RunUntil(GameState::ScoreScreen, 1.0));
}

TEST_F(RoundScreensTest, ATapOnTheBackgroundShowsEveryBoxAtOnce) {
    WithScreens();
    BeginInGame();
    for (int i = 0; i < 12; ++i)
        Deliver("A", "2");
    EndRound();
    Frame(2);
    screens->background->onClick.Invoke();
    Frame();
    for (const auto& box : screens->countUp->leftAttachPoints())
        EXPECT_TRUE(box->isShowing() || box->isDone());
}

TEST_F(RoundScreensTest, UnitsBankedDuringTheRoundGetNoBox) {
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    Deliver("A", "2");
    Deliver("B", "3");
    stats->cargoStats.ImmediatelyBankCargo(sy::cargo::Make("A"));
    std::vector<sy::PostGameCountUpCargo::CargoDestinationPair> collected, lost;
    screens->countUp->BuildLists(collected, lost);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].cargo.name(), "A");
    EXPECT_EQ(collected[0].destination.label, "1") << "the first unbanked unit takes the first destination";
    EXPECT_EQ(collected[1].cargo.name(), "B");
    EXPECT_TRUE(lost.empty());
}

// A train lost in a crash never brought its cargo to an exit: the cargo still lying in the wreck is listed
// on the count-up's "Lost in crashes" side, with the destinations it was bound for.
TEST_F(RoundScreensTest, TheCargoOfATrainLostInACrashIsListedUnderLostInCrashes) {
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    auto& crashes = engine::GameObject::Create("TrainCrashManager").AddComponent<sy::TrainCrashManager>();
    for (const char* kind : {"A", "B"}) {
        auto& piece = engine::GameObject::Create("Piece").AddComponent<sy::TrainCargo>();
        piece.cargo = sy::cargo::Make(kind);
        piece.destination = sy::Destination("3");
        crashes.cargoWaitingToBeCleared.push_back({kind, 0.0f, engine::Ref<engine::Component>(piece)});
    }
    // The round's screen takes the wrecks it was given: one box on the left, two on the right.
    screens->countUp->crashes = &crashes;
    EndRound();
    Seconds(1.6);
    EXPECT_EQ(screens->countUp->leftAttachPoints().size(), 1u);
    EXPECT_EQ(screens->countUp->rightAttachPoints().size(), 2u);

    // The lists themselves (the count has banked the delivered unit by now).
    std::vector<sy::PostGameCountUpCargo::CargoDestinationPair> collected, lost;
    screens->countUp->BuildLists(collected, lost, &crashes);
    EXPECT_TRUE(collected.empty());
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].cargo.name(), "A");
    EXPECT_EQ(lost[1].cargo.name(), "B");
    EXPECT_EQ(lost[1].destination.label, "3");
}

TEST(PostGameCargoTest, SharesRoundHalvesToEven) {
    EXPECT_EQ(sy::PostGameCargo::RoundHalfToEven(2.5), 2);
    EXPECT_EQ(sy::PostGameCargo::RoundHalfToEven(3.5), 4);
    EXPECT_EQ(sy::PostGameCargo::ShareOf(5, 0.5), 2);
    EXPECT_EQ(sy::PostGameCargo::ShareOf(3, 1.2), 3) << "never more than the list";
}

// The count-up is heard as it opens: its opening sound and the start of the count.
class CountUpSoundTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the shipped sound bank
        sy::SFXVolumeControl::settingsSource = [this]() -> sy::PlayerGameSettings& { return stored; };
        engine::Audio::SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    }
    void TearDown() override {
        RoundScreensTest::TearDown();
        sy::SFXVolumeControl::ResetStatics();
        sy::SFXLibrary::ResetStatics();
        sy::SFXVolumeControl::settingsSource = nullptr;
        engine::Audio::Reset();
    }
    sy::PlayerGameSettings stored;
};

TEST_F(CountUpSoundTest, TheCountUpIsHeardAsItOpens) {
    ASSERT_NE(sy::SFXLibrary::Ensure(), nullptr);
    WithScreens();
    BeginInGame();
    Deliver("A", "1");
    EndRound();
    ASSERT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    const engine::AudioManager* audio = engine::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsSoundGroupPlaying("UI_CargoCount"));
    EXPECT_TRUE(audio->IsSoundGroupPlaying("UI_CargoCount_Start"));
}

}  // namespace

/*
 * Drives the count-up from the entry of its state to the hand-over to the next one. OnEnter picks
 * the situation, builds the lists of delivered and lost units and starts PostGameCargo's count
 * routine, which works on this object's sharedState. Taps and the salvage window's events do not
 * stop a running routine; they set flags in sharedState, and runningRoutine tells whether a new
 * routine may be started. The round ends through CloseWindow, or goes on through
 * ContinueRoundWhenDone after a salvage. SetRound must come before the state is entered, since
 * every statistic is read through that round.
 */
#include "roundscreens/postgame/post_game_count_up_cargo.h"

#include <algorithm>
#include <cmath>

#include "economy/currency/currency_collection_animation.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "round/assembly/round_context.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/container_collection_manager.h"
#include "round/cargo/train_cargo.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"
#include "roundscreens/postgame/game_canvas_background.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"
#include "roundscreens/postgame/post_game_cargo.h"
#include "roundscreens/postgame/post_game_cargo_unit.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_crash_manager.h"
#include "ui/layout/split_grid_layout.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameCountUpCargo);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

bool PostGameCountUpCargo::CrashScreenEnabled() const {
    const LevelStats* stats = Stats();
    return stats && stats->CrashScreenEnabled();
}

PostGameCountUpCargo::CargoState PostGameCountUpCargo::ChooseSituation() {
    const LevelStats* stats = Stats();
    if (!stats) return CargoState::NORMAL;
    GameSalvageCargoWindow* window = salvageCargoWindow.Get();
    // The window decides only after a crash and only with the crash screen in use. In the other
    // cases it is hidden, and the stars alone choose between ALL_STARS and NORMAL.
    if (stats->gameOverReason == EndGameReason::CRASHED_TRAINS && window && CrashScreenEnabled())
        return window->CheckToShowSalvageOption();
    if (window) window->gameObject().SetActive(false);
    return stats->DidAchieveAllStars(true) ? CargoState::ALL_STARS : CargoState::NORMAL;
}

void PostGameCountUpCargo::TallyRound() {
    // The hasFinished test keeps the earnings from being tallied twice, as both OnEnter and the
    // end of a salvage offer can get here first.
    if (LevelStats* stats = Stats(); stats && !stats->hasFinished) stats->TallyEarningsAndFinishLevel();
}

void PostGameCountUpCargo::OnSalvageBegun() {
    if (sharedState.state != CargoState::SALVAGE_OPTION) return;
    // Only one routine may work on the boxes at a time. While one runs, the request is left as a
    // flag; otherwise the return starts at once.
    if (sharedState.runningRoutine) {
        sharedState.returnCargoForSalvaging = true;
        return;
    }
    sharedState.runningRoutine = true;
    // The exchange empties the shared list, so the boxes belong to the return routine alone and
    // OnSalvageFinished cannot send them to a clear routine as well.
    engine::StartRoutine(*this, ReturnRoutine(std::exchange(sharedState.createdCargoBoxes, {})));
}

void PostGameCountUpCargo::OnSalvageFinished(int result) {
    // A continued round is not tallied, because it has not ended. The running routine is hurried,
    // and the state is left only when that routine is over.
    if (result == static_cast<int>(GameSalvageCargoWindow::CrashResult::CONTINUE_ROUND)) {
        sharedState.quickFinish = true;
        engine::StartRoutine(*this, ContinueRoundWhenDone());
        return;
    }
    TallyRound();
    if (sharedState.runningRoutine) {
        // The fill still runs: it goes on as in a normal round.
        sharedState.quickFinish = true;
        // Leaving SALVAGE_OPTION also makes a later OnSalvageBegun return without effect.
        sharedState.state = CargoState::NORMAL;
        return;
    }
    std::vector<engine::Ref<PostGameCargoUnit>> boxes = std::exchange(sharedState.createdCargoBoxes, {});
    if (boxes.empty()) {
        // With no boxes to collect no coins will fly, so the queued level reward is claimed
        // silently before the screen closes.
        economy::CurrencyCollectionAnimation::SilentClaimQueuedAmount(CurrencyQueueID::LEVEL_REWARD);
        CloseWindow();
        return;
    }
    sharedState.runningRoutine = true;
    engine::StartRoutine(*this, PostGameCargo::ClearRoutine(*this, std::move(boxes)));
}

engine::Routine PostGameCountUpCargo::ContinueRoundWhenDone() {
    // ReturnRoutine lowers this flag only after its collection, so the boxes are finished before
    // the state goes.
    co_await engine::WaitWhile{[this] { return sharedState.runningRoutine; }};
    co_await engine::WaitWhile{[] {
        const GameStateManager* gsm = GameStateManager::instance();
        return gsm && gsm->IsChangingState();
    }};
    if (GameSalvageCargoWindow* window = salvageCargoWindow.Get()) window->gameObject().SetActive(false);
    // The state is popped, not followed by the next post-game state, so that the state beneath it
    // comes back and the round goes on.
    if (GameStateManager* gsm = GameStateManager::instance())
        if (gsm->IsTopState(GameState::CargoCountScreen)) gsm->PopState();
}

engine::Routine PostGameCountUpCargo::ReturnRoutine(std::vector<engine::Ref<PostGameCargoUnit>> boxes) {
    // The lost boxes turn back into delivered ones, one per 1/30 s.
    float paced = 0.0f;
    for (const auto& ref : boxes) {
        PostGameCargoUnit* box = ref.Get();
        if (!box || !box->didCrash()) continue;
        box->SetCrashed(false);
        // Each box costs 1/30 s, and time left over from a long frame is carried to the next
        // boxes. With frames of 0.08 s the first box leaves about 0.047 s, so the second turns
        // without a wait and leaves 0.013 s, and the third waits again.
        paced -= 1.0f / 30.0f;
        while (paced < 0.0f) {
            co_await engine::NextFrame{};
            paced += engine::Time::deltaTime();
        }
    }
    if (GameSalvageCargoWindow* window = salvageCargoWindow.Get()) window->StartWreckCollections();
    co_await engine::WaitSeconds{timing.timeToHideDarkeningAfterSalvage};
    if (GameCanvasBackground* background = GameCanvasBackground::instance()) background->Hide();
    OnCargoCollectionBegin.Invoke();
    // Boxes that were never lost are collected too: the loop above only skips their recolouring.
    co_await PostGameCargo::CollectRoutine(*this, std::move(boxes), true);
    sharedState.runningRoutine = false;
}

void PostGameCountUpCargo::BuildLists(std::vector<CargoDestinationPair>& collected,
                                      std::vector<CargoDestinationPair>& lost,
                                      const TrainCrashManager* crashes) {
    LevelStats* stats = Stats();
    // Without statistics nothing is added, not even the cargo in the wrecks.
    if (!stats) return;
    const ContainerCollectionManager* containers = ContainerCollectionManager::instance();
    for (CargoRoundStats& kind : stats->cargoStats) {
        // Skipping here also skips the banking below, so container kinds keep their banked count.
        if (containers && containers->IsContainerCargo(kind.cargo)) continue;
        const std::vector<Destination>& delivered = kind.deliveredCargo();
        // Counting starts at the units already banked, so a second count in the same round shows
        // only what is new. The destinations are taken in turn and wrap around: with 2 banked, 5
        // delivered and two destinations, units 2, 3 and 4 take entries 0, 1 and 0.
        for (int unit = kind.banked; unit < kind.delivered(); ++unit) {
            const std::size_t at = static_cast<std::size_t>(unit - kind.banked) % delivered.size();
            collected.push_back({kind.cargo, delivered[at]});
        }
        // Must follow the loop, which starts from the old banked count.
        kind.BankAllDeliveredCargo();
        const std::vector<Destination>& crashed = kind.crashedCargo();
        for (int unit = 0; unit < kind.lostInCrash(); ++unit)
            lost.push_back({kind.cargo, crashed[static_cast<std::size_t>(unit) % crashed.size()]});
    }
    if (!crashes) return;
    for (const Carriage::CargoLoad& load : crashes->cargoWaitingToBeCleared) {
        // The cast gives null for a piece that is gone or is not TrainCargo, and such loads are
        // passed over.
        const auto* piece = dynamic_cast<const TrainCargo*>(load.piece.Get());
        if (!piece || (containers && containers->IsContainerCargo(piece->cargo))) continue;
        lost.push_back({piece->cargo, piece->destination});
    }
}

void PostGameCountUpCargo::SetRound(RoundContext& round) {
    round_ = &round;
    round.SetCountUpScreen(this);
}

// Null until SetRound is called and again once the round is gone. The callers then fall back to a
// NORMAL situation with empty lists.
LevelStats* PostGameCountUpCargo::Stats() const {
    const RoundContext* round = round_.Get();
    return round ? round->levelStats() : nullptr;
}

void PostGameCountUpCargo::Start() {
    GameStateManager::SubscribeToEvent(GameState::CargoCountScreen, EventToSubscribe::EventEnter, this,
                                       &PostGameCountUpCargo::OnEnter);
    subscriptions_ +=
        GameCanvasBackground::OnGameCanvasBackgroundClicked.Subscribe([this] { HandleBackgroundTap(); });
    // Stands in for the round's container panel: containers collected at right exits wait for the count.
    if (RoundContext* round = RoundContext::Of(*this))
        subscriptions_ += round->cargo().OnContainerCargoCollected.Subscribe(
            [this](ContainerCargoObject& container) { containers_.emplace_back(&container); });
    if (MultiplierText* label = multiplierText.Get()) label->Hide();
    if (GameSalvageCargoWindow* window = salvageCargoWindow.Get()) {
        subscriptions_ += window->salvageBegun.Subscribe([this] { OnSalvageBegun(); });
        subscriptions_ += window->salvageFinished.Subscribe(
            [this](GameSalvageCargoWindow::CrashResult r) { OnSalvageFinished(static_cast<int>(r)); });
        // Moving on in the salvage window hurries the count by the same rules as a tap on the
        // background.
        subscriptions_ += window->movedOn.Subscribe([this] { HandleBackgroundTap(); });
    }
}

void PostGameCountUpCargo::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::CargoCountScreen, EventToSubscribe::EventEnter, this,
                                           &PostGameCountUpCargo::OnEnter);
    subscriptions_.Clear();
}

void PostGameCountUpCargo::OnEnter() {
    sharedState.state = ChooseSituation();
    closed_ = false;
    LevelStats* stats = Stats();
    // A round that may still be salvaged is left untallied; OnSalvageFinished tallies it if the
    // player does not continue.
    if (sharedState.state != CargoState::SALVAGE_OPTION && stats && !stats->hasFinished)
        stats->TallyEarningsAndFinishLevel();
    sharedState.returnCargoForSalvaging = false;
    sharedState.createdCargoBoxes.clear();
    if (sharedState.state == CargoState::ALL_STARS) {
        const double started = winMusicStartedAt ? winMusicStartedAt() : engine::Time::realtimeSinceStartup();
        // The deadline lies one frame early, so the frame that reaches it does not overrun the
        // music. Music started at 100.0 s with a 0.016 s frame gives 104.512 s.
        sharedState.hardFinishTime =
            started + timing.forceFinishAfterSecondsForAllStars - engine::Time::deltaTime();
    } else {
        // A negative time means no deadline, which is how HandleBackgroundTap tells the situations
        // apart.
        sharedState.hardFinishTime = -1.0;
    }
    std::vector<CargoDestinationPair> collected;
    std::vector<CargoDestinationPair> lost;
    BuildLists(collected, lost, crashes.Get());
    // Runs after BuildLists, which reads the same waiting cargo for the lost list.
    if (sharedState.state != CargoState::SALVAGE_OPTION) ReassembleWreckedCargo();
    ScreenSoundCues::Play(CARGO_COUNT_SOUND);
    ScreenSoundCues::Play(CARGO_COUNT_START_SOUND);
    // Raised before the routine starts, so that a tap or a salvage request from here on finds the
    // count running.
    sharedState.runningRoutine = true;
    engine::StartRoutine(*this, PostGameCargo::CountRoutine(*this, std::move(collected), std::move(lost)));
}

void PostGameCountUpCargo::ReassembleWreckedCargo() {
    const TrainCrashManager* wrecks = crashes.Get();
    if (!wrecks) return;
    for (const Carriage::CargoLoad& load : wrecks->cargoWaitingToBeCleared)
        if (auto* piece = dynamic_cast<TrainCargo*>(load.piece.Get()))
            piece->DisablePhysicsAndResetAnimated(wreckResetTween);
}

void PostGameCountUpCargo::HandleBackgroundTap() {
    // A tap counts only while a routine runs, so one made before or after the count does not leave
    // quickFinish set for later.
    if (!isActiveAndEnabled() || !sharedState.runningRoutine) return;
    const LevelStats* stats = Stats();
    // An all-stars round with a level-up keeps time with the victory music.
    if (sharedState.hardFinishTime >= 0.0 && stats && stats->didLevelUpDuringRound) return;
    sharedState.quickFinish = true;
}

void PostGameCountUpCargo::UpdateLayout(int left, int right) {
    // The old boxes go first, even if the grids turn out to be missing, so no box of an earlier
    // layout remains in the lists.
    for (auto* list : {&left_, &right_}) {
        for (const auto& box : *list)
            if (PostGameCargoUnit* unit = box.Get()) engine::Destroy(&unit->gameObject());
        list->clear();
    }
    SplitGridLayout* split = splitLayout.Get();
    if (!split) {
        engine::Log::Error(this, "The cargo count screen has no grids: its {0} and {1} boxes are not shown",
                           left, right);
        return;
    }
    // The grids are laid out for the new counts before their attach points are read below, as one
    // box is made for each live attach point.
    split->UpdateLayout(left, right);
    // One box per cell, a little smaller than its cell so the grid reads as boxes.
    const auto fill = [](const std::vector<engine::Ref<engine::Transform>>& cells, engine::Vector2 cell,
                         std::vector<engine::Ref<PostGameCargoUnit>>& out) {
        for (const engine::Ref<engine::Transform>& ref : cells)
            if (engine::Transform* point = ref.Get())
                out.emplace_back(
                    &PostGameCargoUnit::Create(*point, {cell.x * 0.5f, -cell.y * 0.5f}, cell * 0.86f));
    };
    const engine::ui::GridLayoutGroup* grid = split->leftGrid.Get();
    // Both sides use the left grid's cell size, so the two grids are expected to have equal cells.
    const engine::Vector2 cell = grid ? grid->cellSize : engine::Vector2(64.0f);
    fill(split->leftAttachPoints, cell, left_);
    fill(split->rightAttachPoints, cell, right_);
}

void PostGameCountUpCargo::CloseWindow() {
    // Several callers may ask to close during one visit; only the first starts the hand-over.
    // OnEnter clears the flag for the next visit.
    if (closed_) return;
    closed_ = true;
    engine::StartRoutine(*this, CloseNextFrame());
}

engine::Routine PostGameCountUpCargo::CloseNextFrame() {
    // Handed on once no other change is pending (a request now would be refused).
    co_await engine::WaitWhile{[] {
        const GameStateManager* gsm = GameStateManager::instance();
        return gsm && gsm->IsChangingState();
    }};
    if (GameStateManager* gsm = GameStateManager::instance())
        if (gsm->IsTopState(GameState::CargoCountScreen))
            gsm->PushNextPostGameState(GameState::CargoCountScreen);
}

}  // namespace sy

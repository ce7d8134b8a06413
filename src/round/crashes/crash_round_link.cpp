/*
 * Connects the trains' crash handling to the round, translating its questions and requests into
 * calls on the state stack, tutorials, boosts, stars, statistics and lives. Awake registers the
 * link with the trains, SetRound gives it the round, and Start then subscribes to the state events
 * and to that round's tutorials, so SetRound has to come before Start. A round, state manager or
 * controller that is absent gives a harmless answer: false, null or no action.
 */
#include "round/crashes/crash_round_link.h"

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/boosts/ingame_boost.h"
#include "round/scoring/level_stats.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star.h"
#include "round/stars/train_star_object.h"
#include "trains/crash/crash_lives.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

using State = GameStateManager::GameState;
using Ev = GameStateManager::EventToSubscribe;

// Start and OnDestroy both walk this one table, so every subscription has an exact counterpart
// when it is removed. A new relay needs only a row here.
const std::vector<CrashRoundLink::Relay>& CrashRoundLink::Relays() {
    static const std::vector<Relay> relays{
        {State::Game, Ev::EventEnter, &CrashRoundLink::GameEntered},
        {State::Game, Ev::EventExit, &CrashRoundLink::GameExited},
        {State::Game, Ev::EventGainedFocus, &CrashRoundLink::GameGainedFocus},
        {State::Pause, Ev::EventGainedFocus, &CrashRoundLink::PauseGainedFocus},
        {State::Pause, Ev::EventLostFocus, &CrashRoundLink::PauseLostFocus},
    };
    return relays;
}

void CrashRoundLink::Awake() {
    TrainsRound::Of(*this).SetCrashRound(this);
}

void CrashRoundLink::SetRound(RoundContext& round) {
    round_ = &round;
    round.SetCrashLives(this);
}

void CrashRoundLink::Start() {
    for (const Relay& r : Relays())
        GameStateManager::SubscribeToEvent(r.state, r.event, this, r.method);
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get())) {
        subscriptions_ +=
            tutorials->OnTutorialStarted.Subscribe([this](const std::string&) { tutorialRunning_ = true; });
        subscriptions_ +=
            tutorials->OnTutorialFinished.Subscribe([this](const std::string&) { tutorialRunning_ = false; });
    }
}

void CrashRoundLink::OnDestroy() {
    for (const Relay& r : Relays())
        GameStateManager::UnsubscribeFromEvent(r.state, r.event, this, r.method);
    subscriptions_.Clear();
    // The registration is cleared only if it still names this link; otherwise destroying an old
    // link would cut off one that registered after it.
    if (engine::Scene* scene = gameObject().scene())
        if (TrainsRound* trains = TrainsRound::FindIn(*scene); trains && trains->crashRound() == this)
            trains->SetCrashRound(nullptr);
}

bool CrashRoundLink::IsCrashObjectiveRound() const {
    const RoundContext* round = round_.Get();
    return round && round->IsCrashObjectiveRound();
}

// Asks the state stack whether a tutorial state is on now, paused or not.
// IsTutorialInProgressOrQueued instead follows the round's tutorial events, so the two can differ.
bool CrashRoundLink::IsTutorialStateRunning() const {
    GameStateManager* m = GameStateManager::instance();
    return m && m->FSM() && (m->IsInState(State::Game_Tutorial) || m->IsInState(State::Game_Tutorial_Paused));
}

bool CrashRoundLink::IsTutorialInProgressOrQueued() const {
    const RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get());
    // The flag covers the time between the started and finished events; the queue covers a
    // tutorial that is due but has not started, which raises no event yet.
    return tutorialRunning_ || (tutorials && tutorials->IsTutorialQueued());
}

bool CrashRoundLink::IsGameTopState() const {
    return GameStateManager::StaticGetGameState() == State::Game;
}

void CrashRoundLink::RequestWaitForCrash() {
    GameStateManager* m = GameStateManager::instance();
    if (!m) return;
    // A crash must reach the crash wait even when another change is already pending this frame.
    if (m->IsChangingState()) {
        m->OverridePushState(State::WaitForCrash);
    } else {
        m->PushState(State::WaitForCrash);
    }
}

void CrashRoundLink::ForceActivateBoost(const std::string& boost, bool consume) {
    // The boost is named by resource path. A path that loads nothing is logged and skipped, and
    // the caller gets no failure back.
    const std::shared_ptr<IngameBoost> data = engine::Resources::Load<IngameBoost>(boost);
    if (!data) {
        engine::Log::Error("CrashRoundLink: no boost at '{0}' to start; the crash is prevented without it",
                           boost);
        return;
    }
    // Every touch of the two trains asks again while the boost runs; one run is enough.
    if (data->IsActive()) return;
    data->ForceActivate(round_.Get(), consume);
}

void CrashRoundLink::CountTrainsAsDelivered(int count) {
    const RoundContext* round = round_.Get();
    if (LevelStats* stats = round ? round->levelStats() : nullptr) stats->CountTrainsAsDelivered(count);
}

// Takes the star off the train before switching it to its own physics, so it no longer follows the
// wreck. Null means the train has no star component or that component had no star to give.
engine::Object* CrashRoundLink::ReleaseStar(Train& train) {
    TrainStar* component = train.GetTrainComponent<TrainStar>();
    TrainStarObject* star = component ? component->DetachAndReleaseStar() : nullptr;
    if (!star) return nullptr;
    star->EnterStarPhysics();
    return star;
}

void CrashRoundLink::CollectReleasedStar(engine::Object& star) {
    // The crash handling holds the star only as a plain engine object, as ReleaseStar returned it,
    // so its type is checked again here. Any other object is ignored.
    auto* object = dynamic_cast<TrainStarObject*>(&star);
    StarPowerController* controller = StarPowerController::instance();
    if (object && controller) controller->CollectStar(object);
}

bool CrashRoundLink::HasExceededAllowedCrashes() const {
    const TrainCrashLives* lives = TrainCrashLives::instance();
    return lives && lives->HasExceededAllowedCrashes();
}

}  // namespace sy

/*
 * Picks and plays one decision for the automated player while a round runs. PerformDecision maps
 * the current game state to a bound action through tables filled by Read, then invokes it on this
 * object; the action queues clicks and drags on the controller, which plays them over later
 * frames. Some actions are weighted or random choices between other actions, so one decision can
 * pass through several methods before a gesture is queued. Trains, tracks and buttons are looked
 * up afresh for a decision, while the drawn playstyle, the recently moved trains and the trains
 * waiting to be restarted are kept between decisions.
 */
#include "autoplay/auto_play_decision_maker_gameplay.h"

#include <algorithm>
#include <array>

#include "autoplay/auto_play_controller.h"
#include "autoplay/utils.h"
#include "core/containers/weighted_selector.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "roundscreens/hud/buttons/activate_boost_button.h"
#include "roundscreens/scorescreen/game_reward_view.h"
#include "roundscreens/scorescreen/star_medal_city.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/component_base/train_component_data.h"
#include "trains/components/driving/train_engine.h"
#include "trains/track_history.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoPlayDecisionMakerGameplay);

namespace {

using engine::Vector2;
using engine::Vector3;
using GameState = GameStateManager::GameState;
using Self = AutoPlayDecisionMakerGameplay;

// Indexed by the numeric value of GameState in both directions: ReadGameState turns an index into
// a state and PerformDecision turns a state into a name. The order must therefore follow the enum,
// with INVALID last. Leaving a name out would still compile, with a null pointer in the last slot.
constexpr std::array<const char*, GameStateManager::STATE_COUNT + 1> STATE_NAMES = {
    "PreGame",
    "Game_Tutorial",
    "Game_Tutorial_Paused",
    "Game",
    "Pause",
    "WaitForCrash",
    "CargoCountScreen",
    "PostGame",
    "PostGameClaimRoundContainers",
    "PostGameCompletedStarLevel",
    "PostGameClaimObjectives",
    "ScoreScreen",
    "INVALID"};

// Relies on Fail not returning, since there is no state to give back for an unknown name.
// "INVALID" is accepted like the others, which lets the data bind an action to the case where no
// round exists.
GameState ReadGameState(const engine::FieldReader& r, std::string_view key, const std::string& name) {
    for (std::size_t i = 0; i < STATE_NAMES.size(); ++i)
        if (name == STATE_NAMES[i]) return static_cast<GameState>(i);
    r.Fail(key, "unknown round state '" + name + "'");
}

// The raw pointers are meant for use within the current decision; trains remembered for longer are
// kept as Refs.
std::vector<Train*> LiveTrains() {
    std::vector<Train*> out;
    for (Train* t : engine::FindObjectsOfType<Train>())
        if (t->alive) out.push_back(t);
    return out;
}

Track* CurrentTrack(const Train& train) {
    return train.CurrentTrackPosition().track.Get();
}

}  // namespace

// Copies the configured fields but not the playstyle, the moved trains or the stopped trains, so a
// copy does not inherit what was remembered during a round. A new configured field has to be added
// here too, or copies will silently lose its value.
Self::AutoPlayDecisionMakerGameplay(const Self& other)
    : AutoPlayerDecisionMaker(other),
      moveTrainClickSpeed(other.moveTrainClickSpeed),
      moveTrainDragSpeed(other.moveTrainDragSpeed),
      moveTrainAfterClickDelay(other.moveTrainAfterClickDelay),
      moveTrainTargetDistance(other.moveTrainTargetDistance),
      randomDraggingMaxSimulatenous(other.randomDraggingMaxSimulatenous),
      randomDraggingSpeed(other.randomDraggingSpeed),
      trainStoppedTimeRange(other.trainStoppedTimeRange),
      invincibilityComponent(other.invincibilityComponent),
      crashDistanceCheck(other.crashDistanceCheck),
      crashLookAheadTime(other.crashLookAheadTime),
      crashLookAheadStep(other.crashLookAheadStep),
      gameplayActions(other.gameplayActions),
      gameplayManagerActions(other.gameplayManagerActions),
      defaultAction(other.defaultAction) {}

// Connects the action names used in data to methods without arguments. Helpers such as ClickTrain
// cannot be listed because they need a train. The table is built on the first call and shared from
// then on.
const ActionMethods<Self>& Self::ActionMethodTable() {
    static const ActionMethods<Self> table = {
        {"PerformIngameDecisionMaking", &Self::PerformIngameDecisionMaking},
        {"Ingame_RandomSwiping", &Self::Ingame_RandomSwiping},
        {"Ingame_RandomPlaying", &Self::Ingame_RandomPlaying},
        {"Ingame_GoodPlaying", &Self::Ingame_GoodPlaying},
        {"PlayAwesomely", &Self::PlayAwesomely},
        {"MoveTrainToRandomTrack", &Self::MoveTrainToRandomTrack},
        {"MoveTrainToTargetTrack", &Self::MoveTrainToTargetTrack},
        {"ActivateRandomBoost", &Self::ActivateRandomBoost},
        {"PerformRandomClickingAndDragging", &Self::PerformRandomClickingAndDragging},
        {"ClickRandomButton", &Self::ClickRandomButton},
        {"ClickRoundEndButton", &Self::ClickRoundEndButton},
        {"RandomClick", &Self::RandomClick},
        {"RandomDrag", &Self::RandomDrag},
        {"WaitDecision", &Self::WaitDecision},
    };
    return table;
}

// Each end falls back by itself: with a fallback of 0.2 to 0.4 and data holding just "to": 0.6,
// CreateSafe receives 0.2 and 0.6.
static FloatRange ReadRange(const engine::FieldReader& r, std::string_view key, FloatRange fallback) {
    if (!r.Has(key)) return fallback;
    const engine::FieldReader c = r.Child(key);
    return FloatRange::CreateSafe(c.Get<float>("from", fallback.from), c.Get<float>("to", fallback.to));
}

void Self::Read(const engine::FieldReader& r) {
    ReadDelay(r);
    r.Read("moveTrainClickSpeed", moveTrainClickSpeed);
    r.Read("moveTrainDragSpeed", moveTrainDragSpeed);
    r.Read("moveTrainAfterClickDelay", moveTrainAfterClickDelay);
    moveTrainTargetDistance = ReadRange(r, "moveTrainTargetDistance", moveTrainTargetDistance);
    r.Read("randomDraggingMaxSimulatenous", randomDraggingMaxSimulatenous);
    randomDraggingSpeed = ReadRange(r, "randomDraggingSpeed", randomDraggingSpeed);
    trainStoppedTimeRange = ReadRange(r, "trainStoppedTimeRange", trainStoppedTimeRange);
    // Optional: without a path nothing is loaded, and a failed load is logged while reading goes
    // on. PlayAwesomely skips the component when the pointer is null.
    if (const std::string path = r.Get<std::string>("invincibilityComponent", ""); !path.empty()) {
        invincibilityComponent = engine::Resources::Load<TrainComponentData>(path);
        if (!invincibilityComponent)
            engine::Log::Error("{0}: field '{1}': no train component data at '{2}'", r.file(),
                               r.FieldPath("invincibilityComponent"), path);
    }
    r.Read("crashDistanceCheck", crashDistanceCheck);
    r.Read("crashLookAheadTime", crashLookAheadTime);
    r.Read("crashLookAheadStep", crashLookAheadStep);
    // A step of 0 would leave the time loop in GetTrainCausingCrash stuck at the same t for ever.
    // The negated comparison refuses NaN as well, which a plain "<= 0" would let through.
    if (!(crashLookAheadStep > 0.0f)) r.Fail("crashLookAheadStep", "must be above 0");
    // Cleared first so that reading again replaces the entries instead of adding to them.
    gameplayActions.clear();
    for (const engine::FieldReader& e : r.Array("gameplayActions")) {
        GameplayStateActions entry;
        // A refused action leaves its states to the default action.
        if (!entry.action.Read<Self>(e, "action") || entry.action.empty()) continue;
        // An entry without states is still stored but can never match in ChooseAction.
        for (const std::string& name : e.Get<std::vector<std::string>>("states", {}))
            entry.states.emplace_back(name);
        gameplayActions.push_back(std::move(entry));
    }
    gameplayManagerActions.clear();
    for (const engine::FieldReader& e : r.Array("gameplayManagerActions")) {
        GameplayManagerStateActions entry;
        if (!entry.action.Read<Self>(e, "action") || entry.action.empty()) continue;
        for (const std::string& name : e.Get<std::vector<std::string>>("states", {}))
            entry.states.push_back(ReadGameState(e, "states", name));
        gameplayManagerActions.push_back(std::move(entry));
    }
    defaultAction.Read<Self>(r, "defaultAction");
}

// Entries are tried in data order and the first match wins, so a state listed twice uses the
// earlier action. When a StateManager exists its top state alone decides, and
// gameplayManagerActions is not consulted even if nothing matches. The returned reference points
// into the lists, so it must not be held across another Read.
const ActionProperty& Self::ChooseAction() const {
    if (const StateManager* manager = StateManager::instance()) {
        const SimpleState* top = manager->GetTopState();
        for (const GameplayStateActions& entry : gameplayActions)
            for (const SimpleStateRef& ref : entry.states)
                if (top && ref.state() == top) return entry.action;
        return defaultAction;
    }
    // With no round manager the state becomes INVALID, which an entry may list explicitly;
    // otherwise the default action applies.
    const GameStateManager* round = GameStateManager::instance();
    const GameState state = round ? round->DetermineActiveState() : GameState::INVALID;
    for (const GameplayManagerStateActions& entry : gameplayManagerActions)
        if (std::find(entry.states.begin(), entry.states.end(), state) != entry.states.end())
            return entry.action;
    return defaultAction;
}

void Self::PerformDecision() {
    const ActionProperty& action = ChooseAction();
    // The state logged is the round's, even when the top state of StateManager was what selected
    // the action.
    if (AutoPlayController::IsLoggingEnabled) {
        const GameStateManager* round = GameStateManager::instance();
        const GameState state = round ? round->DetermineActiveState() : GameState::INVALID;
        Utils::Log("Round state '{0}': {1}", STATE_NAMES[static_cast<std::size_t>(state)], action.methodName);
    }
    action.Invoke(*this);
}

// A method's chance is its weight divided by the sum of the weights, so adding an entry lowers the
// chance of the others. The selector is rebuilt on each call and carries no memory between
// decisions.
void Self::Choose(const std::vector<std::pair<Method, float>>& weighted) {
    WeightedSelector<Method> selector;
    for (const auto& [m, w] : weighted)
        selector.Add(m, w);
    (this->*selector.Select())();
}

// The style is drawn once and then reused, so successive decisions play in one consistent manner
// rather than mixing all three.
void Self::PerformIngameDecisionMaking() {
    if (!playstyle_) {
        const std::array<Method, 3> styles = {&Self::Ingame_RandomSwiping, &Self::Ingame_RandomPlaying,
                                              &Self::Ingame_GoodPlaying};
        // The upper bound of the integer Range is exclusive, so this gives index 0, 1 or 2.
        playstyle_ = styles[static_cast<std::size_t>(engine::Random::Range(0, 3))];
        Utils::Log("Round playstyle chosen");
    }
    (this->*playstyle_)();
}

void Self::Ingame_RandomSwiping() {
    Choose({{&Self::WaitDecision, 1.0f}, {&Self::RandomClick, 1.0f}, {&Self::RandomDrag, 1.0f}});
}

// Trains being present does not mean one can be moved; MoveTrainToRandomTrack falls back to random
// swiping itself when it finds no candidate.
void Self::Ingame_RandomPlaying() {
    if (!engine::FindObjectsOfType<Train>().empty()) {
        MoveTrainToRandomTrack();
    } else {
        Ingame_RandomSwiping();
    }
}

// The weights add up to 13, so PlayAwesomely is taken in about 10 of 13 decisions, and the rest
// add some disorder.
void Self::Ingame_GoodPlaying() {
    Choose({{&Self::RandomClick, 1.0f},
            {&Self::RandomDrag, 1.0f},
            {&Self::PlayAwesomely, 10.0f},
            {&Self::ActivateRandomBoost, 1.0f}});
}

void Self::PerformRandomClickingAndDragging() {
    Choose({{&Self::ClickRandomButton, 1.0f},
            {&Self::RandomClick, 2.0f},
            {&Self::RandomDrag, 2.0f},
            {&Self::WaitDecision, 1.0f}});
}

// Callers must have checked that controller() is not null.
Vector2 Self::RandomCanvasPosition() {
    return Utils::GetRandomPositionInElement(controller()->CanvasCorners());
}

void Self::RandomClick() {
    if (!controller()) return;
    controller()->Click(RandomCanvasPosition(), 0.5f, 0.1f, true);
}

void Self::RandomDrag() {
    if (!controller()) return;
    // The added 1 makes the configured maximum reachable: a maximum of 3 gives Range(1, 4), so 1,
    // 2 or 3 drags. A maximum of 0 or less is treated as 1.
    const int n = engine::Random::Range(1, std::max(1, randomDraggingMaxSimulatenous) + 1);
    for (int i = 0; i < n; ++i) {
        const Vector2 from = RandomCanvasPosition();
        const Vector2 to = RandomCanvasPosition();
        // Passing false for queued makes the drags run side by side, each with its own finger,
        // instead of one after another.
        controller()->ClickDrag(false, from, to, randomDraggingSpeed.RandomValue(),
                                randomDraggingSpeed.RandomValue(), 0.1f);
    }
}

void Self::ClickRandomButton() {
    if (!controller()) return;
    const std::vector<engine::ui::Button*> buttons = Utils::GetInteractiveButtons();
    if (buttons.empty()) {
        engine::Log::Warning("Auto player found no buttons to press - clicking randomly!");
        RandomClick();
        return;
    }
    engine::ui::Button* b =
        buttons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(buttons.size())))];
    Utils::Log("Clicking {0}", b->gameObject().name);
    controller()->Click(Utils::GetElementCentrePosition(engine::ui::RectTransform::Of(b->gameObject())), 0.5f,
                        0.1f, true);
}

// Prefers the quit button of a reward view when a level above the one just played is open, and
// otherwise presses a random button. Views without a city, or whose quit button cannot be pressed
// now, are passed over.
void Self::ClickRoundEndButton() {
    if (!controller()) return;
    for (const GameRewardView* view : engine::FindObjectsOfType<GameRewardView>()) {
        const StarMedalCity* city = view->city.get();
        engine::ui::Button* quit = view->quitButton.Get();
        if (!city || !quit || !Utils::IsButtonInteractive(*quit)) continue;
        // Levels count from 0, hence the added 1 in the log. The cap matters at the top: with
        // UnlockedLevel 5, MaxLevel 4 and played level 4, open is 4 and the view is skipped,
        // whereas without the cap it would look as if another level were waiting.
        const int open = std::min(city->UnlockedLevel(), city->MaxLevel());
        if (view->round().PlayedLevel() >= open) continue;
        Utils::Log("Level {0} is open: back to the map", open + 1);
        controller()->Click(
            Utils::GetElementCentrePosition(engine::ui::RectTransform::Of(quit->gameObject())), 0.5f, 0.1f,
            true);
        return;
    }
    ClickRandomButton();
}

void Self::ActivateRandomBoost() {
    if (!controller()) return;
    std::vector<engine::ui::Button*> buttons;
    for (ActivateBoostButton* boost : engine::FindObjectsOfType<ActivateBoostButton>())
        if (engine::ui::Button* b = boost->button.Get()) buttons.push_back(b);
    if (buttons.empty()) return;
    engine::ui::Button* b =
        buttons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(buttons.size())))];
    controller()->Click(Utils::GetRandomPositionInElement(engine::ui::RectTransform::Of(b->gameObject())),
                        0.5f, 0.1f, true);
}

// The train's place is converted to a canvas point once, when the click is queued; the click does
// not follow the train afterwards.
void Self::ClickTrain(Train& train) {
    if (!controller()) return;
    const Vector2 p = Utils::GetWorldPositionOnCanvas(controller()->CanvasCorners(), train.GetPosition());
    controller()->Click(p, 0.1f, 0.1f, true);
}

// Queues a drag from the train to a point near the gate, on the gate's track. A gate without a
// track queues nothing.
void Self::MoveTrainToExitGate(Train& train, TrackGate& gate) {
    Track* track = gate.track.Get();
    if (!controller() || !track) return;
    const float d = gate.distanceOnTrack();
    const float v = moveTrainTargetDistance.RandomValue();
    // Shifts the end point by a fraction of the gate's own distance, back along the track for
    // gates beyond 0.5 and forward otherwise. With d = 40 and v = 0.25 the drag ends at 40 - 10 =
    // 30; with d = 0 the shift is 0 and it ends at the gate itself.
    const float s = d > 0.5f ? -1.0f : 1.0f;
    const Vector3 end = TrackUtils::GetPositionAtDistance(*track, d + d * v * s);
    const auto corners = controller()->CanvasCorners();
    controller()->ClickDrag(true, Utils::GetWorldPositionOnCanvas(corners, train.GetPosition()),
                            Utils::GetWorldPositionOnCanvas(corners, end), moveTrainClickSpeed,
                            moveTrainDragSpeed, moveTrainAfterClickDelay);
}

// Drags one train that has begun entering and is not on its target track to a random exit, leaving
// out trains moved recently so that the same one is not dragged about at every decision.
void Self::MoveTrainToRandomTrack() {
    std::vector<Train*> candidates;
    for (Train* t : LiveTrains()) {
        const bool remembered = std::any_of(randomlyMovedTrains_.begin(), randomlyMovedTrains_.end(),
                                            [t](const engine::Ref<Train>& r) { return r.Get() == t; });
        if (!remembered && t->HasBegunEntering() && !t->IsOnTargetTrack()) candidates.push_back(t);
    }
    if (candidates.empty()) {
        Ingame_RandomSwiping();
        return;
    }
    Train* train =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Keeps the train's direction of travel: only gates with the heading of its best exit are
    // considered, or Right when it has none. The train's present track and its target track are
    // not excluded from the draw.
    const TrackGate* best = train->GetBestTargetExit();
    const Heading heading = best ? best->ExitHeading() : Heading::Right;
    std::vector<TrackGate*> exits;
    for (Track* track : engine::FindObjectsOfType<Track>())
        if (track->GetExitGate(heading).allowExit) exits.push_back(&track->GetExitGate(heading));
    if (!exits.empty())
        MoveTrainToExitGate(
            *train,
            *exits[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(exits.size())))]);
    // A draw at or below the forget chance leaves the train out of the history, so it may be
    // picked again at the next decision.
    if (engine::Random::value() > RANDOM_MOVED_TRAIN_FORGET_CHANCE) {
        // Newest entries go first, so cutting the vector drops the oldest. If the limit were 3,
        // adding d to c, b, a would give d, c, b.
        randomlyMovedTrains_.insert(randomlyMovedTrains_.begin(), engine::Ref<Train>(train));
        if (randomlyMovedTrains_.size() > static_cast<std::size_t>(RANDOM_MOVED_TRAINS_HISTORY))
            randomlyMovedTrains_.resize(RANDOM_MOVED_TRAINS_HISTORY);
    }
}

// Moves at most one train per decision: the first whose way is not blocked. If all are blocked, no
// gesture is queued.
void Self::MoveTrainToTargetTrack() {
    std::vector<Train*> candidates;
    for (Train* t : LiveTrains())
        if (t->HasBegunEntering() && !t->IsOnTargetTrack()) candidates.push_back(t);
    for (Train* train : candidates) {
        TrackGate* best = train->GetBestTargetExit();
        if (!best) continue;
        const Track* bestTrack = best->track.Get();
        // A move is blocked when another candidate stands on the wanted track and wants to leave
        // in the other direction. If A wants track 2 heading Right while B is on track 2 heading
        // Left, A is skipped and B gets its turn in the loop.
        const bool headOn = std::any_of(candidates.begin(), candidates.end(), [&](Train* other) {
            if (other == train || CurrentTrack(*other) != bestTrack) return false;
            const TrackGate* otherBest = other->GetBestTargetExit();
            return otherBest && otherBest->ExitHeading() != best->ExitHeading();
        });
        if (headOn) continue;
        MoveTrainToExitGate(*train, *best);
        return;
    }
}

// Runs all live trains forward in small time steps and returns a running train from the earliest
// step at which two come closer than crashDistanceCheck, or null if none do. The lists of trains,
// iterators and positions share one index and must stay in step.
Train* Self::GetTrainCausingCrash() const {
    const std::vector<Train*> trains = LiveTrains();
    if (trains.empty()) return nullptr;
    std::vector<TrackHistory::PooledIterator> iterators;
    iterators.reserve(trains.size());
    for (Train* t : trains)
        iterators.push_back(t->trackHistory().GetIterator());
    std::vector<Vector3> positions(trains.size());
    // The iterators live outside this loop, so their movement adds up from step to step. With a
    // step of 0.25 and a speed of 8, a train advances 2 units per pass, and the first comparison
    // is already one step ahead of the present.
    for (float t = 0.0f; t < crashLookAheadTime; t += crashLookAheadStep) {
        for (std::size_t i = 0; i < trains.size(); ++i) {
            // A stopped train stays where it stands.
            const TrainEngine* e = trains[i]->engine();
            // Uses the maximum speed rather than the current one; a train without an engine counts
            // as standing.
            const float speed = e && !trains[i]->Stopped() ? e->GetMaxSpeed() : 0.0f;
            // Without a history iterator the train is held at its present position, so others can
            // still be found to run into it.
            positions[i] = iterators[i] ? iterators[i]->MoveForwards(crashLookAheadStep * speed)
                                        : trains[i]->GetPosition();
        }
        // The answer is clicked to stop it: a train already stopped would be started again by the click,
        // into the crash, so of a pair it is the one still running that answers.
        for (std::size_t j = 0; j < trains.size(); ++j)
            for (std::size_t k = 0; k < trains.size(); ++k)
                if (j != k && !trains[j]->Stopped() &&
                    glm::distance(positions[j], positions[k]) < crashDistanceCheck)
                    return trains[j];
    }
    return nullptr;
}

// Takes at most one step per decision, in order of urgency: stop a train about to crash, then
// restart a stopped train whose time has come, then send a train to its target. A predicted crash
// therefore delays restarts.
void Self::PlayAwesomely() {
    const std::vector<Train*> trains = LiveTrains();
    if (trains.empty()) return;
    // Repeated at each decision so that trains which appeared since the last one are covered; the
    // check keeps the component from being added twice.
    if (invincibilityComponent)
        for (Train* t : trains)
            if (!t->HasTrainComponent(invincibilityComponent.get()))
                t->AddTrainComponent(invincibilityComponent);
    const float now = engine::Time::time();
    if (Train* crashing = GetTrainCausingCrash()) {
        Utils::Log("{0} is going to cause a crash!", crashing->ToString());
        ClickTrain(*crashing);
        // Stores the time at which the train may be started again: at time 30 with a draw of 2.5,
        // that is 32.5.
        stoppedTrains_.push_back({engine::Ref<Train>(crashing), now + trainStoppedTimeRange.RandomValue()});
        return;
    }
    for (auto it = stoppedTrains_.rbegin(); it != stoppedTrains_.rend(); ++it) {
        if (it->time > now) continue;
        Train* train = it->train.Get();
        // A click toggles a train, so one that is already running again must not be clicked or it
        // would stop. The entry is dropped either way, which also clears out trains that no longer
        // exist.
        if (train && train->Stopped()) ClickTrain(*train);
        // A reverse iterator's base lies one element further on, so the next one's base is the
        // element itself: with three entries, rbegin() has base 3 and its successor has base 2,
        // the last index. Erasing invalidates the iterator, so the loop must be left straight
        // after.
        stoppedTrains_.erase(std::next(it).base());
        return;
    }
    MoveTrainToTargetTrack();
}

}  // namespace sy

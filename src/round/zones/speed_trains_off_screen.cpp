/*
 * Works as a chain of checks on every Game_Tutorial update: TutorialUpdate returns early while the
 * level is not ready, then TracePath samples each train's remaining route, ComeClose compares the
 * routes in pairs, and Hurry hands the trains over if nothing stands in the way. A check that
 * returns early changes no train, so the next update simply tries again. paths_ and taken_ are
 * scratch lists refilled by each check that gets that far, while hurried_ lasts as long as the
 * component and keeps a train from being handed over twice.
 */
#include "round/zones/speed_trains_off_screen.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "round/states/last_train_movement.h"
#include "track/gates/track_gate.h"
#include "trains/carriage/carriage.h"
#include "trains/track_history.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(SpeedTrainsOffScreen);

namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

/// A path longer than this many samples is cut off there (a looping train's path runs on for ever).
constexpr int MAX_SAMPLES = 400;

}  // namespace

void SpeedTrainsOffScreen::Start() {
    subscribed_ = GameStateManager::SubscribeToEvent(GameState::Game_Tutorial, EventToSubscribe::EventUpdate,
                                                     this, &SpeedTrainsOffScreen::TutorialUpdate);
}

void SpeedTrainsOffScreen::OnDestroy() {
    // A component destroyed before Start, or whose subscription returned false, has nothing to
    // undo.
    if (subscribed_)
        GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial, EventToSubscribe::EventUpdate, this,
                                               &SpeedTrainsOffScreen::TutorialUpdate);
    subscribed_ = false;
}

// Rewinds an iterator to the tail, then walks it forwards to the exit. With a tail of 30 and 20
// left to the exit the length is 50, so the steps are 12, 12, 12, 12 and 2, giving six points with
// the starting one.
void SpeedTrainsOffScreen::TracePath(const Train& train, TrainPath& path) const {
    path.points.clear();
    const TrackHistory& history = train.trackHistory();
    // The path then has no points, and ComeClose finds nothing near it.
    if (history.IsEmpty()) return;
    // The tail: half the first carriage and every other carriage behind the head.
    float tail = 0.0f;
    const std::vector<engine::Ref<Carriage>>& carriages = train.carriageRefs();
    for (std::size_t i = 0; i < carriages.size(); ++i)
        if (const Carriage* c = carriages[i].Get())
            tail += i == 0 ? c->totalLength() * 0.5f : c->totalLength();
    // A negative distance to the exit counts as zero, so the samples still cover the length of the
    // train itself.
    const float length = tail + std::max(0.0f, history.DistanceToExit());
    TrackHistory::PooledIterator it = history.GetIterator();
    engine::Vector3 p = it->MoveBack(tail);
    path.points.emplace_back(p.x, p.z);
    // The cap counts the starting point too: at most 399 steps of 12, or 4788 units, are walked.
    for (float walked = 0.0f; walked < length && static_cast<int>(path.points.size()) < MAX_SAMPLES;) {
        const float step = std::min(TRAIN_COLLISION_DISTANCE, length - walked);
        p = it->MoveForwards(step);
        walked += step;
        path.points.emplace_back(p.x, p.z);
    }
}

// Compares sample points, not the segments between them. Squared distances save the square root,
// and the limit is inclusive: points exactly 12 apart give 144 <= 144 and count as close. The y of
// these points is the world's z.
bool SpeedTrainsOffScreen::ComeClose(const TrainPath& a, const TrainPath& b) {
    constexpr float limit = TRAIN_COLLISION_DISTANCE * TRAIN_COLLISION_DISTANCE;
    for (const engine::Vector2& p : a.points)
        for (const engine::Vector2& q : b.points) {
            const engine::Vector2 d = p - q;
            if (d.x * d.x + d.y * d.y <= limit) return true;
        }
    return false;
}

void SpeedTrainsOffScreen::Hurry(Train& train) {
    for (const engine::Ref<Train>& done : hurried_)
        if (done.Get() == &train) return;
    LastTrainMovement::TakeOverLastTrainUpdate(train);
    // Whether the request took effect is read back from the mover's list, so a train goes into
    // hurried_ only once it is really there.
    const LastTrainMovement* mover = LastTrainMovement::moverInstance();
    if (!mover) return;
    const std::vector<Train*> taken = mover->lastTrains();
    // A stopped train is not taken over: it is asked again next frame.
    if (std::find(taken.begin(), taken.end(), &train) == taken.end()) return;
    hurried_.emplace_back(&train);
    ++trainsHurried;
}

void SpeedTrainsOffScreen::TutorialUpdate() {
    const RoundContext* round = RoundContext::Of(*this);
    LevelController* level = round ? round->levelController() : nullptr;
    if (!level || level->HasOverrideTrainsWaiting()) return;
    const std::vector<Train*> trains = level->trains();
    for (const Train* train : trains)
        if (!train->IsOnTargetTrack()) return;

    // The list only grows, which keeps the points' storage. After a check with five trains a later
    // one with three leaves two stale entries, so the loops below must stop at trains.size().
    paths_.resize(std::max(paths_.size(), trains.size()));
    taken_.clear();
    bool usesLaidConnection = false;
    bool exitConflict = false;
    for (std::size_t i = 0; i < trains.size(); ++i) {
        const Train& train = *trains[i];
        TracePath(train, paths_[i]);
        const TrackHistory& history = train.trackHistory();
        usesLaidConnection = usesLaidConnection || history.HasAnyConnection();
        const TrackGate* exit = history.GetExitGate();
        const TrackGate* entrance = history.GetEntranceGate();
        TakenTrack taken{exit ? exit->track.Get() : nullptr,
                         entrance ? entrance->EntranceHeading() : Heading::Right};
        // Each train is compared with those before it, so a pair is seen once. A train without an
        // exit gate has a null track and never conflicts, and two trains sharing a track with
        // equal headings do not either.
        for (const TakenTrack& earlier : taken_)
            if (earlier.track && earlier.track == taken.track && earlier.heading != taken.heading)
                exitConflict = true;
        taken_.push_back(taken);
    }
    bool close = false;
    for (std::size_t i = 0; i < trains.size() && !close; ++i)
        for (std::size_t j = 0; j < trains.size() && !close; ++j)
            if (i != j && ComeClose(paths_[i], paths_[j])) close = true;
    if (close && (usesLaidConnection || exitConflict)) return;
    for (Train* train : trains)
        Hurry(*train);
}

}  // namespace sy

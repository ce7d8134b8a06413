/*
 * Takes contact events from the locomotive through a chain of filters to a finished crash. A hit
 * is queued or discarded, then checked against the touch list, the collision switches and crash
 * prevention; what is left is weighed by how directly each side was heading at the other, and the
 * stronger side is named as the cause. Listeners hear of the crash, with its list of dying trains,
 * before any of those trains is told to crash. A forced crash skips the filters.
 */
#include "trains/crash/train_collision.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/utils/action_utils.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/crash/train_collision_prevention.h"
#include "trains/crash/train_collision_round.h"
#include "trains/data/component_crash_data.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainCollision);

namespace {

Train* TrainOfCarriage(const Carriage& c) {
    return c.train();
}

TrainCollision* CollisionOf(Train* t) {
    return t ? t->GetTrainComponent<TrainCollision>() : nullptr;
}

bool IsGameEndingTrain(const Train* t) {
    return t && t->definition && t->definition->IsGameEndingCrash();
}

const engine::Collider* PrimaryCollider(const Carriage& c) {
    return c.PrimaryCollider();
}

}  // namespace

Train* TrainCollision::OwnTrain() const {
    if (!train()) return nullptr;
    return dynamic_cast<Train*>(&train()->trainBehaviour());
}

TrainsRound* TrainCollision::RoundOfTrains() const {
    return train() ? TrainsRound::FindOf(train()->trainBehaviour()) : nullptr;
}

void TrainCollision::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& data) {
    // Null when the data is of another type; both boosts in TryPreventCrash are then skipped.
    collisionComponentData = std::dynamic_pointer_cast<ComponentCollisionData>(data);
    isCollidable_ = true;
    currentlyCollidingWith.clear();
    delayedHits.clear();
    // Only the locomotive's hits count: a carriage running into another train is that train's crash.
    auto hookLocomotive = [this] {
        Train* own = OwnTrain();
        Carriage* loco = own ? own->Locomotive() : nullptr;
        if (!loco) return;
        subscriptions_ += loco->OnHitOtherCarriage.Subscribe(
            [this](Carriage& mine, Carriage& other) { HandleOnHitOtherCarriage(mine, other); });
        subscriptions_ += loco->OnStoppedCollidingWithCarriage.Subscribe(
            [this](Carriage& mine, Carriage& other) { HandleOnStoppedCollidingWithCarriage(mine, other); });
    };
    Train* own = OwnTrain();
    // The locomotive may not exist yet at this point. The hook then waits for post-initialise and
    // looks the train up again when it runs.
    if (own && own->Locomotive()) {
        hookLocomotive();
    } else {
        subscriptions_ += host.OnPostInitialise().Subscribe(hookLocomotive);
    }
    if (ICrashRound* round = TrainsRound::CrashRoundOf(host.trainBehaviour())) {
        subscriptions_ += round->OnPauseGainedFocus.Subscribe([this] { isPaused_ = true; });
        subscriptions_ += round->OnPauseLostFocus.Subscribe([this] { isPaused_ = false; });
        subscriptions_ += round->OnGameGainedFocus.Subscribe([this] { ProcessDelayedHits(); });
    }
}

void TrainCollision::CleanUp() {
    subscriptions_.Clear();
    currentlyCollidingWith.clear();
    delayedHits.clear();
}

void TrainCollision::ProcessDelayedHits() {
    // Handling a hit may crash this train, which removes and frees this component: keep it alive here
    // and work on a copy of the list.
    const std::shared_ptr<TrainComponent> self = shared_from_this();
    const std::vector<engine::Ref<Carriage>> hits = std::move(delayedHits);
    delayedHits.clear();
    // Hits queued again during the replay go into the emptied member list, so this loop over the
    // local copy isn't disturbed.
    for (std::size_t i = 0; i + 1 < hits.size(); i += 2) {
        // An earlier hit in the list may have crashed this train, and the remaining ones are then
        // dropped.
        if (!isAttached()) break;
        // A carriage may have been destroyed meanwhile; such a hit is dropped.
        Carriage* mine = hits[i].Get();
        Carriage* other = hits[i + 1].Get();
        if (!mine || !other) continue;
        HandleOnHitOtherCarriage(*mine, *other);
    }
}

void TrainCollision::HandleOnHitOtherCarriage(Carriage& mine, Carriage& other) {
    if (isPaused_) {
        delayedHits.push_back(&mine);
        delayedHits.push_back(&other);
        return;
    }
    Train* ownTrain = TrainOfCarriage(mine);
    Train* otherTrain = TrainOfCarriage(other);
    // Hits within one train, or before this train has begun entering, are dropped without going on
    // the touch list.
    if (!ownTrain || ownTrain == otherTrain || !ownTrain->HasBegunEntering()) return;

    // Has to be worked out before the push below, or the new entry would match itself. However
    // many carriages of another train touch, only the first leads to a crash check. A wreck's
    // carriage has no train to compare, so it never counts as already touching.
    const bool alreadyTouching =
        otherTrain &&
        std::any_of(currentlyCollidingWith.begin(), currentlyCollidingWith.end(),
                    [&](const engine::Ref<Carriage>& c) { return c && c->train() == otherTrain; });
    // Recorded even when the hit is then ignored, so switching collisions back on in the middle of
    // a contact doesn't let the next carriage of that train cause a crash.
    currentlyCollidingWith.push_back(&other);
    if (alreadyTouching || ignoreAll_ || !isCollidable_) return;

    TrainCollision* otherCollision = CollisionOf(otherTrain);
    if (otherCollision && !otherCollision->isCollidable()) return;

    const bool gameEnding = IsGameEndingTrain(ownTrain) || IsGameEndingTrain(otherTrain);
    if (TryPreventCrash(gameEnding)) return;

    // Against something without a collision component, this train counts as hitting at full power
    // and is named as the cause.
    float ownPower = 1.0f;
    float otherPower = 0.0f;
    if (otherCollision) {
        // The dot with right(), the direction of travel, measures how squarely a side heads at the
        // other. Two trains facing each other on one line get 1 and 1; if the other is running
        // away, its -1 is clamped to 0. Carriages at the same position get 0 and 0 instead of a
        // division by zero.
        const engine::Vector3 offset = other.transform().position() - mine.transform().position();
        const float length = glm::length(offset);
        const engine::Vector3 direction = length > 0.0f ? offset / length : engine::Vector3(0.0f);
        ownPower = std::max(0.0f, glm::dot(direction, mine.transform().right()));
        otherPower = std::max(0.0f, glm::dot(-direction, other.transform().right()));
    }
    // A tie stays with this train. otherPower can be larger only when otherCollision exists, so
    // the first side passed on is never null.
    if (ownPower < otherPower) {
        DoTrainCrash(otherCollision, &other, otherPower, this, &mine, ownPower);
    } else {
        DoTrainCrash(this, &mine, ownPower, otherCollision, &other, otherPower);
    }
}

// Returning true swallows the hit. Free prevention is tried first and only for game-ending trains;
// the paid boost comes second and doesn't look at gameEnding.
bool TrainCollision::TryPreventCrash(bool gameEnding) {
    TrainsRound* trains = RoundOfTrains();
    ICrashRound* round = trains ? trains->crashRound() : nullptr;
    const bool inTutorial = round && round->IsTutorialStateRunning();
    const bool preventionOn = !inTutorial && (trainPreventCrashes_ || CrashPreventionAllowance::IsOn());
    if (gameEnding && preventionOn) {
        if (trains) ActionUtils::CallSafe(trains->crashes.OnCrashPreventedAutomatically);
        // When the tutorial fires the boost itself, the prevention has been announced but the hit
        // goes on to the paid boost below and may still become a crash.
        if (!round || !round->BoostIsHandledInTutorial()) {
            if (round && collisionComponentData &&
                !collisionComponentData->boostToPreventGameEndingCrash.empty())
                round->ForceActivateBoost(collisionComponentData->boostToPreventGameEndingCrash, false);
            return true;
        }
    }
    if (round && collisionComponentData && collisionComponentData->activateOnCollision &&
        !collisionComponentData->boostToActivate.empty() &&
        round->CanAfford(collisionComponentData->costToActivate) &&
        round->BoostHasUsesLeft(collisionComponentData->boostToActivate)) {
        round->Spend(collisionComponentData->costToActivate);
        round->ForceActivateBoost(collisionComponentData->boostToActivate, true);
        return true;
    }
    return false;
}

// Averages two points, each the spot on one carriage's collider bounds nearest the other's
// position. Positions at x = 0 and x = 10 with bounds reaching 4 each way give 4 and 6, so the
// crash is placed at 5.
engine::Vector3 TrainCollision::CollisionPoint(Carriage* first, Carriage* second) {
    // Both come from the crash being handled this frame.
    const bool a = first != nullptr;
    const bool b = second != nullptr;
    if (a && b) {
        auto closest = [](const Carriage& from, const Carriage& towards) {
            const engine::Collider* c = PrimaryCollider(from);
            const engine::Vector3 target = towards.transform().position();
            return c ? c->bounds().ClosestPoint(target) : from.transform().position();
        };
        return (closest(*first, *second) + closest(*second, *first)) / 2.0f;
    }
    if (a) return first->GetFrontPoint();
    if (b) return second->GetFrontPoint();
    engine::Log::Error(
        "Locomotive carriages on both trains are null! Can not position crash impact particles!");
    return engine::Vector3(0.0f);
}

// The first side is the one with the greater power and may be the other train's component, while
// this is still the component that took the hit.
void TrainCollision::DoTrainCrash(TrainCollision* first, Carriage* firstCarriage, float firstPower,
                                  TrainCollision* second, Carriage* secondCarriage, float secondPower) {
    if (Train* causer = first ? first->OwnTrain() : nullptr)
        ActionUtils::CallSafe(first->OnTrainCausedCollision, *causer);
    TrainCollisionData data(first, firstCarriage, firstPower, second, secondCarriage, secondPower,
                            CollisionPoint(firstCarriage, secondCarriage));
    // A wreck's carriage has no collision component; its record still names no other train.
    const std::vector<Train*> willDie = DetermineWhichTrainsWillDie(first, second);
    // Filled in before the announcement, so that listeners can already ask the record who dies and
    // whether the crash ends the game.
    data.trainsDestroyedInCrash.assign(willDie.begin(), willDie.end());
    if (TrainsRound* trains = RoundOfTrains()) ActionUtils::CallSafe(trains->crashes.OnTrainCollision, data);
    const std::shared_ptr<TrainComponent> self = shared_from_this();  // a dying train frees its components
    const std::vector<engine::Ref<Train>> dying(data.trainsDestroyedInCrash.begin(),
                                                data.trainsDestroyedInCrash.end());
    // Checked again for each train, as the crash of one may already have ended the next.
    for (const engine::Ref<Train>& t : dying)
        if (Train::IsRunning(t)) t->TrainCrashed(data);
}

std::vector<Train*> TrainCollision::DetermineWhichTrainsWillDie(TrainCollision* first,
                                                                TrainCollision* second) {
    std::vector<Train*> dying;
    Train* firstTrain = first ? first->OwnTrain() : nullptr;
    Train* secondTrain = second ? second->OwnTrain() : nullptr;
    // With a survivor involved at most one train dies; otherwise each of the two that is running
    // does.
    if ((first && first->canSurviveCrashes()) || (second && second->canSurviveCrashes())) {
        Train* kill = GetTrainToKill(first, second);
        if (Train::IsRunning(kill)) dying.push_back(kill);
        return dying;
    }
    if (Train::IsRunning(firstTrain)) dying.push_back(firstTrain);
    if (Train::IsRunning(secondTrain)) dying.push_back(secondTrain);
    return dying;
}

Train* TrainCollision::GetTrainToKill(TrainCollision* first, TrainCollision* second) {
    Train* firstTrain = first ? first->OwnTrain() : nullptr;
    Train* secondTrain = second ? second->OwnTrain() : nullptr;
    // A train that isn't running is returned as it is and dropped by the caller's own check, so
    // nobody dies. This is what happens when a survivor hits a wreck. Past these two lines both
    // components are non-null.
    if (!Train::IsRunning(firstTrain)) return firstTrain;
    if (!Train::IsRunning(secondTrain)) return secondTrain;
    if (!first->canSurviveCrashes()) return firstTrain;
    // From here on the first train can survive. It dies only if the second can too and is on its
    // target track while the first isn't; otherwise the second dies.
    if (second->canSurviveCrashes() && !firstTrain->IsOnTargetTrack() && secondTrain->IsOnTargetTrack())
        return firstTrain;
    return secondTrain;
}

void TrainCollision::HandleOnStoppedCollidingWithCarriage(Carriage& mine, Carriage& other) {
    Train* own = TrainOfCarriage(mine);
    if (other.train() == own && own) return;
    currentlyCollidingWith.erase(
        std::remove(currentlyCollidingWith.begin(), currentlyCollidingWith.end(), &other),
        currentlyCollidingWith.end());
}

void TrainCollision::ForceCrash() {
    Train* own = OwnTrain();
    if (own) ActionUtils::CallSafe(OnTrainCausedCollision, *own);
    Carriage* loco = own ? own->Locomotive() : nullptr;
    const engine::Vector3 point = loco ? loco->GetFrontPoint() : engine::Vector3(0.0f);
    // Having no other carriage makes this a DEBRIS crash, and a power of 1 lets the train's
    // directional explosion multiplier count in full.
    TrainCollisionData data(this, loco, 1.0f, nullptr, nullptr, 0.0f, point);
    data.upwardsModifier = 0.0f;
    if (TrainsRound* trains = RoundOfTrains()) ActionUtils::CallSafe(trains->crashes.OnTrainCollision, data);
    if (Train::IsRunning(own)) own->TrainCrashed(data);
}

}  // namespace sy

/*
 * Gives trains their sounds from spawn to removal: an entry warning, movement loops that follow
 * the locomotive, brake and restart sounds, junction hits and a connection loop. Events from the
 * round's train, part and crash sources reach the handlers, and small helpers pick sound groups by
 * archetype. Loops are started and stopped by group name and locomotive transform, so both ends
 * must agree on the two. trainsOnConnections remembers which trains are on a connection, so that
 * one loop serves a whole train.
 */
#include "presentation/audio/round/train_sfx.h"

#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "trains/carriage/carriage.h"
#include "trains/components/driving/train_engine.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

// Null when effects are off or when there is no manager, so one test covers both. The stopping
// helpers ask the manager directly instead.
engine::AudioManager* Sounding() {
    return SFXVolumeControl::SFXActive ? engine::AudioManager::Instance() : nullptr;
}

TrainArchetype ArchetypeOf(const Train& train) {
    return train.definition ? train.definition->trainArchetype : TrainArchetype::NORMAL;
}

engine::Transform* LocomotiveOf(const Train& train) {
    Carriage* loco = train.Locomotive();
    return loco ? &loco->transform() : nullptr;
}

// The cast gives null both for an engine without a train and for one whose train is not a Train;
// the stop and restart subscriptions then skip the event.
Train* TrainOf(TrainEngine& engine) {
    return dynamic_cast<Train*>(engine.train());
}

// The generation fills the high half and the index the low one: generation 2, index 5 gives
// 0x200000005. The cast comes before the shift so that the generation has 64 bits to move in.
std::uint64_t Key(const Train& train) {
    const engine::ObjectId id = train.id();
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

}  // namespace

void TrainSFX::OnEnable() {
    events_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleTrainSpawned(t); });
    events_ += TrainsRound::Of(*this).parts.OnTrainStopped.Subscribe([this](TrainEngine& e) {
        if (Train* t = TrainOf(e)) HandleTrainStopped(*t);
    });
    events_ += TrainsRound::Of(*this).parts.OnTrainRestarted.Subscribe([this](TrainEngine& e) {
        if (Train* t = TrainOf(e)) HandleTrainRestarted(*t);
    });
    events_ += TrainsRound::Of(*this).trains.OnTrainCrashed.Subscribe(
        [this](Train& t, const TrainCollisionData&) { HandleTrainCrashed(t); });
    events_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& d) { HandleCollision(d); });
    events_ += TrainsRound::Of(*this).trains.OnTrainWillBeDestroyed.Subscribe(
        [this](Train& t) { HandleTrainWillBeDestroyed(t); });
    events_ += TrainsRound::Of(*this).parts.OnCarriageEnteredConnection.Subscribe(
        [this](Carriage& c) { HandleCarriageEnteredConnection(c); });
    events_ += TrainsRound::Of(*this).parts.OnCarriageExitedConnection.Subscribe(
        [this](Carriage& c) { HandleCarriageExitedConnection(c); });
}

void TrainSFX::OnDisable() {
    events_.Clear();
}

std::string TrainSFX::EntryWarning(TrainArchetype archetype, const Destination& destination) const {
    const std::vector<DestinationSFXGroupPair>* list = nullptr;
    switch (archetype) {
        case TrainArchetype::NORMAL:
            list = &sounds.normalOnEnterSFX;
            break;
        case TrainArchetype::LONG:
            // The fallback looks at the whole list: a long list with entries, but none for this
            // destination, is still the one searched. Fast trains work the same way, while bullet
            // and xmas have no fallback.
            list = sounds.longOnEnterSFX.empty() ? &sounds.normalOnEnterSFX : &sounds.longOnEnterSFX;
            break;
        case TrainArchetype::FAST:
            list = sounds.fastOnEnterSFX.empty() ? &sounds.normalOnEnterSFX : &sounds.fastOnEnterSFX;
            break;
        case TrainArchetype::BULLET:
            list = &sounds.bulletOnEnterSFX;
            break;
        case TrainArchetype::XMAS:
            list = &sounds.xmasOnEnterSFX;
            break;
        default:
            return {};
    }
    if (list->empty()) return {};
    return DestinationPairHelper::GetObject(*list, destination);
}

const std::string& TrainSFX::BrakeFor(TrainArchetype archetype) const {
    switch (archetype) {
        case TrainArchetype::XMAS:
            return sounds.xmasTrainBrake;
        case TrainArchetype::BULLET:
            return sounds.bulletTrainBrake;
        default:
            return sounds.normalTrainBrake;
    }
}

// Returns pointers into sounds, which spares copying the names. Start and stop both ask here, so a
// train's archetype must stay the same while its loops run, or the stop would name other groups
// than those started.
std::pair<const std::string*, const std::string*> TrainSFX::MovementGroups(const Train& train) const {
    switch (ArchetypeOf(train)) {
        case TrainArchetype::BULLET:
            return {&sounds.bulletTrainLoop, &sounds.bulletTrainHighlight};
        case TrainArchetype::XMAS:
            return {&sounds.xmasTrainLoop, &sounds.xmasTrainHighlight};
        default:
            return {&sounds.normalTrainLoop, &sounds.normalTrainHighlight};
    }
}

void TrainSFX::StartMovementLoop(Train& train) {
    engine::AudioManager* m = Sounding();
    engine::Transform* loco = LocomotiveOf(train);
    if (!m || !loco) return;
    const auto [loop, highlight] = MovementGroups(train);
    m->PlaySound3DFollow(*loop, *loco);
    m->PlaySound3DFollow(*highlight, *loco);
}

// Stops act while sound effects are off too: a loop left running would be heard once they are back on.
void TrainSFX::StopMovementLoop(Train& train) {
    engine::AudioManager* m = engine::AudioManager::Instance();
    engine::Transform* loco = LocomotiveOf(train);
    if (!m || !loco) return;
    const auto [loop, highlight] = MovementGroups(train);
    m->StopSoundOnTransform(*loop, *loco);
    m->StopSoundOnTransform(*highlight, *loco);
}

void TrainSFX::StopConnectionLoop(Train& train) {
    engine::AudioManager* m = engine::AudioManager::Instance();
    engine::Transform* loco = LocomotiveOf(train);
    if (m && loco) m->StopSoundOnTransform(sounds.trainOnConnectionLoop, *loco);
}

void TrainSFX::HandleTrainSpawned(Train& train) {
    if (!SFXVolumeControl::SFXActive) return;
    const std::string warning = EntryWarning(ArchetypeOf(train), train.destination());
    engine::AudioManager* m = engine::AudioManager::Instance();
    engine::Transform* loco = LocomotiveOf(train);
    // An empty name means there is no warning for this train; its movement loops start regardless.
    if (m && loco && !warning.empty()) m->PlaySound3DAtTransform(warning, *loco);
    StartMovementLoop(train);
}

void TrainSFX::HandleTrainStopped(Train& train) {
    // Comes before the effects check, so only the brake sound depends on the setting.
    StopMovementLoop(train);
    if (!SFXVolumeControl::SFXActive) return;
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (engine::Transform* loco = LocomotiveOf(train); m && loco)
        m->PlaySound3DAtTransform(BrakeFor(ArchetypeOf(train)), *loco);
}

void TrainSFX::HandleTrainRestarted(Train& train) {
    if (!SFXVolumeControl::SFXActive) return;
    StartMovementLoop(train);
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (engine::Transform* loco = LocomotiveOf(train); m && loco)
        m->PlaySound3DAtTransform(sounds.trainResumeFromStop, *loco);
}

void TrainSFX::HandleTrainCrashed(Train& train) {
    // Both stops need the locomotive's transform, while the erase needs just the train's id. The
    // crash noise itself comes from HandleCollision, at the collision point.
    StopConnectionLoop(train);
    trainsOnConnections.erase(Key(train));
    StopMovementLoop(train);
}

void TrainSFX::HandleCollision(const TrainCollisionData& data) {
    engine::Log::Info("HandleOnTrainCollision - PLAY SFX");
    if (engine::AudioManager* m = engine::AudioManager::Instance())
        m->PlaySound3DAtPoint(sounds.trainCrash, data.collisionPoint);
}

void TrainSFX::HandleTrainWillBeDestroyed(Train& train) {
    // Covers trains that go without crashing. After a crash the key is already gone and the erase
    // does nothing.
    StopConnectionLoop(train);
    trainsOnConnections.erase(Key(train));
    StopMovementLoop(train);
}

void TrainSFX::HandleCarriageEnteredConnection(Carriage& carriage) {
    engine::AudioManager* m = Sounding();
    Train* train = carriage.train();
    if (!m || !train) return;
    // The insert succeeds just for the first carriage of a train: with three carriages, the first
    // starts the loop and the other two add only their junction hit. With effects off the method
    // has already returned and stored no key, so a carriage entering once they are back on can
    // still start the loop.
    if (trainsOnConnections.insert(Key(*train)).second) {
        if (engine::Transform* loco = LocomotiveOf(*train))
            m->PlaySound3DFollow(sounds.trainOnConnectionLoop, *loco);
    }
    m->PlaySound3DAtTransform(sounds.carriageHitJunction, carriage.transform());
}

void TrainSFX::HandleCarriageExitedConnection(Carriage& carriage) {
    Train* train = carriage.train();
    if (!train) return;
    if (engine::AudioManager* m = Sounding())
        m->PlaySound3DAtTransform(sounds.carriageHitJunction, carriage.transform());
    // While the train still reports being on a connection, the erase is not reached and the loop
    // goes on. Once it is off, removing the key stops the loop, and later calls find no key and
    // stop nothing. This runs with effects off too, so the record does not go stale.
    if (!train->IsOnConnection() && trainsOnConnections.erase(Key(*train)) > 0) StopConnectionLoop(*train);
}

}  // namespace sy

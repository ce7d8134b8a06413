/*
 * Keeps a watch list of wreck pieces, each with a clock for its total time and one for its
 * unbroken rest. HandleCrashedCarriages fills the list, and each Tick advances the clocks, takes
 * out the pieces that are finished and passes them to the host. Speeds come from the carriage's
 * own rigidbody or, for cargo, from the bodies the host lists. The data must be set before any
 * clock runs.
 */
#include "trains/components/crash/realtime_crash_cleaner.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrainCrashRealtimeCleanerData);

void TrainCrashRealtimeCleanerData::Read(const engine::FieldReader& r) {
    r.Read("duration", duration);
    r.Read("minVelocity", minVelocity);
    r.Read("restingTimer", restingTimer);
    r.Read("cleaner", cleaner);
}

void TrainCrashRealtimeCleaner::HandleCrashedCarriages(const std::vector<Carriage*>& carriages,
                                                       const std::vector<Carriage::CargoLoad>& cargo,
                                                       engine::Object* star) {
    for (const Carriage::CargoLoad& c : cargo)
        bodies.emplace_back(c);
    for (Carriage* c : carriages)
        if (c) bodies.emplace_back(*c);
    if (star && host) host->CollectStar(*star);
}

void TrainCrashRealtimeCleaner::Update() {
    Tick(engine::Time::deltaTime());
}

void TrainCrashRealtimeCleaner::Tick(float deltaTime) {
    if (bodies.empty()) return;
    // Without data the pieces stay listed and their clocks stand still, so timing begins once data
    // is set.
    if (!crashCleanerData) {
        engine::Log::Error(
            "TrainCrashRealtimeCleaner on '{0}' has no data; wrecks wait for the end of the round",
            gameObject().name);
        return;
    }
    for (WatchingBody& b : bodies) {
        b.lifeTime += deltaTime;
        // One frame above the speed limit resets the rest: 0.6 s at rest, then a jolt, starts
        // again from 0.
        b.restTime = IsAtRest(b) ? b.restTime + deltaTime : 0.0f;
    }
    // Clearing hands a piece back to the owner, which never calls back into this list.
    auto finished = std::stable_partition(bodies.begin(), bodies.end(),
                                          [this](const WatchingBody& b) { return !IsFinished(b); });
    // Finished pieces leave the list before the host hears of them, and the stable partition keeps
    // them in the order they were watched.
    std::vector<WatchingBody> done(std::make_move_iterator(finished), std::make_move_iterator(bodies.end()));
    bodies.erase(finished, bodies.end());
    for (WatchingBody& b : done)
        Clear(b);
}

bool TrainCrashRealtimeCleaner::IsAtRest(const WatchingBody& body) const {
    // Compares squares to spare a square root: a limit of 2 is tested as 4.
    const float limit = crashCleanerData->minVelocitySq();
    if (body.cargo) {
        if (!host) return true;
        // A single body above the limit keeps the whole cargo piece awake.
        for (engine::Rigidbody* rb : host->GetAllFreeRigidBodies(*body.cargo))
            if (rb && rb->sqrSpeed() > limit) return false;
        return true;
    }
    if (Carriage* c = body.carriage.Get()) {
        const engine::Rigidbody* rb = c->gameObject().GetComponent<engine::Rigidbody>();
        return !rb || rb->sqrSpeed() <= limit;
    }
    return true;  // a destroyed piece
}

bool TrainCrashRealtimeCleaner::IsFinished(const WatchingBody& body) const {
    const TrainCrashRealtimeCleanerData& d = *crashCleanerData;
    // With a duration of 3 and a resting timer of 1, a piece that lies still goes just after 1 s
    // and one that keeps rolling just after 3 s. If both are negative, no piece ever finishes.
    return (d.duration >= 0.0f && body.lifeTime > d.duration) ||
           (d.restingTimer >= 0.0f && body.restTime > d.restingTimer);
}

void TrainCrashRealtimeCleaner::Clear(WatchingBody& body) {
    if (!host) return;
    if (body.cargo) {
        host->RemoveCargoWaitingToBeCleared(*body.cargo);
    } else if (Carriage* c = body.carriage.Get()) {
        host->RemoveCarriageWaitingToBeCleared(*c);
    }
    // A destroyed carriage can no longer be floated away; it only leaves the watch list.
}

}  // namespace sy

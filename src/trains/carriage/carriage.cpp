/*
 * Moves a carriage along its train's track history and turns its progress into one-time events.
 * UpdatePosition takes an iterator at the carriage's front, checks entry and exit there, places
 * the object at the centre and repeats the checks at the rear. Beginning to exit leads to
 * CountScore, which can run its course once per use and passes the result to the train, the cargo
 * handler and the round. The has... flags hold this progress; TakeBack resets them and HandOut
 * prepares the carriage for its next use.
 */
#include "trains/carriage/carriage.h"

#include <cmath>

#include "core/utils/action_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "trains/carriage/carriage_cargo.h"
#include "trains/components/driving/train_engine.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(Carriage);

namespace {
int carriageSerial = 0;               // serial numbers handed out so far
std::uint64_t placementEpochNow = 1;  // 1 so that 0 can stand for "never worked out"

// The round's pace as a factor of the frame: a carriage's velocity is what it covers per second of play.
float PaceTimeScale() {
    // A frame of 0.02 s in which the pace advances 0.01 s gives 0.5. A frame without time gives 1,
    // which avoids dividing by zero.
    const float dt = engine::Time::deltaTime();
    return dt > 0.0f ? IGamePace::DeltaTime() / dt : 1.0f;
}
}  // namespace

int Carriage::totalCarriageCount() {
    return carriageSerial;
}

std::uint64_t Carriage::placementEpoch() {
    return placementEpochNow;
}

void Carriage::NotePlacementChanged() {
    ++placementEpochNow;
}

// Members left out of this list start at their defaults, so a new template setting must be added
// here to reach the copies. The list of child bodies also starts empty and is built by the copy's
// first HandOut.
Carriage::Carriage(const Carriage& other)
    : Behaviour(other),
      IPoolable(other),
      frontConnectionPoint(other.frontConnectionPoint),
      rearConnectionPoint(other.rearConnectionPoint),
      length(other.length),
      carriageWeight(other.carriageWeight),
      isLocomotive(other.isLocomotive),
      canCarryCargo(other.canCarryCargo) {
    // The template's transforms and collider belong to the template's tree; a copy finds its own.
}

void Carriage::Read(const engine::FieldReader& r) {
    r.Read("frontConnectionPoint", frontConnectionPoint);
    r.Read("rearConnectionPoint", rearConnectionPoint);
    r.Read("length", length);
    r.Read("carriageWeight", carriageWeight);
    r.Read("isLocomotive", isLocomotive);
    r.Read("canCarryCargo", canCarryCargo);
    // UpdatePosition derives its steps along the track from length, so a negative value is
    // replaced here before it can be used.
    if (length < 0.0f) {
        engine::Log::Error("{0}: field 'length': {1} is negative; 0 is used", r.file(), length);
        length = 0.0f;
    }
}

void Carriage::UpdatePosition(TrackHistory::Iterator& it) {
    // Without a train the iterator is left where it stands, not moved to the rear.
    if (!train_) return;
    // The front: entry first; an exit in the same frame waits for the next placement.
    if (!hasBegunEntering && it.HasEntered()) {
        hasBegunEntering = true;
        ActionUtils::CallSafe(OnCarriageBeginEntry, *this);
    } else if (!hasBegunExiting && it.HasExited()) {
        // The flag is set before the call, so listeners already see the carriage as exiting and
        // the exit cannot begin twice.
        hasBegunExiting = true;
        DoBeginExit();
    }
    const bool onConnection = it.IsOnAConnection();
    if (onConnection != isOnConnection) {
        isOnConnection = onConnection;
        if (TrainsRound* trains = TrainsRound::FindOf(*this))
            ActionUtils::CallSafe(onConnection ? trains->parts.OnCarriageEnteredConnection
                                               : trains->parts.OnCarriageExitedConnection,
                                  *this);
    }

    // The two steps together cover totalLength(): with length 10 and connection points of 1, the
    // centre lies 6 behind the front and the rear another 6 behind that.
    it.StepBack(length / 2.0f + frontConnectionPoint);
    engine::Vector3 centre;
    engine::Vector3 tangent;
    engine::Vector3 normal;
    it.GetPlacement(centre, tangent, normal);
    it.StepBack(length / 2.0f + rearConnectionPoint);

    // After a hand-out this first picks up the position HandOut stored, not one from the previous
    // use.
    previousPosition = placedPosition_;
    placedPosition_ = centre;
    NotePlacementChanged();
    // Tested again because a listener called above may have detached the carriage from its train.
    if (train_) {
        const TrainEngine* e = train_->engine();
        velocity = tangent * (e ? e->currentTrainSpeed : 0.0f) * PaceTimeScale();
    }
    // A zero tangent gives no direction to face, so the carriage then moves but keeps its
    // rotation.
    if (glm::dot(tangent, tangent) > 0.0f) {
        if (glm::dot(normal, normal) <= 0.0f) normal = engine::vec3::up;
        // Face along the track, then a quarter turn so the local right axis is the direction of travel.
        static const engine::Quaternion QUARTER_TURN = engine::AngleAxis(-90.0f, engine::vec3::up);
        const engine::Quaternion facing = engine::LookRotation(tangent, normal) * QUARTER_TURN;
        transform().SetPositionAndRotation(centre, facing);
    } else {
        transform().SetPosition(centre);
    }

    // The rear.
    if (!hasEntered && it.HasEntered()) {
        hasEntered = true;
        ActionUtils::CallSafe(OnCarriageFinishEntry, *this);
    } else if (!hasExited && it.HasExited()) {
        // The round's listeners hear of the exit before the carriage's own do.
        hasExited = true;
        if (TrainsRound* trains = TrainsRound::FindOf(*this))
            ActionUtils::CallSafe(trains->parts.OnCarriageExited, *this);
        ActionUtils::CallSafe(OnCarriageExited, *this);
    }
}

// Listeners run before the score is counted, and the train is tested after them because they may
// have taken it away. The result depends on the track the train is on as the carriage's front
// reaches the exit.
void Carriage::DoBeginExit() {
    ActionUtils::CallSafe(OnCarriageBeginExiting, *this);
    if (!train_) {
        engine::Log::Error("Carriage.DoBeginExit called on carriage with NULL train!!");
        return;
    }
    CountScore(train_->IsOnTargetTrack());
}

void Carriage::CountScore(bool exitedSuccessfully) {
    if (hasCountedScore) return;
    // Set before anything is told, so a listener that leads back here cannot count twice.
    // CrashAllCargo uses the same flag: a crashed carriage no longer scores, and a scored one
    // gives up no cargo.
    hasCountedScore = true;
    if (train_ && IsLocomotive()) train_->LocomotiveWasCountedForScore(*this, exitedSuccessfully);
    if (ICarriageCargo* cargo = ICarriageCargo::Current()) {
        if (exitedSuccessfully && allowsCargoCollection)
            cargo->HandleCargoClaimed(*this);
        else
            cargo->MissDeliverCargo(*this);
    }
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        ActionUtils::CallSafe(trains->parts.OnCarriageScoreCounted, *this, exitedSuccessfully);
}

void Carriage::HandleLollipopSpinSuccess() {
    // Counts the score ahead of the exit, whose own count then does nothing. Without a train the
    // result is a failure.
    CountScore(train_ && train_->IsOnTargetTrack());
}

void Carriage::ClearCargo() {
    // The handler must be told while cargoList still holds the pieces, since it has to detach
    // them.
    if (ICarriageCargo* cargo = ICarriageCargo::Current()) cargo->CargoWillBeCleared(*this);
    cargoList.clear();
}

std::vector<Carriage::CargoLoad> Carriage::CrashAllCargo() {
    if (hasCountedScore) return {};
    hasCountedScore = true;
    // The pieces pass to the caller without the cargo handler being told. The clear() makes sure
    // the list is empty after the move.
    std::vector<CargoLoad> pieces = std::move(cargoList);
    cargoList.clear();
    return pieces;
}

float Carriage::GetTotalMass() const {
    float m = carriageWeight;
    for (const CargoLoad& c : cargoList)
        m += c.cargoWeight;
    return m;
}

bool Carriage::IsCarriageNum(int num) const {
    const Train* t = train_.Get();
    if (!t) return false;
    const std::vector<engine::Ref<Carriage>>& all = t->carriageRefs();
    const int n = static_cast<int>(all.size());
    if (n == 0) return false;
    // Wraps any number into the list, so negatives count from the back: with 4 carriages, -1
    // becomes (-1 + 4) % 4 = 3, the last. In a train of one, 0 and -1 are the same carriage.
    const int i = ((num % n) + n) % n;
    return all[static_cast<std::size_t>(i)].Get() == this;
}

// Box and capsule centres are in local space and need the transform. Another kind of collider, or
// none, falls back to the object's position.
engine::Vector3 Carriage::centerOfVolume() const {
    const engine::Collider* c = PrimaryCollider();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c))
        return transform().TransformPoint(box->center);
    if (const auto* cap = dynamic_cast<const engine::CapsuleCollider*>(c))
        return transform().TransformPoint(cap->center);
    return transform().position();
}

engine::Vector3 Carriage::GetFrontPoint() const {
    const auto* capsule = GetComponent<engine::CapsuleCollider>();
    // UpdatePosition turns the local right axis along the direction of travel, so right() points
    // to the front.
    return transform().position() + transform().right() * (capsule ? capsule->height : length / 2.0f);
}

engine::Transform& Carriage::StarPosition() const {
    return starPosition ? *starPosition : transform();
}

engine::Collider* Carriage::PrimaryCollider() const {
    if (engine::Collider* own = primaryCollider.Get()) return own;
    return GetComponent<engine::Collider>();
}

void Carriage::SetTrain(Train* t) {
    train_ = t;
}

Train* Carriage::train() const {
    return train_.Get();
}

ITriggerZoneTrain* Carriage::ZoneTrain() const {
    return train();
}

engine::Transform& Carriage::GetPrimaryRenderer() const {
    return primaryRenderer ? *primaryRenderer : transform();
}

bool Carriage::IsOffscreen(const engine::Transform& t) {
    const engine::Camera* cam = engine::Camera::main();
    // With no main camera nothing counts as off screen, so OnTriggerEnter still reports contacts.
    if (!cam) return false;
    const engine::Vector3 vp = cam->WorldToViewportPoint(t.position());
    return vp.x < 0.0f || vp.x > 1.0f;
}

void Carriage::OnSpawned(engine::Pool&) {
    HandOut();
}

void Carriage::OnDespawned(engine::Pool&) {
    TakeBack();
}

void Carriage::HandOut() {
    // The search runs once per object, as the list stays valid through later trips to the pool.
    if (!childRigidBodiesKnown) {
        const engine::Rigidbody* own = GetComponent<engine::Rigidbody>();
        for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
            if (body != own) carriageChildRigidBodies.push_back(body);
        childRigidBodiesKnown = true;
    }
    allowsCargoCollection = true;
    // Incremented first, so numbers start at 1 and each use of a pooled carriage gets a new one.
    uniqueCarriageNum = ++carriageSerial;
    collisionEnabled = true;
    gameObject().layer = TRAINS_LAYER;
    placedPosition_ = transform().position();
    NotePlacementChanged();
}

void Carriage::TakeBack() {
    OnCarriageBeginEntry.Clear();
    OnCarriageFinishEntry.Clear();
    OnCarriageBeginExiting.Clear();
    OnCarriageExited.Clear();
    // Runs before train_ is cleared, so the cargo handler can still reach the train.
    ClearCargo();
    train_ = nullptr;
    collisionEnabled = false;
    hasBegunEntering = false;
    hasEntered = false;
    hasBegunExiting = false;
    hasExited = false;
    isOnConnection = false;
    hasCountedScore = false;
}

void Carriage::OnTriggerEnter(engine::Collider& other) {
    // The id is checked first, so a destroyed collider's object is never touched.
    if (!engine::IsAlive(other.id()) || other.gameObject().layer != TRAINS_LAYER) return;
    Carriage* o = other.gameObject().GetComponent<Carriage>();
    if (!o) return;
    if (IsOffscreen(o->transform())) return;
    if (OnHitOtherCarriage.HasSubscribers() && collisionEnabled && o->collisionEnabled)
        OnHitOtherCarriage.Invoke(*this, *o);
}

void Carriage::OnTriggerExit(engine::Collider& other) {
    // No layer, screen or collisionEnabled test here, so the end of a contact is still reported
    // when either carriage has been switched off meanwhile.
    if (!engine::IsAlive(other.id())) return;
    Carriage* o = other.gameObject().GetComponent<Carriage>();
    if (o && OnStoppedCollidingWithCarriage.HasSubscribers())
        OnStoppedCollidingWithCarriage.Invoke(*this, *o);
}

}  // namespace sy

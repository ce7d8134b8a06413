/*
 * Drives one exit sign from train events and trigger hits. Start ties the sign to its gate by
 * setting the gate's lollipop pointer, and both the success and the miss path compare a train's
 * exit gate with that pointer to decide whether the train concerns this sign. Carriages reach
 * CheckLollipopSuccess through the two trigger children, while wrong trains reach StartMiss and
 * StopMiss through the round's train events. State changes go to the animator if there is one, and
 * several are also announced through the round's sign events. The track has to be assigned before
 * Start runs.
 */
#include "round/feedback/signs/track_lollipop.h"

#include <algorithm>

#include "core/utils/game_object_utils.h"
#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "round/assembly/round_context.h"
#include "round/feedback/highlights/track_warning_light_manager.h"
#include "round/feedback/signs/track_lollipop_trigger.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackLollipop);

void TrackLollipop::Read(const engine::FieldReader& r) {
    r.Read("playBigOnFirstCarriage", playBigOnFirstCarriage);
    r.Read("playBigOnLastCarriage", playBigOnLastCarriage);
}

// The gate is looked up afresh from the track reference and the heading, not stored. The result is
// null before AssignTrack and after the track is gone, so callers have to check it.
TrackGate* TrackLollipop::gate() const {
    Track* t = track.Get();
    return t ? &t->GetEntranceGate(entranceHeading) : nullptr;
}

Destination TrackLollipop::destination() const {
    const TrackGate* g = gate();
    return g ? g->destination : Destination::Wildcard();
}

// Just stores the values. Start is what registers the sign at its gate, so calling this later
// changes what gate() returns without moving the gate's lollipop pointer.
void TrackLollipop::AssignTrack(Track* t, Heading heading, bool useAlternateBase) {
    track = t;
    entranceHeading = heading;
    usesAlternateBase = useAlternateBase;
}

engine::Animator* TrackLollipop::animator() const {
    return gameObject().GetComponent<engine::Animator>();
}

// Unlike the pulsing pair below, this has no check for an unchanged value: switching on a sign
// that is already on raises OnTurnedOn again. Start relies on the call going through to push the
// off state to the animator.
void TrackLollipop::SetOn(bool value) {
    isON_ = value;
    if (engine::Animator* a = animator()) a->SetBool(LOLLIPOP_ON, value);
    if (RoundContext* round = RoundContext::Of(*this)) {
        TrackSignEvents& signs = round->signs();
        (value ? signs.OnTurnedOn : signs.OnTurnedOff).Invoke(*this);
    }
}

void TrackLollipop::SetOnFast(bool value) {
    isOnFast_ = value;
    if (engine::Animator* a = animator()) a->SetBool(LOLLIPOP_ON_FAST, value);
}

void TrackLollipop::SetWarningDestination(int number) {
    warningDestination_ = number;
    if (engine::Animator* a = animator()) a->SetFloat(WARNING_DESTINATION, static_cast<float>(number));
}

void TrackLollipop::StartPulsing() {
    if (isPulsing_) return;
    isPulsing_ = true;
    if (engine::Animator* a = animator()) a->SetBool(LOLLIPOP_PULSE, true);
}

void TrackLollipop::StopPulsing() {
    if (!isPulsing_) return;
    isPulsing_ = false;
    if (engine::Animator* a = animator()) a->SetBool(LOLLIPOP_PULSE, false);
}

void TrackLollipop::ConnectedCorrectTrain() {
    if (engine::Animator* a = animator()) a->SetTrigger(LOLLIPOP_CONNECTION_SUCCESS);
}

// Carriage 0 is the first and -1 asks for the last. With both flags set either end plays big; with
// just playBigOnLastCarriage, carriage 0 is judged by the -1 test alone.
bool TrackLollipop::ShouldPlayBigOnCarriage(const Carriage& car) const {
    if (playBigOnFirstCarriage && car.IsCarriageNum(0)) return true;
    if (playBigOnLastCarriage) return car.IsCarriageNum(-1);
    return false;
}

const char* TrackLollipop::GetAnimationString(bool clockwise, bool playBig) {
    if (clockwise) return playBig ? LOLLIPOP_SUCCESS_CLOCKWISE_BIG : LOLLIPOP_SUCCESS_CLOCKWISE;
    return playBig ? LOLLIPOP_SUCCESS_ANTICLOCKWISE_BIG : LOLLIPOP_SUCCESS_ANTICLOCKWISE;
}

// A carriage can pass through both triggers, and this keeps it from spinning the sign twice. The
// id is stored after a success only, so a carriage refused at one trigger is tested again at the
// other. Just the latest id is kept: after carriages A and then B, A would count again.
void TrackLollipop::HandleTriggerEnter(engine::Collider& collider, bool clockwise) {
    if (collider.id() == previousColliderResponse_) return;
    CheckLollipopSuccess(collider, clockwise);
}

void TrackLollipop::CheckLollipopSuccess(engine::Collider& collider, bool clockwise) {
    Carriage* carriage = collider.gameObject().GetComponent<Carriage>();
    Train* train = carriage ? carriage->train() : nullptr;
    // A spin needs a live train that is on its target track; a collider without a carriage or a
    // carriage without a train ends here too.
    if (!train || !train->alive || !train->IsOnTargetTrack()) return;
    const TrackGate* exit = train->GetExitGate();
    // Both triggers can be touched by trains using other exits, so the train's own exit gate must
    // point back to this sign.
    if (!exit || exit->lollipop != this) return;
    const bool big = ShouldPlayBigOnCarriage(*carriage);
    if (engine::Animator* a = animator()) a->SetTrigger(GetAnimationString(clockwise, big));
    // Stored before the event and the carriage call, so a repeated hit by this collider is already
    // refused while they run.
    previousColliderResponse_ = collider.id();
    if (RoundContext* round = RoundContext::Of(*this))
        round->signs().OnLollipopSpinSuccess.Invoke(*this, *train, *carriage, big);
    carriage->HandleLollipopSpinSuccess();
}

bool TrackLollipop::IsMissing(const Train& train) const {
    return std::find(missingTrains_.begin(), missingTrains_.end(), train.id()) != missingTrains_.end();
}

// Beginning to exit and hitting the point of no return both lead here for the same train. The id
// list turns the second call into a no-op, so the animation and the event happen once per miss.
void TrackLollipop::StartMiss(Train& train) {
    if (IsMissing(train)) return;
    missingTrains_.push_back(train.id());
    if (engine::Animator* a = animator()) a->SetTrigger(LOLLIPOP_MISSED);
    if (RoundContext* round = RoundContext::Of(*this)) round->signs().OnLollipopSpinMiss.Invoke(*this, train);
}

void TrackLollipop::StopMiss(Train& train) {
    auto it = std::find(missingTrains_.begin(), missingTrains_.end(), train.id());
    if (it == missingTrains_.end()) return;
    missingTrains_.erase(it);
    // Several wrong trains may be missing at once. The trigger is cleared when the last of them is
    // gone, so one train finishing does not cancel a miss still waiting to play for another.
    if (missingTrains_.empty())
        if (engine::Animator* a = animator()) a->ResetTrigger(LOLLIPOP_MISSED);
}

bool TrackLollipop::IsMyWrongTrain(const Train& train) const {
    if (train.IsOnTargetTrack()) return false;
    const TrackGate* exit = train.GetExitGate();
    return exit && exit->lollipop == this;
}

// Heading and destination are tested when the request arrives, not after the delay.
void TrackLollipop::OnTriggerSingleLollipopPulse(float delay, const Destination& d, Heading heading) {
    const TrackGate* g = gate();
    if (heading != entranceHeading || !g || !g->MatchesDestination(d)) return;
    // The callback holds a Ref and resolves it when the delay ends, so a sign destroyed in the
    // meantime is passed over and no dangling pointer is used.
    engine::Ref<TrackLollipop> self(*this);
    GameObjectUtils::ExecuteAfterDelay(*this, delay, [self] {
        if (TrackLollipop* s = self.Get())
            if (engine::Animator* a = s->animator()) a->SetTrigger(LOLLIPOP_SINGLE_PULSE);
    });
}

// Looks for each trigger in the slot, then among the children by name, and creates it last.
// Triggers that the creator has already posed are thus reused where they stand, and this method
// sets no position itself.
void TrackLollipop::MakeTriggers() {
    // Two thin volumes beside the sign through which carriages pass.
    auto make = [this](engine::Ref<engine::Transform>& slot, const char* name, bool clockwise) {
        engine::Transform* t = slot.Get();
        if (!t) t = transform().Find(name);
        if (!t) t = &engine::GameObject::Create(name, &transform()).transform();
        slot = *t;
        // An existing collider keeps its own size and settings; the default box is for triggers
        // that have none.
        if (!t->gameObject().GetComponent<engine::Collider>()) {
            auto& box = t->gameObject().AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = engine::Vector3(3.0f, 36.0f, 36.0f);
        }
        auto* listener = t->gameObject().GetComponent<TrackLollipopTrigger>();
        if (!listener) listener = &t->gameObject().AddComponent<TrackLollipopTrigger>();
        listener->sign = *this;
        listener->clockwise = clockwise;
    };
    make(clockwiseTrigger, CLOCKWISE_TRIGGER, true);
    make(anticlockwiseTrigger, ANTICLOCKWISE_TRIGGER, false);
}

// The sign is switched off, given its triggers and tied to its gate before OnSignStarted is raised
// at the end, so listeners get a sign that is ready to use.
void TrackLollipop::Start() {
    SetOn(false);
    missingTrains_.clear();
    if (TrackWarningLightManager* lights = TrackWarningLightManager::instance()) {
        lights->AddWarningLollipop(*this);
    } else {
        engine::Log::Error(
            "TrackWarningLightManager does not have an active instance! Warning lollipops will not work! Add "
            "the script to the scene!");
    }
    MakeTriggers();
    // IsMyWrongTrain and CheckLollipopSuccess both compare against this pointer; without it no
    // train would match the sign.
    if (TrackGate* g = gate()) g->lollipop = this;
    // The callbacks capture this, so the subscriptions are kept in members and must not outlive
    // the sign; OnDestroy resets them.
    beganExit_ = TrainsRound::Of(*this).trains.OnTrainBeganExit.Subscribe([this](Train& t) {
        if (IsMyWrongTrain(t)) StartMiss(t);
    });
    pointOfNoReturn_ = TrainsRound::Of(*this).trains.OnHitPointOfNoReturn.Subscribe([this](Train& t) {
        if (IsMyWrongTrain(t)) StartMiss(t);
    });
    finishedExit_ = TrainsRound::Of(*this).trains.OnTrainFinishedExiting.Subscribe([this](Train& t) {
        if (IsMyWrongTrain(t)) StopMiss(t);
    });
    if (RoundContext* round = RoundContext::Of(*this)) round->signs().OnSignStarted.Invoke(*this);
}

void TrackLollipop::OnDestroy() {
    // The pointer is cleared only if it still names this sign, because another sign may have taken
    // over the gate since.
    if (TrackGate* g = gate(); g && g->lollipop == this) g->lollipop = nullptr;
    beganExit_.Reset();
    finishedExit_.Reset();
    pointOfNoReturn_.Reset();
}

}  // namespace sy

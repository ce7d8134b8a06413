/*
 * Runs a state machine whose states play clips, with crossfades between them chosen by parameter
 * values. Step drives it: it starts the default state if nothing plays, advances time and fires
 * clip events, finishes or picks a transition, then writes the pose. `current_` and `next_` index
 * the controller's states, and -1 means not started and no crossfade. Clip events, behaviours and
 * state events can call back into the animator or destroy it, so state is stored before they run
 * and checked again afterwards.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(Animator);

namespace {

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

}  // namespace

// Takes over the settings and the controller but none of the playback: the copy builds its own
// behaviours, starts with default parameters and has not entered a state. Subscribers of the state
// events stay with the source.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), updateMode(other.updateMode) {
    SetController(other.controller_);
}

Animator::~Animator() = default;

void Animator::Read(const FieldReader& r) {
    // Fields that are not authored keep the value they already have.
    speed = r.Get<float>("speed", speed);
    if (r.Has("updateMode")) {
        const std::string mode = r.Get<std::string>("updateMode");
        if (mode == "Normal") {
            updateMode = AnimatorUpdateMode::Normal;
        } else if (mode == "UnscaledTime") {
            updateMode = AnimatorUpdateMode::UnscaledTime;
        } else {
            r.Fail("updateMode", "expected \"Normal\" or \"UnscaledTime\", got \"" + mode + "\"");
        }
    }
    if (r.Has("controller")) {
        // A missing or broken controller is logged by Resources; the animator then does nothing.
        SetController(Resources::Load<AnimatorController>(r.Get<std::string>("controller")));
    }
}

// The order matters, as both helpers read the new `controller_`. A state that was playing is
// dropped without exit callbacks. Null is allowed and leaves the animator idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    MakeBehaviours();
    ResetToDefaults();
}

void Animator::MakeBehaviours() {
    behaviours_.clear();
    if (!controller_) return;
    for (const AnimatorControllerState& s : controller_->states) {
        // One list per state, even when it stays empty, because Notify indexes `behaviours_` by
        // state index.
        auto& list = behaviours_.emplace_back();
        for (const nlohmann::json& j : s.behaviours) {
            auto b = StateMachineBehaviourTypes::Create(j.value("type", std::string()));
            if (!b) continue;  // the controller checked the types when it was read
            try {
                b->Read(FieldReader(j, controller_->resourcePath, s.name));
            } catch (const AssetError& e) {
                // The behaviour is still added after a failed read, with whatever it had taken in
                // before the error.
                Log::Error(this, "{0}", e.what());
            }
            list.push_back(std::move(b));
        }
    }
}

// `values_` is rebuilt in the order of the controller's parameters, so one index serves both. No
// exit callbacks run. With `current_` at -1, the next Step enters the default state again.
void Animator::ResetToDefaults() {
    values_.clear();
    current_ = -1;
    next_ = -1;
    currentTime_ = nextTime_ = transitionElapsed_ = transitionDuration_ = 0.0f;
    currentFresh_ = nextFresh_ = true;
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters) {
        values_.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

// The gate for every typed getter and setter: a returned index is valid in both the controller's
// parameters and `values_`. On -1, setters do nothing and getters give false or zero.
int Animator::Parameter(int id, std::initializer_list<AnimatorControllerParameterType> types,
                        const char* what) const {
    if (!controller_) {
        // The object may not be attached yet, so its name is used only when there is one.
        Log::Warning(this, "Animator on '{0}' has no controller", gameObject_ ? gameObject().name : name);
        return -1;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        Log::Warning(this, "Animator '{0}': parameter {1} does not exist", controller_->resourcePath, id);
        return -1;
    }
    const AnimatorControllerParameter& p = controller_->parameters[static_cast<std::size_t>(index)];
    if (std::find(types.begin(), types.end(), p.type) == types.end()) {
        Log::Warning(this, "Animator '{0}': parameter '{1}' is a {2}, not a {3}", controller_->resourcePath,
                     p.name, TypeName(p.type), what);
        return -1;
    }
    return index;
}

void Animator::SetBool(int id, bool value) {
    const int i = Parameter(id, {AnimatorControllerParameterType::Bool}, "Bool");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(int id) const {
    // Triggers share the bool slot, so a pending trigger can be read here, whereas SetBool refuses
    // one.
    const int i = Parameter(
        id, {AnimatorControllerParameterType::Bool, AnimatorControllerParameterType::Trigger}, "Bool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::SetTrigger(int id) {
    const int i = Parameter(id, {AnimatorControllerParameterType::Trigger}, "Trigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(int id) {
    const int i = Parameter(id, {AnimatorControllerParameterType::Trigger}, "Trigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

void Animator::SetInteger(int id, int value) {
    const int i = Parameter(id, {AnimatorControllerParameterType::Int}, "Int");
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(int id) const {
    const int i = Parameter(id, {AnimatorControllerParameterType::Int}, "Int");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

void Animator::SetFloat(int id, float value) {
    const int i = Parameter(id, {AnimatorControllerParameterType::Float}, "Float");
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(int id) const {
    const int i = Parameter(id, {AnimatorControllerParameterType::Float}, "Float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

bool Animator::HasParameter(int id) const {
    // Asks the controller directly, so probing for a parameter logs no warning.
    return controller_ && controller_->FindParameter(id) >= 0;
}

const AnimatorControllerState& Animator::State(int index) const {
    return controller_->states[static_cast<std::size_t>(index)];
}

// A state without a clip, or with an empty one, counts as one second long. This keeps the
// divisions by length valid and makes its normalised time equal to its seconds.
float Animator::StateLength(int index) const {
    const auto& clip = State(index).clip;
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

AnimatorStateInfo Animator::Info(int index, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || index < 0) return info;
    const AnimatorControllerState& s = State(index);
    info.nameHash = s.nameHash;
    info.length = StateLength(index);
    // Not wrapped: 2.5 seconds in a 2 second clip gives 1.25, one whole loop and a quarter.
    info.normalizedTime = time / info.length;
    info.speed = s.speed;
    info.loop = s.clip && s.clip->looping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    // Before the first Step the default state is reported at time 0, although it has not been
    // entered.
    if (controller_ && current_ < 0) return Info(controller_->defaultState, 0.0f);
    return Info(current_, currentTime_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return Info(next_, nextTime_);
}

// All conditions must hold, and a transition with none passes at once. `c.parameter` is an index
// into the parameters, not a name hash.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isInt = controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                           AnimatorControllerParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float and rounded to the nearest integer before
                // comparing: 2 stays 2, and 2.5 becomes 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// `fromTime` and `toTime` bound the stretch just played, in seconds; the exit time is in lengths
// of the playing state. As these times are not wrapped, an exit time of 2.25 in a looping state is
// first reached in the third loop.
bool Animator::ExitTimePassed(const AnimatorStateTransition& t, float fromTime, float toTime) const {
    const float length = StateLength(current_);
    const float from = fromTime / length;
    const float to = toTime / length;
    if (to < t.exitTime) return false;
    const auto& clip = State(current_).clip;
    // So if the conditions only come true later, the transition can still be taken then.
    if (!(clip && clip->looping())) return true;  // a state that holds its end stays past its exit time
    // A looping state reaches its exit point once per loop: the transition may only start then.
    return std::floor(to - t.exitTime) > std::floor(from - t.exitTime) || from < t.exitTime;
}

// The first match in authored order wins. `fromTime` is the state's time before this step advanced
// it, which ExitTimePassed needs to see a crossing. The result points into the controller, so it
// is valid only while the controller lives.
const AnimatorStateTransition* Animator::PickTransition(float fromTime) const {
    auto passes = [&](const AnimatorStateTransition& t) {
        if (t.hasExitTime && !ExitTimePassed(t, fromTime, currentTime_)) return false;
        return ConditionsHold(t);
    };
    for (const AnimatorStateTransition& t : controller_->anyStateTransitions) {
        // Without this, an any-state transition whose conditions stay true would restart its
        // destination over and over.
        if (t.destination == current_ && !t.canTransitionToSelf) continue;
        if (passes(t)) return &t;
    }
    for (const AnimatorStateTransition& t : State(current_).transitions) {
        if (passes(t)) return &t;
    }
    return nullptr;
}

void Animator::Enter(int state, float time) {
    Notify(state, time, &StateMachineBehaviour::OnStateEnter, onStateEnter);
}

void Animator::Exit(int state, float time) {
    Notify(state, time, &StateMachineBehaviour::OnStateExit, onStateExit);
}

// The state's behaviours first, then the event; a behaviour that destroys the animator ends it there.
void Animator::Notify(int state, float time,
                      void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&),
                      Event<const AnimatorStateInfo&>& event) {
    // Taken once, so each listener sees the same snapshot even if an earlier one changes what
    // plays.
    const AnimatorStateInfo info = Info(state, time);
    Ref<Animator> self(this);
    const auto& list = behaviours_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        (list[i].get()->*callback)(*this, info);
        if (!self.IsAlive()) return;
    }
    event.Invoke(info);
}

// Starts a crossfade, or switches at once when the duration is zero. Triggers are cleared before
// Enter runs, so one set again by a callback stays pending for a later transition.
void Animator::StartTransition(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorControllerParameterType::Trigger) {
            values_[static_cast<std::size_t>(c.parameter)].b = false;
        }
    }
    // Copied out because `t` lies inside the controller, which an enter callback may replace.
    const int destination = t.destination;
    const float duration = t.duration;
    next_ = destination;
    nextTime_ = 0.0f;
    nextFresh_ = true;
    transitionElapsed_ = 0.0f;
    transitionDuration_ = duration;
    Ref<Animator> self(this);
    Enter(destination, 0.0f);
    // A changed `next_` means the callback called Play or reset the animator, and its choice
    // stands. With a positive duration the switch is left to Step.
    if (!self.IsAlive() || next_ != destination || duration > 0.0f) return;
    const int old = current_;
    const float oldTime = currentTime_;
    current_ = next_;
    currentTime_ = nextTime_;
    currentFresh_ = nextFresh_;
    next_ = -1;
    Exit(old, oldTime);
}

// Unlike a transition, this exits what was playing before it enters the new state. The new state
// is stored before the callbacks, so they already see it. The pose is written by the next Step.
void Animator::Play(int stateNameHash, float normalizedTime) {
    if (!controller_) {
        Log::Warning(this, "Animator on '{0}' has no controller", gameObject().name);
        return;
    }
    const int index = controller_->FindState(stateNameHash);
    if (index < 0) {
        Log::Warning(this, "Animator '{0}': state {1} could not be found", controller_->resourcePath,
                     stateNameHash);
        return;
    }
    const int old = current_;
    const float oldTime = currentTime_;
    const int oldNext = next_;
    const float oldNextTime = nextTime_;
    current_ = index;
    // A normalised 0.5 in a 2 second state starts at 1 second.
    currentTime_ = normalizedTime * StateLength(index);
    currentFresh_ = true;
    next_ = -1;
    Ref<Animator> self(this);
    if (old >= 0) Exit(old, oldTime);
    // The destination of a cut-off crossfade was already entered, so it gets its exit as well.
    if (self.IsAlive() && oldNext >= 0) Exit(oldNext, oldNextTime);
    if (self.IsAlive()) Enter(index, currentTime_);
}

// `time` and `fresh` refer to the animator's members and are updated before any event fires. A
// handler that calls Play sets both anew, and writing them afterwards would undo that.
void Animator::Advance(int state, float& time, float dt, bool& fresh) {
    const float from = time;
    time += dt * State(state).speed;
    const bool includeFrom = fresh;
    fresh = false;
    // Held by value, not by reference into the controller, since an event handler may replace the
    // controller while the clip is still firing.
    const auto clip = State(state).clip;
    if (!clip || clip->events.empty()) return;
    if (clip->looping()) {
        clip->FireEventsOverPlayTime(gameObject(), from, time, includeFrom);
    } else if (from <= clip->length) {
        clip->FireEvents(gameObject(), from, std::min(time, clip->length), includeFrom);
    }
}

// The playing state is written at full weight and the destination blended over it, so the order
// matters. At 0.1 seconds into a 0.4 second crossfade the destination weighs 0.25.
void Animator::SampleStates() {
    if (current_ >= 0) {
        if (const auto& clip = State(current_).clip) clip->Sample(gameObject(), clip->ClipTime(currentTime_));
    }
    if (next_ >= 0) {
        if (const auto& clip = State(next_).clip) {
            const float w =
                transitionDuration_ > 0.0f ? std::min(1.0f, transitionElapsed_ / transitionDuration_) : 1.0f;
            clip->Sample(gameObject(), clip->ClipTime(nextTime_), w);
        }
    }
}

void Animator::Step(float dt) {
    if (!controller_ || controller_->states.empty()) return;
    Ref<Animator> self(this);
    if (current_ < 0) {
        current_ = controller_->defaultState;
        currentTime_ = 0.0f;
        currentFresh_ = true;
        Enter(current_, 0.0f);
        // An enter callback may have destroyed or reset the animator.
        if (!self.IsAlive() || current_ < 0) return;
    }
    // This scaled time also drives the crossfade, so at `speed` 2 a 0.4 second crossfade takes 0.2
    // seconds. The speed of a state affects only its own clip time.
    dt *= speed;
    const float from = currentTime_;
    const int playing = current_;
    Advance(current_, currentTime_, dt, currentFresh_);
    if (!self.IsAlive() || current_ != playing) return;  // an event changed what plays
    if (next_ >= 0) {
        const int destination = next_;
        Advance(next_, nextTime_, dt, nextFresh_);
        // The event handler's change stands, and this step writes no pose.
        if (!self.IsAlive() || next_ != destination) return;
        transitionElapsed_ += dt;
        if (transitionElapsed_ >= transitionDuration_) {
            const int old = current_;
            const float oldTime = currentTime_;
            // The destination takes over with its time and pending events kept, so it plays on
            // without a jump. The switch comes before Exit so that callbacks see the new state.
            current_ = next_;
            currentTime_ = nextTime_;
            currentFresh_ = nextFresh_;
            next_ = -1;
            Exit(old, oldTime);
            if (!self.IsAlive()) return;
        }
    } else if (const AnimatorStateTransition* t = PickTransition(from)) {
        StartTransition(*t);
        if (!self.IsAlive()) return;
    }
    // A crossfade started just above has elapsed 0, so its destination is written with weight 0 in
    // this step.
    SampleStates();
}

void Animator::Update() {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// No exit callbacks run and the last written pose stays on the object.
void Animator::OnDisable() {
    ResetToDefaults();
}

}  // namespace engine

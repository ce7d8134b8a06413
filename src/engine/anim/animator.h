#pragma once
// Animator: runs an AnimatorController on its object. Parameters are addressed by name hash
// (Animator::StringToHash, the engine's NameHash) or by name; states play their clips over the object's
// keyed properties, and transitions follow the parameters.
//
// Authored: {"type": "Animator", "controller": "anim/sign.controller", "speed": 1,
//            "updateMode": "Normal" | "UnscaledTime"}
//
// Each update: the playing state (and the destination of a running crossfade) advances by the frame time
// times `speed` (and the state's speed), its clip events fire, then at most one transition is taken:
// any-state transitions first, then the playing state's, in authored order. A transition's triggers are
// consumed when it is taken. The destination is entered when a transition starts and the source exited
// when it ends, so a zero-length transition enters the new state just before it exits the old one.
// Disabling the animator resets it: parameters go back to their defaults and it restarts in the default
// state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/name_hash.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0.0f;  // whole loops in the integer part
    float length = 0.0f;          // seconds of one loop
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const { return NameHash(name) == nameHash; }
};

class Animator : public Behaviour {
  public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    /// The name hash of parameters and states (32-bit FNV-1a, see name_hash.h).
    static int StringToHash(std::string_view name) { return NameHash(name); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void Read(const FieldReader& r);

    /// Replaces the controller; parameters take its defaults and play restarts in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(NameHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(NameHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(NameHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(NameHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(NameHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(NameHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(NameHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(NameHash(name)); }
    bool HasParameter(int id) const;

    /// Jumps to a state now (no crossfade), at a normalised time.
    void Play(int stateNameHash, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, float normalizedTime = 0.0f) {
        Play(NameHash(stateName), normalizedTime);
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    /// The destination of the running transition (a zero hash when there is none).
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return next_ >= 0; }

    /// Advances by `dt` seconds before `speed` (Update does this with the frame time of `updateMode`).
    void Step(float dt);

    /// Raised as states are entered and exited (after the states' own behaviours are told).
    Event<const AnimatorStateInfo&> onStateEnter;
    Event<const AnimatorStateInfo&> onStateExit;

    template <typename T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours_) {
            for (const auto& b : list) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& list : behaviours_) {
            for (const auto& b : list) {
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
            }
        }
        return out;
    }

    void Update() override;
    void OnDisable() override;

  private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void ResetToDefaults();
    void MakeBehaviours();
    /// The parameter index for `id` of one of `types`, or -1 (logged).
    int Parameter(int id, std::initializer_list<AnimatorControllerParameterType> types,
                  const char* what) const;
    const AnimatorControllerState& State(int index) const;
    float StateLength(int index) const;
    AnimatorStateInfo Info(int index, float time) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimePassed(const AnimatorStateTransition& t, float fromTime, float toTime) const;
    const AnimatorStateTransition* PickTransition(float fromTime) const;
    void StartTransition(const AnimatorStateTransition& t);
    void Enter(int state, float time);
    void Exit(int state, float time);
    void Notify(int state, float time,
                void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&),
                Event<const AnimatorStateInfo&>& event);
    void Advance(int state, float& time, float dt, bool& fresh);
    void SampleStates();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    int current_ = -1;                                                             // -1: not started
    float currentTime_ = 0.0f;
    bool currentFresh_ = true;
    int next_ = -1;
    float nextTime_ = 0.0f;
    bool nextFresh_ = true;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
};

}  // namespace engine

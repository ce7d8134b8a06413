#pragma once
// State machine behaviours: small objects an animator controller attaches to a state, told when the
// state is entered and exited. Each animator gets its own instances, made from the controller's list:
//
//   "states": [{"name": "Hide", "behaviours": [{"type": "DisableOnExit", ...fields}]}]
//   SY_REGISTER_STATE_MACHINE_BEHAVIOUR(DisableOnExit);   // in the type's .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/type_registry.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void Read(const FieldReader&) {}
    /// The state became the destination of a transition (or was started directly).
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// The state was left: at the end of the transition out of it.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

class StateMachineBehaviourTypes {
  public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    template <typename T>
    static bool Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
        return true;
    }
    static bool Exists(std::string_view name);
    /// A new instance of the named type, or nullptr when no such type is registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);

  private:
    static void Add(std::string name, Factory f);
};

}  // namespace engine

#define SY_REGISTER_STATE_MACHINE_BEHAVIOUR(Type)                                                    \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredStateBehaviour_, __COUNTER__) = \
        ::engine::StateMachineBehaviourTypes::Register<Type>(#Type)

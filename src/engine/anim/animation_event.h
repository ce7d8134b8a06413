#pragma once
// Animation events: a clip names a function at a time; when playback passes it, every component of the
// animated object whose type registered a receiver under that name is called. C++ has no reflection, so
// receivers are registered by hand:
//
//   SY_REGISTER_ANIMATION_EVENT(AnimationFireEvent, "FireAnimationEvent",
//                               [](AnimationFireEvent& c, const AnimationEvent&) { c.FireAnimationEvent();
//                               });
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationEventReceivers {
  public:
    using Handler = std::function<void(Component&, const AnimationEvent&)>;

    template <typename T, typename F>
    static bool Register(std::string functionName, F fn) {
        Add(std::move(functionName), std::type_index(typeid(T)),
            [fn](Component& c, const AnimationEvent& e) { fn(static_cast<T&>(c), e); });
        return true;
    }

    /// Calls the event's function on every component of `target` that receives it; returns how many did.
    /// No receiver at all is logged as a warning, as the authored clip then names a missing function.
    static int Send(GameObject& target, const AnimationEvent& e);

  private:
    static void Add(std::string functionName, std::type_index type, Handler h);
};

}  // namespace engine

#define SY_REGISTER_ANIMATION_EVENT(Type, Name, Fn)                                              \
    [[maybe_unused]] static const bool SY_ANIM_CONCAT(kRegisteredAnimationEvent_, __COUNTER__) = \
        ::engine::AnimationEventReceivers::Register<Type>(Name, Fn)
#define SY_ANIM_CONCAT_(a, b) a##b
#define SY_ANIM_CONCAT(a, b) SY_ANIM_CONCAT_(a, b)

#pragma once
// Animated properties: what a clip track may key. Transform properties are built in
// ("localPosition.x", "localScale.y", "localEulerAngles.z"); component fields are registered by hand as
// "<Type>.<field>" with a setter taking the sampled float (a field registered again for the same type
// replaces its setter):
//
//   SY_REGISTER_ANIMATED_PROPERTY(AnimationSetBoolean, "booleanValue",
//                                 [](AnimationSetBoolean& c, float v) { c.booleanValue = v > 0.5f; });
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

class AnimatedProperties {
  public:
    using Setter = std::function<void(Component&, float)>;
    using Getter = std::function<float(const Component&)>;

    template <typename T, typename S>
    static bool Register(std::string typeName, std::string field, S setter) {
        Add(
            typeName + "." + field, std::type_index(typeid(T)),
            [setter](Component& c, float v) { setter(static_cast<T&>(c), v); }, nullptr);
        return true;
    }
    /// With a getter too, so a crossfade can blend from the current value.
    template <typename T, typename S, typename G>
    static bool Register(std::string typeName, std::string field, S setter, G getter) {
        Add(
            typeName + "." + field, std::type_index(typeid(T)),
            [setter](Component& c, float v) { setter(static_cast<T&>(c), v); },
            [getter](const Component& c) { return getter(static_cast<const T&>(c)); });
        return true;
    }

    /// True when `property` is a transform property or a registered component field.
    static bool IsKnown(std::string_view property);
    /// Sets `property` on `target` to `value` blended in by `weight` (1: the value itself).
    /// Returns false when the object has nothing that takes the property.
    static bool Apply(GameObject& target, std::string_view property, float value, float weight = 1.0f);

  private:
    static void Add(std::string key, std::type_index type, Setter s, Getter g);
};

}  // namespace engine

#define SY_REGISTER_ANIMATED_PROPERTY(Type, Field, ...)                                                \
    [[maybe_unused]] static const bool SY_ANIMPROP_CONCAT(kRegisteredAnimatedProperty_, __COUNTER__) = \
        ::engine::AnimatedProperties::Register<Type>(#Type, Field, __VA_ARGS__)
#define SY_ANIMPROP_CONCAT_(a, b) a##b
#define SY_ANIMPROP_CONCAT(a, b) SY_ANIMPROP_CONCAT_(a, b)

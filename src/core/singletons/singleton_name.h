#pragma once
// The name of a singleton type: it names the resource that holds the singleton's template or data asset,
// and the scene object made for it. Each singleton type states it as
//   static constexpr const char* kResourceName = "EventDressing.Decorator";
// (namespace, a point and the class name for a class in a namespace; else the class name alone).
#include <string>

namespace sy {

template <typename T>
concept NamedSingletonType = requires {
    { T::kResourceName } -> std::convertible_to<const char*>;
};

template <typename T>
std::string SingletonName() {
    static_assert(NamedSingletonType<T>, "a singleton type needs static constexpr const char* kResourceName");
    return std::string(T::kResourceName);
}

}  // namespace sy

#pragma once
// The long-lived singletons that the persistent-objects resource initialises at boot, by name.
//
// Each subsystem registers how its singleton is initialised; the order (and which of them run) is authored
// data, the resource's "coreSingletons" list, so a subsystem joins the boot by adding its name there:
//   SY_REGISTER_CORE_SINGLETON("PlayerProgression", [] { PlayerProgression::Init(); });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sy {

class BootCoreSingletons {
  public:
    using Initialiser = std::function<void()>;

    /// Registers the initialiser of a singleton; a second one under the same name is logged and ignored.
    static bool Register(std::string name, Initialiser initialise);
    static bool IsRegistered(std::string_view name);
    /// Runs the initialisers of `names` in that order. A name nobody registered is logged and skipped.
    static void InitialiseInOrder(const std::vector<std::string>& names);
};

}  // namespace sy

#define SY_REGISTER_CORE_SINGLETON_CONCAT_(a, b) a##b
#define SY_REGISTER_CORE_SINGLETON_CONCAT(a, b) SY_REGISTER_CORE_SINGLETON_CONCAT_(a, b)
#define SY_REGISTER_CORE_SINGLETON(name, fn)                              \
    [[maybe_unused]] static const bool SY_REGISTER_CORE_SINGLETON_CONCAT( \
        kRegisteredCoreSingleton_, __COUNTER__) = ::sy::BootCoreSingletons::Register(name, fn)

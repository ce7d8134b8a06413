#pragma once
// PoolManager: finds the running world's object pools by name ("GamePool", "Particles", "TrackIndicators").
#include <string_view>

namespace engine {

class Pool;

class PoolManager {
  public:
    /// The pool named `name` (inactive ones too), or nullptr with a logged error when there is none.
    static Pool* Find(std::string_view name);
    /// The pool named `name`, or nullptr, quietly: for code that makes the pool when it is missing.
    static Pool* TryFind(std::string_view name);
};

}  // namespace engine

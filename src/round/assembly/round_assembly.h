#pragma once
// RoundAssembly: puts a round together in the current scene for the static launch configuration. The
// round's own objects come first (the state stack, the timer, the round states and the level controller);
// then every registered part adds what its subsystem brings to a round (statistics, input, crash
// aftermath, drawing …). A part registers itself from its own file, so the subsystems above the round can
// join without the round knowing them. The headless runner and the Game scene build their rounds here.
#include <functional>

#include <string>
#include <vector>
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace sy {

class RoundAssembly {
  public:
    /// Adds to the round whose root object it is given.
    using Part = std::function<void(engine::GameObject& round)>;

    /// Order in which kinds of part join: lower first, then in registration order.
    enum Order : int {
        ROUND_SERVICES = 100,  // statistics, scoring, cargo: before anything that reports to them
        ROUND_INPUT = 200,
        ROUND_AFTERMATH = 300,  // crash feedback and the like
        ROUND_VIEW = 400,       // drawing, camera
    };

    /// Registers a part; the returned value lets a static initialiser register it.
    static bool RegisterPart(std::string name, int order, Part part);

    /// Builds the round in the current scene and returns its root ("Round"). The level controller sits on
    /// its own object ("LevelController") and reads the static launch configuration when it starts.
    static engine::GameObject& Build();

    /// The names of the registered parts, in the order they join.
    static std::vector<std::string> PartNames();

    /// The scene's T (inactive ones too), else a new one on `round`: a Game scene may bring its own.
    template <typename T>
    static T& EnsureInScene(engine::GameObject& round) {
        if (T* existing = engine::FindObjectOfType<T>(true)) return *existing;
        return round.AddComponent<T>();
    }
};

}  // namespace sy

#pragma once
// RoundAssembly: puts a round together in the current scene for the static launch configuration. The
// round's own objects come first (the state stack, the timer, the round states and the level controller);
// then every part adds what its subsystem brings to a round (statistics, input, crash aftermath,
// drawing …). The round's own parts are listed in round_parts.h; the subsystems above the round register
// theirs, so they join without the round knowing them. The headless runner and the Game scene build their
// rounds here.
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

    /// The order in which the parts join, lowest first. Every part has its own place here, so the order never
    /// depends on link or initialisation order; a new part takes a free number where it belongs.
    enum Order : int {
        // The device's effects quality, which whatever the round makes may ask from the start.
        ROUND_EFFECTS_QUALITY = 60,
        // What outlives the rounds and hears each round's level and states from the moment it is built, ahead
        // of anything the round makes: the music, the rate-the-app prompt, the automated player's summary.
        ROUND_MUSIC = 70,
        ROUND_RATE_THE_APP = 72,
        ROUND_AUTOPLAY_SUMMARY = 74,
        // What outlives the rounds and listens to each round's trains ahead of the round's own services.
        ROUND_OBJECTIVES = 80,
        // The tutorials, which the level controller, the spawner and the round's states ask from the start.
        ROUND_TUTORIALS = 90,
        // The world map's cities, which some levels' day length follows.
        ROUND_WORLD_MAP = 95,
        // Services the rest report to: countdown, statistics, scoring, cargo, the trains' round links.
        ROUND_COUNTDOWN = 100,
        // The player's currency store, which the round pays its earnings into.
        ROUND_CURRENCY_STORE = 105,
        // The run's purchases (the advert service they pay with), which the round's screens hand their
        // offers.
        ROUND_PURCHASES = 107,
        // The reward items the round's tokens give, which sit above the round as well.
        ROUND_PICKUP_REWARDS = 106,
        ROUND_STATISTICS = 110,
        // What outlives the rounds and hears each round's results (its beginning, end or quitting), in the
        // order they have always heard them: analytics, the music, the objectives, then the platform's
        // sign-in, boards and event counters.
        ROUND_ANALYTICS = 111,
        ROUND_MUSIC_RESULTS = 112,
        ROUND_OBJECTIVES_RESULTS = 113,
        ROUND_SOCIAL = 114,
        ROUND_TRAIN_LINKS = 120,
        // Stars, boosts and pickups, which feed the score and the statistics.
        ROUND_EXTRAS = 130,
        // Touches, the connection graph they lay connections on, the fallback camera, recording.
        ROUND_INPUT = 200,
        // Crash feedback and the like.
        ROUND_CRASHES = 300,
        // What a player reads off the round: impatience, warning lights, exit signs, touch feedback.
        ROUND_FEEDBACK = 310,
        // What follows the score screen, then drawing.
        NEXT_ROUND_AFTER_SCORE = 400,
        ROUND_VIEW = 410,
    };

    /// Registers a part of a subsystem above the round (the game's assembly installs them at start-up); the
    /// same part registered again stays once. Two parts at the same place are a programming error: it
    /// throws std::logic_error naming both.
    static bool RegisterPart(std::string name, int order, Part part);

    /// Builds the round in the current scene and returns its root ("Round"). The root carries the round's
    /// context (RoundContext::On), made first and filled as the parts add the services. The level
    /// controller sits on its own object ("LevelController") and reads the static launch configuration when
    /// it starts.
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

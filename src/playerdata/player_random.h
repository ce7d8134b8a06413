#pragma once
// PlayerRandom: the game's random source. A keyed generator keeps no state of its own: before each draw
// it is rebuilt from the seed saved under its key, and after it the next seed is drawn from it and saved,
// so a save restored on another device continues the same draws.
#include <cstdint>
#include <optional>
#include <string>

#include "core/seeded_random.h"

namespace sy {

class PlayerRandom : public RandomGenerator {
  public:
    PlayerRandom();
    explicit PlayerRandom(std::string key);
    void SetKey(std::string key) { seedKey_ = std::move(key); }

    /// From 0 to max − 1.
    int Next(int maxExclusive) override;
    double NextDouble() override;
    float NextFloat(float min, float max) { return static_cast<float>(NextDouble() * (max - min) + min); }

    static PlayerRandom& GenericGenerator();
    static PlayerRandom& GachaBagGenerator();
    static PlayerRandom& GachaTileGenerator();

  private:
    template <typename F>
    auto Draw(F&& draw);

    std::optional<std::string> seedKey_;
    SeededRandom generator_;
};

}  // namespace sy

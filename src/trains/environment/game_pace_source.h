#pragma once
// The round's paced frame time as train code sees it. The round's pace (the product of its named
// multipliers, 0 while time is stopped) registers itself as the current source while a round runs.
namespace sy {

class IGamePace {
  public:
    virtual ~IGamePace() = default;
    /// This frame's time scaled by the round's pace; 0 while the round's time is stopped.
    virtual float deltaTime() const = 0;

    /// The registered source, or null outside a round.
    static IGamePace* Current();
    /// Registers `source` (null to clear).
    static void SetCurrent(IGamePace* source);
    /// The registered source's paced frame time; 0 when none is registered (nothing moves).
    static float DeltaTime();
};

}  // namespace sy

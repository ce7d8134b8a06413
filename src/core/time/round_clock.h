#pragma once
// RoundClock: the round's clock (the round timer's level time), as the core utilities see it. The round
// timer implements it and registers itself while it exists.
namespace sy {

class RoundClock {
  public:
    virtual ~RoundClock() = default;

    /// Seconds of round time so far; stands still while the round is paused.
    virtual float levelTime() const = 0;

    /// The registered clock, or null outside a round.
    static RoundClock* Current();
    /// Registers `clock` (null to clear); a clock clears itself when it goes away.
    static void SetCurrent(RoundClock* clock);
    /// The registered clock's level time, 0 when none is registered.
    static float LevelTime();
};

}  // namespace sy

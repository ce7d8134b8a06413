#pragma once
// RoundTimeOfDay: whether it is night in the round. A sun sets itself on the round's context once it
// exists; until then, and without it, the level data's timeOfDay says ("Night" or "Day").

namespace sy {

class RoundContext;

class RoundTimeOfDay {
  public:
    virtual ~RoundTimeOfDay() = default;
    virtual bool isNightTime() const = 0;

    /// The sun of `round`, else the active level's setting; day without either.
    static bool IsNight(const RoundContext* round);
};

}  // namespace sy

#pragma once
// RoundTimeOfDay: whether it is night in the round. The presentation's sun registers itself here once it
// exists; until then, and without it, the level data's timeOfDay says ("Night" or "Day").
#include "round/assembly/round_link.h"

namespace sy {

class RoundTimeOfDay : public RoundLink<RoundTimeOfDay> {
  public:
    virtual bool isNightTime() const = 0;

    /// The registered sun, else the active level's setting; day without either.
    static bool IsNight();
};

}  // namespace sy

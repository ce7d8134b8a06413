#pragma once
// TimeImpact: when its named event happens the time scale follows a curve for a while (slow motion on a
// crash, and back). It scales the engine's time through the time-scale controller under a key of its own,
// or the round's pace, measuring the duration in the chosen time (real time by default, so the slow motion
// lasts its seconds however slow the game runs). An event during a running impact is ignored.
//
// Authored fields: "notifyOnEvent", "timeScale" (curve over 0..1), "affectTime" and "durationTime"
// (0 game pace, 1 scaled, 2 real time), "duration" (seconds), "timeScalePriority".
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/routine/routine.h"
#include "presentation/reactors/do_action_on_event.h"
#include "round/spawning/game_pace.h"

namespace sy {

class TimeScaleController;

class TimeImpact : public DoActionOnEvent {
  public:
    static constexpr const char* GLOBAL_TIME_KEY = "TimeImpact";
    /// How many impacts have been enabled in this process; each enabling takes the next number.
    static inline int timeScalerCount = 0;

    void Read(const engine::FieldReader& r);

    engine::AnimationCurve timeScale = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    GamePace::TimeScaleType affectTime = GamePace::TimeScaleType::ScaledTime;
    GamePace::TimeScaleType durationTime = GamePace::TimeScaleType::RealTime;
    float duration = 1.0f;
    int timeScalePriority = 1;
    std::string timeKey;
    bool running = false;

  protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnEvent() override;

  private:
    engine::Routine Run();
    TimeScaleController* Controller() const;
};

}  // namespace sy

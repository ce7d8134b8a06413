#pragma once
// StatePause: puts the round into Pause and out of it: the pause button, the resume button, the back key
// during the pause and the application going to the background. Entering and leaving the pause is announced
// on the round's state events.
#include "engine/object/component.h"

namespace sy {

class RoundContext;

class StatePause : public engine::Behaviour {
  public:
    static constexpr float BACK_KEY_RESUME_DELAY = 0.01f;

    /// While above 0 the application going to the background does not pause the round.
    static inline int allowPauseStack = 0;

    /// Pauses when Game is on top, no change is pending, no tutorial of `round` is queued and the round
    /// has not used up its crashes; otherwise nothing.
    static void PauseGame(const RoundContext* round);
    /// Resumes when Pause is on the stack, and the sound effects of `round`; otherwise nothing.
    static void ResumeGame(const RoundContext* round);
    static void AllowPausing() { --allowPauseStack; }
    static void DisallowPausing() { ++allowPauseStack; }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnEnter();
    void OnExit();
    void OnUpdate();
};

}  // namespace sy

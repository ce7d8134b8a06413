#pragma once
// CloudStatusCanvas: the player-facing line that tells how the cloud save stands, following the back
// end's state and the platform sign-in, fading out after states that need no attention. This is the
// screen's logic (state, text, opacity, animation trigger); `CloudStatusOverlay` draws it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"

namespace sy {

class BackEnd;

/// The platform's game-services sign-in as the status line sees it.
enum class SocialSignInState : std::int32_t { Missing = 0, LoggingIn = 1, LoggedIn = 2, Failed = 3 };

class CloudStatusCanvas {
  public:
    enum class State : std::int32_t {
        None = 0,
        Initialising = 1,
        LoggedIn = 2,
        LoggingIn = 3,
        CloudLoggingIn = 4,
        CloudSaving = 5,
        CloudLoading = 6,
        CloudMergePending = 7,
        Offline = 8,
        JustSaved = 9,
        JustLoaded = 10,
        SaveFailed = 11,  // the last upload failed: never shown as saved
    };
    enum class FadeType : std::int32_t { Persistent = 0, SlowFade = 1, QuickFade = 2, Hidden = 3 };

    /// The built-in lines' animation triggers: the busy states spin the icon, the others let it rest.
    static constexpr std::int32_t SPIN_TRIGGER = 1;
    static constexpr std::int32_t REST_TRIGGER = 2;

    struct StateInfo {
        std::string message;  // may hold {0} for the user's name
        FadeType fading = FadeType::Persistent;
        std::int32_t animTrigger = 0;  // 0: none
    };

    /// One StateInfo per state (in state order) and the four fade curves of the screen's template.
    CloudStatusCanvas(std::vector<StateInfo> states, std::vector<engine::AnimationCurve> fadeCurves);
    /// The built-in lines and curves, for a canvas without a template.
    static CloudStatusCanvas WithDefaults();

    /// The state to show now: the back end's when a player is logged in there, else the sign-in's.
    static State GetCurrentState(const BackEnd* backEnd, SocialSignInState signIn);
    void SetState(State state);
    /// SetState(GetCurrentState), then the fade: `dt` seconds more in the shown state.
    void Update(float dt, const BackEnd* backEnd, SocialSignInState signIn);

    const engine::AnimationCurve& GetCurve(FadeType type) const;
    float GetFadeCurve(FadeType type, float time) const { return GetCurve(type).Evaluate(time); }
    /// The signed-in user's name, or "Unknown".
    static std::string GetUserName();

    State lastState() const { return lastState_; }
    FadeType fadeState() const { return fadeState_; }
    const std::string& label() const { return label_; }
    float opacity() const { return opacity_; }
    float timeInState() const { return timeInState_; }
    /// Fired with a state's animation trigger when it is shown.
    std::function<void(std::int32_t trigger)> targetAnimator;

  private:
    std::vector<StateInfo> states_;
    std::vector<engine::AnimationCurve> fadeCurves_;
    State lastState_ = State::None;
    FadeType fadeState_ = FadeType::Persistent;
    std::string label_;
    float timeInState_ = 0.0f;
    float opacity_ = 1.0f;
};

}  // namespace sy

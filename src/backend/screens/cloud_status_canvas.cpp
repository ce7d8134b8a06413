/*
 * Decides which cloud status line is current, with its text and opacity. Update derives a state
 * from the back end and the sign-in, SetState takes it over only when it changes, and the time
 * since that change is put through the state's fade curve. The previous state matters too: it is
 * what turns a return to LoggedIn after a save or a load into a short notice.
 */
#include "backend/screens/cloud_status_canvas.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

#include "backend/back_end.h"
#include "engine/log/log.h"
#include "playerdata/device/device_info.h"

namespace sy {

CloudStatusCanvas::CloudStatusCanvas(std::vector<StateInfo> states,
                                     std::vector<engine::AnimationCurve> fadeCurves)
    : states_(std::move(states)), fadeCurves_(std::move(fadeCurves)) {
    // GetCurve subtracts 1 from the size, so this list must not be empty. The lone fallback curve,
    // falling from 1 to 0 over one second, then serves every fade type.
    if (fadeCurves_.empty()) fadeCurves_.push_back(engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f));
}

CloudStatusCanvas CloudStatusCanvas::WithDefaults() {
    using F = FadeType;
    // Messages are localisation keys: the overlay that draws the line looks them up and puts the user's
    // name in place of {0}.
    std::vector<StateInfo> states = {
        {"", F::Hidden},
        {"UI_CLOUD_STATUS_INITIALISING", F::Persistent, SPIN_TRIGGER},
        {"UI_CLOUD_STATUS_LOGGED_IN", F::SlowFade, REST_TRIGGER},
        {"UI_CLOUD_STATUS_LOGGING_IN", F::Persistent, SPIN_TRIGGER},
        {"UI_CLOUD_STATUS_CLOUD_LOGGING_IN", F::Persistent, SPIN_TRIGGER},
        {"UI_CLOUD_STATUS_SAVING", F::Persistent, SPIN_TRIGGER},
        {"UI_CLOUD_STATUS_LOADING", F::Persistent, SPIN_TRIGGER},
        {"UI_CLOUD_STATUS_MERGE_PENDING", F::Persistent, REST_TRIGGER},
        {"UI_CLOUD_STATUS_OFFLINE", F::SlowFade, REST_TRIGGER},
        {"UI_CLOUD_STATUS_JUST_SAVED", F::QuickFade, REST_TRIGGER},
        {"UI_CLOUD_STATUS_JUST_LOADED", F::QuickFade, REST_TRIGGER},
        {"UI_CLOUD_STATUS_SAVE_FAILED", F::Persistent, REST_TRIGGER},
    };
    // Indexed by FadeType, as the list above is by State, so the order of each must match its
    // enum. The slow fade runs from 3 to 5 seconds and the quick one from 1 to 2.
    std::vector<engine::AnimationCurve> curves = {
        engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
        engine::AnimationCurve::EaseInOut(3.0f, 1.0f, 5.0f, 0.0f),
        engine::AnimationCurve::EaseInOut(1.0f, 1.0f, 2.0f, 0.0f),
        engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f),
    };
    return CloudStatusCanvas(std::move(states), std::move(curves));
}

CloudStatusCanvas::State CloudStatusCanvas::GetCurrentState(const BackEnd* backEnd,
                                                            SocialSignInState signIn) {
    if (backEnd && backEnd->IsLoggedIn()) {
        switch (backEnd->GetState()) {
            case BackEnd::State::None:
                return State::Initialising;
            case BackEnd::State::LoggingIn:
                return State::CloudLoggingIn;
            case BackEnd::State::Saving:
                return State::CloudSaving;
            case BackEnd::State::Loading:
                return State::CloudLoading;
            case BackEnd::State::MergePending:
                return State::CloudMergePending;
            case BackEnd::State::SaveFailed:
                return State::SaveFailed;
            default:
                return State::LoggedIn;
        }
    }
    // Reached when no player is logged in at the back end; a completed platform sign-in is then
    // enough for LoggedIn.
    if (signIn == SocialSignInState::LoggedIn) return State::LoggedIn;
    if (signIn == SocialSignInState::LoggingIn) return State::LoggingIn;
    // Only a login on its way is "connecting"; with no back end, none configured or a login that ended
    // without a player, the game plays offline: it says so once (the line fades) and stays out of the way.
    if (backEnd && backEnd->PlayFabEnabled() && backEnd->IsLoginInProgress()) return State::Initialising;
    return State::Offline;
}

void CloudStatusCanvas::SetState(State state) {
    // GetCurrentState does not return JustSaved or JustLoaded; they arise here. CloudSaving
    // followed by LoggedIn gives JustSaved. On the next frame LoggedIn maps to JustSaved again,
    // equals lastState_ and returns early, so the fade runs on undisturbed. After SaveFailed,
    // LoggedIn stays LoggedIn.
    if (state == State::LoggedIn) {
        if (lastState_ == State::CloudSaving || lastState_ == State::JustSaved) {
            state = State::JustSaved;
        } else if (lastState_ == State::CloudLoading || lastState_ == State::JustLoaded) {
            state = State::JustLoaded;
        }
    }
    if (state == lastState_) return;
    lastState_ = state;
    if (states_.empty()) return;
    // A state beyond a shorter list takes its last entry: with 3 entries, SaveFailed (11) reads
    // index 2.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(state), states_.size() - 1);
    const StateInfo& info = states_[index];
    try {
        // The message is checked only at run time. One holding {1} asks for a second argument that
        // is not passed, throws, and is shown unformatted.
        label_ = fmt::format(fmt::runtime(info.message), GetUserName());
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Cloud status line \"{0}\" is not a valid message: {1}", info.message, e.what());
        label_ = info.message;
    }
    fadeState_ = info.fading;
    timeInState_ = 0.0f;
    if (targetAnimator && info.animTrigger != 0) targetAnimator(info.animTrigger);
}

void CloudStatusCanvas::Update(float dt, const BackEnd* backEnd, SocialSignInState signIn) {
    SetState(GetCurrentState(backEnd, signIn));
    // Added after SetState, which resets the time on a change, so a new state's first frame is
    // evaluated at dt and not at 0.
    timeInState_ += dt;
    opacity_ = GetFadeCurve(fadeState_, timeInState_);
}

const engine::AnimationCurve& CloudStatusCanvas::GetCurve(FadeType type) const {
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(type), fadeCurves_.size() - 1);
    return fadeCurves_[index];
}

std::string CloudStatusCanvas::GetUserName() {
    const std::string name = DeviceInfo::UserName();
    return name.empty() ? "Unknown" : name;
}

}  // namespace sy

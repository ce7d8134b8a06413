#pragma once
// Buttons that open the platform's game services:
// - OpenSocialButton: the achievements or the leaderboards view. It hides while the player can neither
//   sign in nor is signed in, and shows again on sign-in or when a map location gains the focus (then it
//   shows when signing in is possible, else exactly when signed in).
// - OpenSocialLeaderboardButton: one leaderboard, for a time scope.
// - OpenLocationLeaderboardButton: the leaderboard of the focused city's active level; hidden for
//   anything else, and hidden on a click once the location has lost the focus.
#include "engine/event/event.h"
#include "ui/buttons/simple_button_actions.h"
#include "ui/events/ui_map_signals.h"
#include "ui/events/ui_platform_hooks.h"

namespace engine {
class FieldReader;
}

namespace sy {

class OpenSocialButton : public ButtonAction {
  public:
    enum class SocialPage { Leaderboard = 0, Achievements = 1 };
    SocialPage openPage = SocialPage::Leaderboard;

    void Start() override;
    void OnDestroy() override;
    void OnClick() override;
    void Read(const engine::FieldReader& r);
    /// Shows the button when signing in is possible, else exactly when signed in.
    void Recheck();

  private:
    engine::Subscription loggedIn_, focused_;
};

class OpenSocialLeaderboardButton : public ButtonAction {
  public:
    static constexpr int INVALID = -1;
    int leaderboard = INVALID;
    SocialTimeScope timeScope = SocialTimeScope::AllTime;

    void OnClick() override;
    void Read(const engine::FieldReader& r);
};

class OpenLocationLeaderboardButton : public ButtonAction {
  public:
    SocialTimeScope timeScope = SocialTimeScope::AllTime;
    int leaderboard = -1;  // the focused city's, while it has the focus

    void Start() override;
    void OnDestroy() override;
    void OnClick() override;
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription focused_, unfocused_;
};

}  // namespace sy

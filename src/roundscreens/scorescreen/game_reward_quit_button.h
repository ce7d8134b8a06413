#pragma once
// GameRewardQuitButton: the score screen's quit button turns into a claim button while reward containers
// wait in the XP bar (they open on the map): its text says so, in every state but the round playing or
// paused. It handles no click itself; the button still quits to the map.
#include <functional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class GameStateManager;
class LocalisedUIText;

class GameRewardQuitButton : public engine::Behaviour {
  public:
    std::string quitString = "UI_Round_Quit";
    std::string claimRewardString = "UI_Score_ClaimRewards";
    engine::Ref<LocalisedUIText> quitButtonText;
    /// The claim look may also show while the round is paused or playing.
    bool doContainerFlashOnPause = false;
    /// The XP bar's answer (the score screen hands it in): containers wait to be opened.
    std::function<bool()> containersWaiting;
    engine::Ref<GameStateManager> states;

    bool CanShowInCurrentState() const;
    bool showingClaim() const { return showingClaim_; }
    void ShowClaimButton();
    void ShowNormalButton();

  protected:
    void OnEnable() override;
    /// Follows the XP bar: a container joining its queue brings the claim look.
    void Update() override;

  private:
    bool WantsClaim() const;

    bool showingClaim_ = false;
    bool shown_ = false;
};

}  // namespace sy

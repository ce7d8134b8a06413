#pragma once
// LoadingScreenInterstitial: the loading screen's one interstitial advert. The loading screen asks it once
// its minimum time is up; it shows an advert through the advert wrapper when the player's tutorial progress
// allows adverts, the automated player is not running, the wrapper's gap since the last interstitial of
// this process has passed and an advert is available, and holds the loading while the advert shows. The
// wrapper's finish ends the wait, whatever its result; an advert whose finish never comes is ended by a
// touch once the game has been paused and resumed.
//
// Fields (Loading scene, on the loading display's object): "showInterstitialsFlags" (a tutorial flag
// condition: {"flagOperatorPairs": [...], "invertCondition": bool}).
#include "core/boot/loading_bar_display.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "playerdata/records/tutorial_flag_condition.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AdsHelper;

class LoadingScreenInterstitial : public engine::Behaviour, public ILoadingInterstitial {
  public:
    /// Game seconds after a resume before a touch may end an advert that never reported its finish.
    static constexpr float RESUME_GRACE_SECONDS = 1.0f;

    TutorialFlagCondition showInterstitialsFlags;
    bool showingAd = false;
    bool hasAddedEvents = false;
    bool hasShownAd = false;
    bool dieOnTouch = false;

    void Read(const engine::FieldReader& r);

    bool CheckToShowInterstitial(int placement) override;
    bool IsShowingInterstitial() const override { return showingAd; }
    bool ReadyToShowAd(int placement) const;
    bool IsTimeToShowNextAd() const;
    void DieOnTouch() { dieOnTouch = true; }

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { finished_ = engine::Subscription(); }

  private:
    engine::Routine DieOnTouchAfterResume();

    engine::Subscription finished_;
};

}  // namespace sy

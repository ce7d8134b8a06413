#pragma once
// TrainCosmeticsScreen: the cosmetics window of the world map: one page per train skin in a paged view.
// When the window shows it plays its sound, refreshes the pages, has their selection buttons made one page
// after another, and opens on the first page of the skins it was asked to show (the open button's unseen
// skins), else on the selected skin's page. Each swipe plays the swipe sound. Given pictures of the skins'
// trains, every page shows its skin's, and the pictures are drawn while the window shows.
#include <cstdint>
#include <vector>

#include "economy/screens/cosmetics/train_cosmetic_pictures.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Transform;
}
namespace sy {
class CustomTabView;
class UIWindowCanvas;
}  // namespace sy

namespace sy::economy {

class TrainCosmeticsPanel;

class TrainCosmeticsScreen : public engine::Behaviour {
  public:
    std::vector<engine::Ref<TrainCosmeticsPanel>> cosmeticPanels;
    engine::Ref<engine::Transform> parentPanel;
    engine::Ref<UIWindowCanvas> window;
    engine::Ref<CustomTabView> tabView;
    /// Skins (a TrainCosmeticSkinMask) the next opening scrolls to; 0: the selected skin's page.
    std::int32_t scrollToShowPanelNextOpen = 0;
    float packLoadInterval = 0.28f;

    engine::Event<> OnTrainCosmeticsScreenShown;

    /// Pictures of the skins' trains for the pages (drawn while the window shows).
    void SetTrainPictures(TrainCosmeticPictures pictures);
    void RefreshPanels();
    void LoadPacks();
    int GetIndexToShowForCosmeticScreen() const;

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void HandleWillShow();
    void HandleWillHide();
    engine::Routine LoadStaggered();

    engine::SubscriptionSet subscriptions_;
    engine::RoutineHandle loader_;
    TrainCosmeticPictures pictures_;
};

}  // namespace sy::economy

/*
 * Runs the cosmetics window from its canvas's show and hide events. Showing refreshes the panels
 * before the view snaps, because the snap may choose its page by the priorities that refresh sets.
 * The buttons are made by a routine over later frames, so the window can open on a page still
 * showing its placeholder. Both picture hooks are tested before use, as either may be unset.
 */
#include "economy/screens/cosmetics/train_cosmetics_screen.h"

#include <utility>

#include "economy/screens/cosmetics/train_cosmetics_panel.h"
#include "engine/audio/audio_manager.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy::economy {

namespace {

constexpr const char* COSMETICS_OPEN_SOUND = "UI_Cosmetic_Open";
constexpr const char* COSMETICS_SWIPE_SOUND = "UI_Cosmetic_Swipe";

void PlayCosmeticSound(const char* group) {
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(group);
}

}  // namespace

void TrainCosmeticsScreen::Start() {
    if (UIWindowCanvas* w = window.Get()) {
        subscriptions_ += w->OnWindowWillShowChildren.Subscribe([this] { HandleWillShow(); });
        subscriptions_ += w->OnWindowWillHideChildren.Subscribe([this] { HandleWillHide(); });
    }
    if (CustomTabView* view = tabView.Get())
        subscriptions_ += view->OnBeginSnap.Subscribe([] { PlayCosmeticSound(COSMETICS_SWIPE_SOUND); });
}

// Without a pictureOf hook each panel is given null, which brings back its plain drawing.
void TrainCosmeticsScreen::SetTrainPictures(TrainCosmeticPictures pictures) {
    pictures_ = std::move(pictures);
    for (engine::Ref<TrainCosmeticsPanel>& p : cosmeticPanels)
        if (TrainCosmeticsPanel* panel = p.Get())
            panel->ShowTrainPicture(pictures_.pictureOf ? pictures_.pictureOf(panel->itemData.cosmeticSkin)
                                                        : nullptr);
}

void TrainCosmeticsScreen::HandleWillShow() {
    if (pictures_.setShowing) pictures_.setShowing(true);
    OnTrainCosmeticsScreenShown.Invoke();
    PlayCosmeticSound(COSMETICS_OPEN_SOUND);
    RefreshPanels();
    LoadPacks();
    if (CustomTabView* view = tabView.Get()) view->SnapToItem(GetIndexToShowForCosmeticScreen());
}

void TrainCosmeticsScreen::HandleWillHide() {
    if (pictures_.setShowing) pictures_.setShowing(false);
    CustomTabView* view = tabView.Get();
    // Only a vertical view returns to its first page on hiding.
    if (view && view->scrollDirection == CustomTabView::ScrollDirection::VERTICAL) view->ScrollToPanel(0);
}

void TrainCosmeticsScreen::RefreshPanels() {
    for (engine::Ref<TrainCosmeticsPanel>& p : cosmeticPanels)
        if (TrainCosmeticsPanel* panel = p.Get()) panel->Refresh();
}

// The first match in panel order wins: if the mask holds the skins of panels 1 and 2, the answer
// is 1. The mask is read here, not cleared. With no match the view's highest priority decides, and
// without a view it is page 0.
int TrainCosmeticsScreen::GetIndexToShowForCosmeticScreen() const {
    if (scrollToShowPanelNextOpen != 0)
        for (std::size_t i = 0; i < cosmeticPanels.size(); ++i)
            if (const TrainCosmeticsPanel* panel = cosmeticPanels[i].Get();
                panel && CosmeticHelper::IsSet(scrollToShowPanelNextOpen, panel->itemData.cosmeticSkin))
                return static_cast<int>(i);
    const CustomTabView* view = tabView.Get();
    return view ? view->GetHighestPriorityPanelIndex() : 0;
}

void TrainCosmeticsScreen::LoadPacks() {
    // Reopening during a load would otherwise leave two routines running. Starting over is
    // harmless, as a panel already loaded or loading ignores the request.
    if (loader_.IsSet()) engine::StopRoutine(loader_);
    loader_ = engine::StartRoutine(*this, LoadStaggered());
}

engine::Routine TrainCosmeticsScreen::LoadStaggered() {
    for (std::size_t i = 0; i < cosmeticPanels.size(); ++i) {
        if (TrainCosmeticsPanel* panel = cosmeticPanels[i].Get()) panel->LoadPackAsync();
        // Spreads the work out: at 0.28 seconds, four panels are asked at 0, 0.28, 0.56 and 0.84.
        co_await engine::WaitSeconds{packLoadInterval};
    }
    // Forgets the finished routine, so the next LoadPacks has nothing to stop.
    loader_ = {};
}

}  // namespace sy::economy

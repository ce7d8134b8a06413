/*
 * Makes the page's selection button on demand, at once through LoadPack or a frame later through
 * LoadPackAsync, both ending in CreatePack. IsLoaded asks whether that button is alive, so
 * repeated requests make only one. The tab priority follows the active skin and is brought up to
 * date by Refresh.
 */
#include "economy/screens/cosmetics/train_cosmetics_panel.h"

#include <utility>

#include "economy/screens/cosmetics/train_cosmetic_selection_button.h"
#include "engine/object/world.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy::economy {

bool TrainCosmeticsPanel::IsSelected() const {
    return TrainCosmetics::Instance().ActiveCosmetic() == itemData.cosmeticSkin;
}

void TrainCosmeticsPanel::Awake() {
    tab_ = gameObject().GetComponent<CustomTabViewItem>();
    if (CustomTabViewItem* tab = tab_.Get()) {
        focused_ = tab->OnPanelBecameFocused.Subscribe([this] {
            if (onShow && !onShow()) return;
            TrainCosmetics::MarkCosmeticSeen(itemData.cosmeticSkin);
            DidViewCosmeticPanel.Invoke(itemData.cosmeticSkin);
        });
        if (IsSelected()) tab->priority = TabPriority::NORMAL;
    }
}

void TrainCosmeticsPanel::Start() {
    // A page loaded before Start needs no placeholder.
    if (!IsLoaded() && panelLoaderPrefab && !panelLoader_.Get())
        panelLoader_ = &panelLoaderPrefab(transform());
}

void TrainCosmeticsPanel::OnEnable() {
    if (TrainCosmeticSelectionButton* b = cosmeticButton_.Get()) b->Initialise(itemData);
}

void TrainCosmeticsPanel::Refresh() {
    if (CustomTabViewItem* tab = tab_.Get()) tab->priority = static_cast<TabPriority>(GetPriority());
    if (TrainCosmeticSelectionButton* b = cosmeticButton_.Get()) b->Refresh();
}

void TrainCosmeticsPanel::ShowTrainPicture(std::shared_ptr<engine::Texture> picture) {
    engine::ui::RawImage* image = trainPicture.Get();
    // Worked out before the move below, which leaves picture empty.
    const bool shown = image && picture;
    if (image) {
        image->SetTexture(std::move(picture));
        image->gameObject().SetActive(shown);
    }
    if (engine::GameObject* drawn = drawnTrain.Get()) drawn->SetActive(!shown);
}

void TrainCosmeticsPanel::LoadPack() {
    if (!IsLoaded()) CreatePack();
}

void TrainCosmeticsPanel::LoadPackAsync() {
    if (IsLoaded() || loading_) return;
    loading_ = true;
    engine::StartRoutine(*this, LoadNextFrame());
}

engine::Routine TrainCosmeticsPanel::LoadNextFrame() {
    // LoadPack may make the button during this frame; CreatePack checks again for that reason.
    co_await engine::NextFrame{};
    CreatePack();
}

void TrainCosmeticsPanel::CreatePack() {
    // Cleared before the early return, so a request that made nothing can be repeated.
    loading_ = false;
    if (IsLoaded() || !cosmeticButtonRef) return;
    TrainCosmeticSelectionButton& button = cosmeticButtonRef(transform());
    cosmeticButton_ = &button;
    button.Initialise(itemData);
    // The placeholder goes only once the button stands in its place.
    if (engine::GameObject* loader = panelLoader_.Get()) engine::Destroy(loader);
    panelLoader_.Reset();
}

}  // namespace sy::economy

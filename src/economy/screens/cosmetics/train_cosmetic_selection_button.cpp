/*
 * Draws the badge and button from the active skin in TrainCosmetics and keeps no selected flag of
 * its own. A click only sets the active skin; the redraw comes through OnCosmeticSwitched, which
 * lets the button losing the selection redraw as well. Refresh does nothing before Initialise has
 * given an item, so Start and OnEnable may come first.
 */
#include "economy/screens/cosmetics/train_cosmetic_selection_button.h"

#include "engine/audio/audio_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace sy::economy {

namespace {
constexpr const char* COSMETIC_SELECT_SOUND = "UI_Cosmetic_Select";
}  // namespace

void TrainCosmeticSelectionButton::Initialise(const TrainCosmeticData& item) {
    item_ = item;
    // The panel initialises its button again whenever it is enabled; the old subscription goes
    // first, leaving one listener.
    switched_.Reset();
    switched_ = TrainCosmetics::OnCosmeticSwitched.Subscribe([this](TrainCosmeticSkin) { Refresh(); });
    Refresh();
}

void TrainCosmeticSelectionButton::Start() {
    if (engine::ui::Button* b = selectButton.Get()) click_ = b->onClick.Subscribe([this] { OnSelected(); });
    // Without an item Refresh returns at once, so the badge is hidden here.
    if (engine::GameObject* g = selectedGroup.Get()) g->SetActive(false);
    Refresh();
}

void TrainCosmeticSelectionButton::Refresh() {
    if (!item_) return;
    if (engine::ui::Text* t = cosmeticName.Get()) t->SetText(Localisation::GetString(item_->localizedName));
    if (engine::ui::Text* t = subtitle.Get()) t->gameObject().SetActive(true);
    engine::ui::Text* text = selectText.Get();
    // Without a select text, the badge and button stay as they are.
    if (!text) return;
    const bool selected = TrainCosmetics::Instance().ActiveCosmetic() == item_->cosmeticSkin;
    if (engine::GameObject* g = selectedGroup.Get()) g->SetActive(selected);
    if (selected) {
        if (engine::ui::Text* t = selectedGroupText.Get()) t->SetText(localisedSelected.ToString());
    } else {
        text->SetText(localisedSelect.ToString());
    }
    if (engine::ui::Button* b = selectButton.Get()) {
        b->SetInteractable(!selected);
        b->gameObject().SetActive(!selected);
    }
}

void TrainCosmeticSelectionButton::OnSelected() {
    if (!item_) return;
    if (engine::AudioManager* audio = engine::AudioManager::Instance())
        audio->PlaySound(COSMETIC_SELECT_SOUND);
    TrainCosmetics::Instance().SetActiveCosmetic(item_->cosmeticSkin);
}

}  // namespace sy::economy

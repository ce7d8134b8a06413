#pragma once
// TrainCosmeticSelectionButton: the part of a cosmetics panel that names the skin and selects it: the
// selected skin shows a badge instead of its button; a click on another skin's button selects that skin.
#include <optional>

#include "economy/cosmetics/train_cosmetics.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace sy::economy {

class TrainCosmeticSelectionButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> cosmeticName;
    engine::Ref<engine::ui::Text> subtitle;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Text> selectText;
    engine::Ref<engine::GameObject> selectedGroup;
    engine::Ref<engine::ui::Text> selectedGroupText;
    LocalisedString localisedSelect{"UI_Cosmetics_Select"};
    LocalisedString localisedSelected{"UI_Cosmetics_Selected"};

    void Initialise(const TrainCosmeticData& item);
    void Refresh();
    void OnSelected();
    const std::optional<TrainCosmeticData>& item() const { return item_; }

  protected:
    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override {
        switched_.Reset();
        click_.Reset();
    }

  private:
    std::optional<TrainCosmeticData> item_;
    engine::Subscription switched_;
    engine::Subscription click_;
};

}  // namespace sy::economy

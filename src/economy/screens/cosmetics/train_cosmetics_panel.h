#pragma once
// TrainCosmeticsPanel: the page of one train skin in the cosmetics window. Its selection button is made
// only when the window first asks for it; until then a placeholder stands in. The page of the selected
// skin has the higher tab priority, so the window opens on it; a page the view comes to rest on is marked
// seen in the save.
#include <functional>
#include <memory>

#include "economy/cosmetics/train_cosmetics.h"
#include "economy/screens/cosmetics/train_cosmetic_selection_button.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine
namespace sy {
class CustomTabViewItem;
}

namespace sy::economy {

class TrainCosmeticsPanel : public engine::Behaviour {
  public:
    TrainCosmeticData itemData;
    /// Makes the selection button under the panel (its template).
    std::function<TrainCosmeticSelectionButton&(engine::Transform&)> cosmeticButtonRef;
    std::function<engine::GameObject&(engine::Transform&)> panelLoaderPrefab;
    /// Whether the window is on show: a page laid out behind a hidden window is not seen.
    std::function<bool()> onShow;
    /// The window's plain drawing of the skin's train, and the picture that replaces it once given.
    engine::Ref<engine::GameObject> drawnTrain;
    engine::Ref<engine::ui::RawImage> trainPicture;

    /// The view came to rest on this page.
    engine::Event<TrainCosmeticSkin> DidViewCosmeticPanel;

    bool IsSelected() const;
    bool IsLoaded() const { return cosmeticButton_.IsAlive(); }
    int GetPriority() const { return IsSelected() ? 1 : 0; }
    /// Shows `picture` of the skin's train instead of the plain drawing; none keeps the drawing.
    void ShowTrainPicture(std::shared_ptr<engine::Texture> picture);
    void Refresh();
    void LoadPack();
    void LoadPackAsync();
    TrainCosmeticSelectionButton* cosmeticButton() const { return cosmeticButton_.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { focused_.Reset(); }

  private:
    void CreatePack();
    engine::Routine LoadNextFrame();

    engine::Ref<CustomTabViewItem> tab_;
    engine::Ref<TrainCosmeticSelectionButton> cosmeticButton_;
    engine::Ref<engine::GameObject> panelLoader_;
    bool loading_ = false;
    engine::Subscription focused_;
};

}  // namespace sy::economy

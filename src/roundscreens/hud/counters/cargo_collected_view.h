#pragma once
// CargoCollectedView: the round's cargo count on the HUD (units of the round's cargo delivered, plus those
// lost in crashes that a salvage may still win back), with a box under it that opens while cargo is lost.
// At most one lives in a scene; the cargo count-up reaches it through Current().
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class CargoCollectedView : public engine::Behaviour {
  public:
    struct CargoToggleObject {
        Cargo cargo;
        engine::Ref<engine::GameObject> gameObject;
    };

    static constexpr float BOX_SECONDS = 1.0f;

    /// The scene's view, or null.
    static CargoCollectedView* Current() { return current_.Get(); }

    engine::Ref<engine::ui::Text> valueLabel;
    engine::Ref<engine::ui::Image> cargoIcon;
    std::optional<Cargo> watchingCargo;
    int animParamCollect = 0;
    /// Kept for the animator's set-up; the view never fires it.
    int animParamDrop = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Text> lostCargoLabel;
    /// A localisation key: {0} the cargo lost.
    std::string lostCargoFormat = "UI_Round_LostCargo";
    engine::Ref<engine::ui::RectTransform> lostCargoDisplay;
    float lostCargoHeightClosed = 0.0f;
    float lostCargoHeightOpen = 40.0f;
    engine::Ref<engine::GameObject> defaultCargo;
    std::vector<CargoToggleObject> enableForCargo;

    /// Opens the lost-cargo box when cargo is first lost, closes it when none is; never below 0.
    void UpdateLostCargoCount(int total);
    void ShowCargoModel(const Cargo& cargo);
    /// A salvaged unit reached the counter: one fewer lost, and the collect trigger.
    void HandleCargoArrived();
    int lostCargo() const { return lostCargo_; }
    bool lostCargoBoxOpen() const { return boxOpen_; }
    int collectTriggers() const { return collectTriggers_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<CargoCollectedView> current_;

    void PlayCollect();
    void WriteCount();
    void TweenBox(float height, bool hideWhenDone);

    engine::Subscription delivered_;
    engine::Subscription reset_;
    engine::Subscription salvaged_;
    engine::TweenHandle boxTween_;
    int lostCargo_ = 0;
    bool boxOpen_ = false;
    int collectTriggers_ = 0;
    /// Late updates left before the count is written (0: none pending).
    int writeIn_ = 0;
};

}  // namespace sy

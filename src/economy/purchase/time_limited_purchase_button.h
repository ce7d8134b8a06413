#pragma once
// TimeLimitedPurchaseButton: the buy button of an item sold again only after a wait (a daily gift). While
// the item waits it shows the time left and its waiting objects; once the wait is over it shows its
// available objects and becomes pressable, and it flashes when the item came back since the player last
// saw the button. A wait above ten hours counts as affordable, so the button stays out with its countdown
// rather than disappearing.
#include <string>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "economy/purchase/simple_purchase_button.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/duration.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy::economy {

class TimeLimitedPurchaseButton : public SimplePurchaseButton {
  public:
    static constexpr double ALWAYS_AFFORDABLE_WAIT_HOURS = 10.0;

    std::vector<engine::Ref<engine::GameObject>> showWhenAvailable;
    std::vector<engine::Ref<engine::GameObject>> showWhenNotAvailable;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::RectTransform> textTransform;
    float leftTextMarginWhenNotHidden = 0.0f;
    float textWidth = 0.0f;

    bool CanAfford() const override;
    bool IsAvailable() const override;
    void UpdateAvailability() override;
    /// "seen_" and the item's name: where the time the player last saw the button is kept.
    std::string itemSeenSaveKey() const;
    DateTime lastSeenTheButtonTime() const;

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnPurchaseResult(bool success) override;

  private:
    bool AvailableNow() const;

    bool hasUpdatedAvailability_ = false;
    Duration lastDisplayedTime_;
    bool shownCountdown_ = false;
};

}  // namespace sy::economy

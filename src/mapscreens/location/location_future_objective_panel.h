#pragma once
// LocationFutureObjectivePanel: in the location detail window, when the focused city has no objective
// open, how long until its next one arrives: the main distribution's next objective when that one is due
// in this city, or a crash objective of a custom series planned here. It counts down every frame while it
// shows and, when the time is up, hides and asks the objective system to open new objectives. Beside a
// main objective's countdown it offers the purchase that brings the objective now, while the player can
// pay for it and the device is online.
#include <functional>
#include <memory>

#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class MapTileLocation;

namespace economy {
class MultiPurchaseButton;
class TabbedShopItemData;
}  // namespace economy

namespace objectives {
class CityObjective;
class ObjectiveSystemManager;
}  // namespace objectives

class LocationFutureObjectivePanel : public engine::Behaviour {
  public:
    /// The objective system, given by the screen that builds the panel (empty: "not there").
    std::function<objectives::ObjectiveSystemManager*()> objectiveSystem;

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::ui::Text> standardObjectiveLabel;
    engine::Ref<engine::ui::Text> customObjectiveLabel;
    engine::Ref<engine::GameObject> objectiveRowPanel;
    engine::Ref<engine::GameObject> crashRowPanel;
    /// The purchases offered beside a main and a crash objective's countdown; either may be unset.
    engine::Ref<economy::MultiPurchaseButton> objectivePurchaseTab;
    engine::Ref<economy::MultiPurchaseButton> crashPurchaseTab;

    /// Builds the panel (a `size` box at `position` from the top of `parent`); with `objectiveItem` the main
    /// row offers it beside the countdown, with `crashItem` the crash row offers that one.
    static LocationFutureObjectivePanel& Create(
        engine::Transform& parent, engine::Vector2 position, engine::Vector2 size,
        std::function<objectives::ObjectiveSystemManager*()> system,
        std::shared_ptr<economy::TabbedShopItemData> objectiveItem = {},
        std::shared_ptr<economy::TabbedShopItemData> crashItem = {});

    void LoadDetails(const MapTileLocation* city);
    void Hide();
    bool IsShowing() const { return showing_; }
    bool IsShowingCustomObjective() const { return nextObjective_ && custom_; }
    const objectives::CityObjective* nextObjective() const { return nextObjective_.get(); }
    /// The time left until the next objective (zero or less: it is due).
    TimeSpan TimeRemainingTillNextObjective() const;

  protected:
    void Update() override;
    void OnDestroy() override { tabSubscriptions_.Clear(); }

  private:
    void UpdateDetails();
    void ShowRow(bool crash);
    /// A bought tab: the objective system opens what was bought, and the tab goes.
    void OnTabPurchased(engine::Ref<economy::MultiPurchaseButton> tab, bool bought);

    std::shared_ptr<objectives::CityObjective> nextObjective_;
    bool custom_ = false;
    DateTime customTime_;
    bool showing_ = false;
    bool crashRow_ = false;
    engine::SubscriptionSet tabSubscriptions_;
};

}  // namespace sy

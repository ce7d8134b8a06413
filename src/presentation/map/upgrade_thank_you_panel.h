#pragma once
// UpgradeThankYouPanel: a world-map window that thanks the player with a reward box standing in it,
// collected when the window is confirmed; it may page through tabs that must all be seen before it closes,
// and moves the map to a location while it opens. Showing it again before the box was collected keeps the
// box it has.
//
// Made from a template (a popup of the world map's queue), it lays out its own plate: a title, a message
// and an OK button, texts by localisation key. A PopulateCustomTabView beside it on the template fills the
// plate's paged view with the window's pages; OK then moves on a page until the last has been seen.
// Fields (template): "activeState" (the followed state's name), "titleKey", "messageKey", "buttonKey",
// "accentColor" ([r, g, b, a]), "locationToZoomToRef", "requireContainerCollectToClose",
// "dontCloseUntilViewedAllTabs", "rewardBox" (a reward box's resource path; none when absent).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"
#include "round/scoring/special_event.h"
#include "ui/windows/ui_state_window.h"

namespace sy {

class CityLocation;
class CustomTabView;
class MapContext;
class UIShowHideTween;
namespace economy {
class RewardBoxData;
}

class UpgradeThankYouPanel : public UIStateWindow {
  public:
    UpgradeThankYouPanel() = default;
    UpgradeThankYouPanel(const UpgradeThankYouPanel&) = delete;
    UpgradeThankYouPanel& operator=(const UpgradeThankYouPanel&) = delete;

    std::shared_ptr<const economy::RewardBoxData> rewardBox;
    engine::Ref<engine::GameObject> attachPoint;
    bool requireContainerCollectToClose = false;
    std::vector<engine::Ref<UIShowHideTween>> rowsToTweenIn;
    /// The location shown while the window opens (a city's name in the cities folder; empty for none).
    std::string locationToZoomToRef;
    engine::Ref<CustomTabView> customTabView;
    bool dontCloseUntilViewedAllTabs = true;
    SpecialEvent::Type customEventType = SpecialEvent::Type::None;
    std::string titleKey;
    std::string messageKey;
    std::string buttonKey = "UI_OK";
    engine::Color accentColor{0.96f, 0.70f, 0.20f, 1.0f};

    void Read(const engine::FieldReader& r);

    /// The box model made for this showing, until it is collected.
    engine::GameObject* cargoContainer() const { return cargoContainer_.Get(); }
    /// The location to show: the referenced one, loaded on first use.
    const CityLocation* locationToZoomTo();
    /// The map whose location view shows the location while the window opens (none: nothing is shown).
    void JoinMap(MapContext& map);

    /// Moves on a page while pages are left to see (see TryCloseOrGoNext); then collects the box and closes.
    bool ProcessOKButton() override;
    bool ProcessCancelButton() override;
    /// With tabs left to see, moves on to the next and refuses to close.
    bool TryCloseOrGoNext();
    void CreateReward(const economy::RewardBoxData& reward);

  protected:
    /// Lays out the plate when the template gave texts (a window made in code brings its own).
    void Awake() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override;

  private:
    void BuildLayout();

    engine::Ref<engine::GameObject> cargoContainer_;
    engine::Ref<MapContext> map_;
    std::optional<RewardBoxID> containerId_;
    std::shared_ptr<CityLocation> location_;
};

}  // namespace sy

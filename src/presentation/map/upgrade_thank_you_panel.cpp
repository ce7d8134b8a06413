/*
 * Runs the window from template to close: Read takes the fields, Awake builds the plate from them,
 * WindowWillShow puts the box in and moves the map, and the two buttons page or close. Read has to
 * come before Awake, since the layout depends on the texts and on whether there is a reward box.
 * CreateReward sets the box model and its id together, and the OK button clears them together.
 */
#include "presentation/map/upgrade_thank_you_panel.h"

#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/ui/graphics/canvas_model.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo/container_cargo_object.h"
#include "shipments/map/factory_map_services.h"
#include "tiles/map_context.h"
#include "trains/carriage/carriage.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(UpgradeThankYouPanel);

void UpgradeThankYouPanel::Read(const engine::FieldReader& r) {
    ReadWindowFields(r);
    r.Read("activeState", activeState.name);
    r.Read("titleKey", titleKey);
    r.Read("messageKey", messageKey);
    r.Read("buttonKey", buttonKey);
    r.Read("accentColor", accentColor);
    r.Read("locationToZoomToRef", locationToZoomToRef);
    r.Read("requireContainerCollectToClose", requireContainerCollectToClose);
    r.Read("dontCloseUntilViewedAllTabs", dontCloseUntilViewedAllTabs);
    const std::string boxPath = r.Get<std::string>("rewardBox", "");
    if (!boxPath.empty()) {
        // Asked before loading, so a path that does not exist and a load that fails both end as
        // null and share the one message below.
        rewardBox = engine::Resources::Exists(boxPath)
                        ? engine::Resources::Load<economy::RewardBoxData>(boxPath)
                        : nullptr;
        if (!rewardBox)
            engine::Log::Error("{0}: field 'rewardBox': no reward box at '{1}'; the window shows none",
                               r.file(), boxPath);
    }
}

void UpgradeThankYouPanel::Awake() {
    UIStateWindow::Awake();
    if (!titleKey.empty() || !messageKey.empty()) BuildLayout();
}

const CityLocation* UpgradeThankYouPanel::locationToZoomTo() {
    // An event's own location would come first; the objective system runs no event series, so it has none.
    if (!location_ && !locationToZoomToRef.empty()) location_ = CityLocation::LoadCity(locationToZoomToRef);
    return location_.get();
}

bool UpgradeThankYouPanel::ProcessOKButton() {
    // The window's only button turns its pages first: the box is taken, and the window closes, on the last.
    if (!TryCloseOrGoNext()) return false;
    if (engine::GameObject* box = cargoContainer_.Get(); box && containerId_) {
        if (economy::QueuedContainerDisplay* queue = MapContext::ContainerRowOf(*this))
            queue->QueueRewardBoxForCollection(*box, *containerId_);
        // Dropped together, so a second press cannot queue the same box again and the next showing
        // may build a new one.
        cargoContainer_.Reset();
        containerId_.reset();
    }
    return true;
}

bool UpgradeThankYouPanel::ProcessCancelButton() {
    if (!TryCloseOrGoNext()) return false;
    // With collection required and a box still standing, cancel refuses even on the last page,
    // which leaves OK to close the window.
    return !cargoContainer_.IsAlive() || !requireContainerCollectToClose;
}

bool UpgradeThankYouPanel::TryCloseOrGoNext() {
    CustomTabView* tabs = customTabView.Get();
    // With the active index at 0 and the last at 2, two presses move to 1 and 2 and return false,
    // and the third returns true.
    if (!dontCloseUntilViewedAllTabs || !tabs || tabs->activeViewIndex() >= tabs->LastViewIndex())
        return true;
    const int next = tabs->activeViewIndex() + 1;
    tabs->ScrollToPanel(next);
    tabs->setActiveViewIndex(next);  // the page the player is taken to
    return false;
}

void UpgradeThankYouPanel::CreateReward(const economy::RewardBoxData& reward) {
    // A box left from an earlier showing stays; a second model would take over cargoContainer_ and
    // leave the first one behind.
    if (cargoContainer_.IsAlive()) return;
    const CargoManager* cargo = CargoManager::instance();
    if (!cargo || !reward.CanGive()) return;
    const RewardBoxID id = reward.GetRewardID();
    ContainerCargoObject* container = cargo->CreateContainerForBoxID(id);
    if (!container) return;
    engine::GameObject& model = container->gameObject();
    engine::GameObject* attach = attachPoint.Get();
    if (attach) {
        const int layer = attach->layer;
        for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>(true))
            r->gameObject().layer = layer;
        model.transform().SetParent(&attach->transform(), false);
    }
    // The pose is reset after parenting, so the model sits exactly on the attach point and takes
    // its size from that point's scale, which BuildLayout sets to 20 for a window with a box.
    model.transform().localPosition = engine::Vector3(0.0f);
    model.transform().localRotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    model.transform().localScale = engine::Vector3(1.0f);
    for (engine::Collider* c : model.GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(false);
    container->SetParticlesEnabled(false);
    // Standing in the window, the model is drawn with the window's canvas, over its plate.
    if (!model.GetComponent<engine::ui::CanvasModel>()) model.AddComponent<engine::ui::CanvasModel>();
    cargoContainer_ = model;
    containerId_ = id;
}

void UpgradeThankYouPanel::JoinMap(MapContext& map) {
    map_ = map;
}

void UpgradeThankYouPanel::WindowWillShow() {
    if (rewardBox) CreateReward(*rewardBox);
    if (CustomTabView* tabs = customTabView.Get()) tabs->SnapToItem(0);
    // A missing city, registry or tile location only skips the move of the map; the rest of the
    // showing goes on.
    if (const CityLocation* city = locationToZoomTo())
        if (WorldMapLocations* registry = WorldMapLocations::instance())
            if (MapTileLocation* location = registry->GetTileLocationFromLocationData(city))
                FactoryMapServices(map_.Get()).GoToLocation(*location);
}

// Prepares the next showing while the window is out of sight: the rows are hidden again, and the
// pages go back to the first and are rebuilt.
void UpgradeThankYouPanel::WindowDidHide() {
    for (const auto& ref : rowsToTweenIn)
        if (UIShowHideTween* row = ref.Get()) row->ForceHide();
    if (CustomTabView* tabs = customTabView.Get()) {
        tabs->SnapToItem(0);
        tabs->Rebuild();
    }
}

}  // namespace sy

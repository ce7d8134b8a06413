/*
 * Decides when a queued popup may appear and makes its window on demand. ShouldShow passes three
 * gates in order: the map is free, the derived class's CanShow agrees, and a window exists or can
 * be made now. The window is kept in createdPanel, so repeated asks reuse it while it lives.
 * OnEnable handles a state that became active although those gates refuse it, by loading the
 * template at once.
 */
#include "mapscreens/states/popups/state_show_popup_base.h"

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "mapscreens/states/state_location_detail.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/windows/simple_state.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

engine::Transform* State_ShowPopupBase::FindUIRoot() {
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        if (t->gameObject().CompareTag(UI_ROOT_TAG)) return t;
    return nullptr;
}

void State_ShowPopupBase::ReadPopupFields(const engine::FieldReader& r) {
    std::string path;
    r.Read("updatePanelPrefab", path);
    // An absent or empty path leaves the reference as it was constructed.
    if (!path.empty()) updatePanelPrefab = GameObjectResourceReference(path);
    r.Read("doAsyncLoading", doAsyncLoading);
}

// The missing pieces do not count alike: no map camera means the map is not free, while an absent
// location detail, shop screen or XP bar is simply no obstacle. With a null map the level-up test
// at the end is skipped.
bool State_ShowPopupBase::IsSafeToShowPopup(const MapContext* map) {
    if (MapContext::IsMapTutorialQueuedOrRunningOn(map)) return false;
    if (MapContext::IsEditing(map)) return false;
    const WorldPanning* camera = WorldPanning::instance();
    if (!camera || camera->IsBlocked(WorldPanning::FACTORY)) return false;
    if (const State_LocationDetail* detail = State_LocationDetail::instance(); detail && detail->IsFocused())
        return false;
    if (const auto* shop = engine::FindObjectOfType<economy::TileShopScreen>();
        shop && shop->IsWaitingToReturnToShop())
        return false;
    if (const auto* bar = engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
        bar && bar->WillOrDoesHaveContainer())
        return false;
    if (economy::PurchasePrice::IsProcessingPurchases()) return false;
    return !(map && map->editSession.IsDoingLocationLevelUp());
}

// The order matters because CanShow may change state: State_UpdateThanks writes to the save in it.
// It must therefore run only when the map is free, and the window is made last so that a popup
// that is not due creates nothing.
bool State_ShowPopupBase::ShouldShow() {
    return IsSafeToShowPopup(MapContext::Of(*this)) && CanShow() && CheckForOrAttemptToCreatePrefab();
}

bool State_ShowPopupBase::CheckForOrAttemptToCreatePrefab() {
    // A true answer from the load check does not prove that a usable template came out of it, so
    // the resource is tested for null again below.
    if (!createdPanel.IsAlive() && CheckIfPanelPrefabIsLoaded()) {
        const std::shared_ptr<engine::Prefab>& prefab = updatePanelPrefab.resource();
        engine::Transform* root = FindUIRoot();
        if (!prefab) {
            engine::Log::Error(this,
                               "{0}: field 'updatePanelPrefab' names '{1}', which is no object template",
                               gameObject().name, updatePanelPrefab.resourceName);
        } else if (!root) {
            engine::Log::Error(this, "{0}: no object tagged '{1}' to put the window under", gameObject().name,
                               UI_ROOT_TAG);
        } else {
            createdPanel = &engine::Instantiate(*prefab, root);
            // JoinMap may have run before there was a window, so a new window is told about the
            // map here.
            JoinPanelToMap();
        }
    }
    return createdPanel.IsAlive();
}

void State_ShowPopupBase::JoinMap(MapContext& map) {
    map_ = map;
    JoinPanelToMap();
}

// Called from both sides, after the map is set and after the window is made. Whichever comes first
// finds the other missing and returns, and the second call makes the connection.
void State_ShowPopupBase::JoinPanelToMap() {
    MapContext* map = map_.Get();
    const engine::GameObject* panel = createdPanel.Get();
    if (!map || !panel) return;
    if (UpgradeThankYouPanel* thanks = panel->GetComponentInChildren<UpgradeThankYouPanel>(true))
        thanks->JoinMap(*map);
}

bool State_ShowPopupBase::CheckIfPanelPrefabIsLoaded() {
    if (createdPanel.IsAlive() || updatePanelPrefab.IsLoaded()) return true;
    if (doAsyncLoading) {
        // The queue can ask many times during one background load; this test keeps it from
        // starting another.
        if (!updatePanelPrefab.IsLoading()) updatePanelPrefab.LoadAsync();
        return updatePanelPrefab.IsLoaded();  // found in the cache at once, or asked again later
    }
    updatePanelPrefab.Load();
    // Reports that the load was attempted, not that it succeeded; CheckForOrAttemptToCreatePrefab
    // logs an error when no template resulted.
    return true;
}

void State_ShowPopupBase::OnEnable() {
    // Only a switched-on state counts: the runner's object is also enabled while the scene is built.
    const SimpleState* s = state();
    // ShouldShow is called for its effect as well: when it answers true the window already exists,
    // so nothing is left to do. When it answers false the state is on screen regardless, so the
    // window is made below without asking the gates again.
    if (!s || !s->active() || ShouldShow()) return;
    if (!updatePanelPrefab.IsLoaded()) {
        engine::Log::Warning(this, "{0} ForceLoadPanel for PUSH STATE", gameObject().name);
        // Loads at once even with doAsyncLoading set, since an active state cannot wait for a
        // later ask.
        updatePanelPrefab.Load();
    }
    CheckForOrAttemptToCreatePrefab();
}

void State_ShowPopupBase::WillShow() {
    if (!createdPanel.IsAlive())
        engine::Log::Error(this, "{0}.WillShow() BUT the window has not yet been loaded!", gameObject().name);
}

}  // namespace sy

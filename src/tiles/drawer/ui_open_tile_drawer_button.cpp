/*
 * Keeps the drawer button's badge, a tutorial flag and the first-tile tutorial in step with the
 * drawer's content. Events about tiles received, loaded, collected or added all lead to
 * UpdateDisplay, which recomputes everything from the drawer instead of tracking changes. Viewing
 * is recorded separately, by handing the badge the drawer's current hash both when the drawer
 * opens and when its state loses focus.
 */
#include "tiles/drawer/ui_open_tile_drawer_button.h"

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "playerdata/save/active_save.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "tiles/received/tile_collection_animator.h"
#include "ui/badges/notification_circle.h"
#include "ui/windows/simple_state.h"

namespace sy {

void UIOpenTileDrawerButton::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) subscriptions_ += b->onClick.Subscribe([this] { OnClicked(); });
    subscriptions_ +=
        PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe([this](const auto&) { UpdateDisplay(); });
    subscriptions_ += LoadTileBankOnAwake::OnFinishLoadingTiles.Subscribe([this] { UpdateDisplay(); });
    subscriptions_ += TileCollectionAnimator::OnTilesCollected.Subscribe([this] { UpdateDisplay(); });
    subscriptions_ += TrackTileDrawer::OnNewTileAddedToDrawer.Subscribe([this] { UpdateDisplay(); });
    // Tiles may change while the drawer is open, so the hash is marked again on leaving; the
    // refresh comes second so that it works from the new mark.
    if (SimpleState* state = tileDrawerState.state())
        subscriptions_ += state->OnLostFocus.Subscribe([this](SimpleState&) {
            MarkViewed();
            UpdateDisplay();
        });
    UpdateDisplay();
}

void UIOpenTileDrawerButton::MarkViewed() {
    const TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    if (NotificationCircle* badge = notificationBadge.Get(); badge && drawer)
        badge->MarkViewed(drawer->GetTileHash());
}

void UIOpenTileDrawerButton::UpdateDisplay() {
    NotificationCircle* badge = notificationBadge.Get();
    const TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    if (!badge || !drawer) return;
    const int n = drawer->GetTileCount();
    badge->UpdateHash(drawer->GetTileHash());
    badge->ShowValue(n);
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    // The flag follows the badge both ways: it is cleared again once the badge is no longer
    // activated.
    if (flagToSetWhenNewTilesAvailable != TutorialCompleteFlags::NONE)
        save->tutorialProgress.SetFlag(flagToSetWhenNewTilesAvailable, badge->IsActivated());
    // This runs on every refresh, so the request can repeat until the save lists the tutorial as
    // completed. A running map tutorial holds it back until a later refresh.
    if (n > 0 && !playTutorialOnFirstTile.empty() &&
        !save->tutorialProgress.IsTutorialCompleteByName(playTutorialOnFirstTile) &&
        !MapContext::GatesOf(drawer->context()).IsMapTutorialRunning()) {
        if (const MapContext* map = drawer->context(); map && map->factoryHooks.queueTutorial)
            map->factoryHooks.queueTutorial(playTutorialOnFirstTile);
    }
}

bool UIOpenTileDrawerButton::CanOpen() const {
    // A scene without a purchase bar counts as idle.
    const auto* bar = engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
    return IsInteractionAvailable() && (!bar || bar->IsIdle()) &&
           !economy::PurchasePrice::IsProcessingPurchases();
}

void UIOpenTileDrawerButton::OnClicked() {
    if (!CanOpen()) {
        engine::Log::Warning(BLOCKED_WARNING);
        return;
    }
    tileDrawerState.ActivateState();
    MarkViewed();
}

}  // namespace sy

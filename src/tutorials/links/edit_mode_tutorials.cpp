/*
 * Connects the map's edit mode to tutorials and shop screens by filling the hook functions of its
 * MapContext. Start runs JoinMap once, which looks up the screens and stores functions that hold
 * handles to them. When a hook is called later it asks the handle first, and gives a fixed answer
 * if the object is gone.
 */
#include "tutorials/links/edit_mode_tutorials.h"

#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/tiles/open_tile_shop_to_item.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(EditModeTutorials);

void EditModeTutorials::Read(const engine::FieldReader& r) {
    tutorials.clear();
    for (const engine::FieldReader& t : r.Array("tutorials")) {
        ConditionalTutorial tutorial;
        tutorial.Read(t);
        // Refused while loading, so TryTutorials can count on each entry having a tutorial to
        // play.
        if (!tutorial.tutorialToPlay) t.Fail("tutorialToPlay", "an edit-mode tutorial names its tutorial");
        tutorials.push_back(std::move(tutorial));
    }
    r.Read("mapTutorialState", mapTutorialState);
}

void EditModeTutorials::Start() {
    // Without a map context the hooks are left as they are.
    if (MapContext* context = MapContext::Of(*this)) JoinMap(*context);
}

bool EditModeTutorials::TryTutorials(bool tradeOnly) const {
    for (const ConditionalTutorial& t : tutorials) {
        // Take A without the trade flag and B with it: `tradeOnly` skips A and tries B, while a
        // full pass tries A first and B only if A does not show.
        if (tradeOnly && !TutorialCompleteFlagsUtils::UsesFlag(t.GetUsedFlags(),
                                                               TutorialCompleteFlags::HasCompletedTileTrade))
            continue;
        if (t.AttemptShowTutorial()) return true;
    }
    return false;
}

void EditModeTutorials::JoinMap(MapContext& context) {
    MapEditModeHooks& hooks = context.editModeHooks;
    // A handle and not `this`, because the hook is stored in the context and may be called after
    // this component is destroyed.
    const engine::Ref<EditModeTutorials> self(this);
    hooks.tutorials.tryTutorials = [self](bool tradeOnly) {
        const EditModeTutorials* t = self.Get();
        return t && t->TryTutorials(tradeOnly);
    };
    // The scene's screens are looked up once here; each answer asks them through their handles.
    engine::Ref<State_MapTutorial> mapTutorial;
    // The authored name is tried first; if it is empty, or leads to no State_MapTutorial, the
    // scene is searched instead.
    if (!mapTutorialState.empty()) {
        if (SimpleState* s = SimpleStateRef(mapTutorialState).state())
            mapTutorial = s->gameObject().GetComponent<State_MapTutorial>();
    }
    if (!mapTutorial.IsAlive()) mapTutorial = engine::FindObjectOfType<State_MapTutorial>(true);
    hooks.tutorials.alloyTutorialShown = [mapTutorial] {
        const State_MapTutorial* t = mapTutorial.Get();
        // A missing state counts as already shown, so the caller is not told that a tutorial is
        // due which nothing could play.
        return !t || t->HasShownAlloyTutorial();
    };
    hooks.tutorials.triggerAlloyTutorial = [mapTutorial] {
        if (State_MapTutorial* t = mapTutorial.Get()) t->TriggerAlloyTutorialFromTileTrade();
    };
    const engine::Ref<economy::OpenTileShopToItem> opener(
        engine::FindObjectOfType<economy::OpenTileShopToItem>(true));
    hooks.tutorials.focusTutorialsHeldBack = [opener] {
        const economy::OpenTileShopToItem* o = opener.Get();
        // One reason is enough to hold back; without an opener the first two still decide.
        return StateManager::IsPushingHierarchy || MapLocationFactory::IsZoomingToFactory() ||
               (o && o->IsOpeningTileStore());
    };
    const engine::Ref<economy::TileShopScreen> shop(engine::FindObjectOfType<economy::TileShopScreen>(true));
    hooks.tutorials.shopWaitingToReturn = [shop] {
        const economy::TileShopScreen* s = shop.Get();
        return s && s->IsWaitingToReturnToShop();
    };
    const engine::Ref<economy::MenuTileShopStatePanel> tileShop(
        engine::FindObjectOfType<economy::MenuTileShopStatePanel>(true));
    hooks.buttonsMustBeWithdrawn = [tileShop] {
        const economy::MenuTileShopStatePanel* p = tileShop.Get();
        // The panel's callable may be unset, so it is tested before the call; no panel and no
        // callable both answer false.
        return p && p->displayingPurchasedTiles && p->displayingPurchasedTiles();
    };
}

}  // namespace sy

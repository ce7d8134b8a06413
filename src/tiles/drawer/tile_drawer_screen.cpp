/*
 * Assembles the tile drawer's scene objects in code and ties their lifetime to the editing of the
 * layout. Awake makes camera, input and drawer in that order, since the raycaster is added to the
 * camera and the canvas draws through it. Start then aims the camera and, where no edit-mode
 * window exists, enters edit mode; OnDestroy undoes that. An existing main camera, event system or
 * highlight object is used instead of a new one. The deal panel is made only when deals are
 * configured, and LateUpdate decides whether it shows.
 */
#include "tiles/drawer/tile_drawer_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "tiles/drawer/drawer_tile_look.h"
#include "tiles/drawer/track_tile_deal_panel.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/input/mixed_physics_raycaster.h"
#include "ui/layout/zintu_scroll_rect.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/highlights/hex_cell_highlight_look.h"
#include "worldmap/highlights/hex_cell_highlights.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(TileDrawerScreen);

namespace ui = engine::ui;

// Fields that are absent keep their present values. A size of 0 or less is reported and replaced
// by 9, as the camera's half height has to be positive.
void TileDrawerScreen::Read(const engine::FieldReader& r) {
    if (r.Has("focus")) {
        const engine::FieldReader at = r.Child("focus");
        focus = {at.Get<std::int32_t>("c"), at.Get<std::int32_t>("r")};
    }
    r.Read("orthographicSize", orthographicSize);
    if (orthographicSize <= 0.0f) {
        r.Fail("orthographicSize", "must be above 0");
        orthographicSize = 9.0f;
    }
    if (r.Has("dailyDeals")) {
        // A given list replaces the earlier one rather than adding to it, even when it is empty.
        dailyDeals.clear();
        const auto paths = r.Get<std::vector<std::string>>("dailyDeals");
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // The existence check comes before the load, so a missing path and a resource of the
            // wrong kind both end as null and are reported below. Null never enters dailyDeals,
            // which lets the hooks in JoinMap use an entry without testing it.
            auto deal = engine::Resources::Exists(paths[i])
                            ? engine::Resources::Load<TabbedShopItemData_TileDeal>(paths[i])
                            : nullptr;
            if (deal)
                dailyDeals.push_back(std::move(deal));
            else
                engine::Log::Error("{0}: field 'dailyDeals[{1}]': '{2}' is no tile deal; left out", r.file(),
                                   i, paths[i]);
        }
    }
}

TrackTileDealPanel* TileDrawerScreen::dealPanel() const {
    return dealPanel_.Get();
}

// Has to run after MakeDrawer has made the panel; without deals or a living panel the hooks are
// left as they are.
void TileDrawerScreen::JoinMap(MapContext& context) const {
    if (dailyDeals.empty() || !dealPanel_.IsAlive()) return;
    MapEditModeHooks::DailyDeal& hooks = context.editModeHooks.dailyDeal;
    const engine::Ref<TrackTileDealPanel> panel = dealPanel_;
    // The hooks capture a copy of the list and a reference to the panel, not this screen, so they
    // can outlive it. Changes made to dailyDeals afterwards do not reach them.
    const std::vector<std::shared_ptr<TabbedShopItemData_TileDeal>> deals = dailyDeals;
    // A destroyed panel counts as initialised, and the initialise hook below does nothing for it.
    hooks.isInitialised = [panel] {
        const TrackTileDealPanel* p = panel.Get();
        return !p || p->IsInitialised();
    };
    hooks.dealCount = [deals] { return static_cast<int>(deals.size()); };
    hooks.hasStock = [deals](int index) {
        return index >= 0 && index < static_cast<int>(deals.size()) && deals[index]->HasStock() &&
               deals[index]->CanGive();
    };
    hooks.initialise = [panel, deals](int index) {
        if (TrackTileDealPanel* p = panel.Get(); p && index >= 0 && index < static_cast<int>(deals.size()))
            p->InitialiseWithDeal(deals[index]);
    };
}

void TileDrawerScreen::Awake() {
    // Subscribed before anything else is made, because a tile created earlier would not get its
    // look from here.
    tileCreated_ =
        TrackTileBank::OnTileCreated.Subscribe([](TrackTilePiece& tile) { DrawerTileLook::Apply(tile); });
    MakeCamera();
    MakeInput();
    MakeDrawer();
    if (!HexCellHighlights::instance()) {
        auto& highlights = engine::GameObject::Create("HexCellHighlights").AddComponent<HexCellHighlights>();
        highlights.makeHighlight = []() -> HexCellHighlight& { return HexCellHighlightLook::Create(); };
    }
}

void TileDrawerScreen::Start() {
    FocusOn(focus);  // the authored cell, read after the camera was made
    // A scene with an edit-mode window opens the editing from its button; without one the layout is
    // editable while the screen is open.
    map_ = MapContext::Of(*this);
    MapContext* map = map_.Get();
    if (map && !map->editMode() && !map->editSession.isInEditingMode()) {
        map->editSession.EnterEditLayoutMode();
        // Remembers that the editing was started here, so that OnDestroy ends only an edit mode
        // this screen opened and that is still on.
        enteredEditMode_ = true;
    }
}

void TileDrawerScreen::OnDestroy() {
    tileCreated_ = engine::Subscription();
    if (MapContext* map = map_.Get(); enteredEditMode_ && MapContext::IsEditing(map))
        map->editSession.ExitEditLayoutMode();
}

void TileDrawerScreen::MakeCamera() {
    camera_ = engine::Camera::main();
    // A camera found in the scene is borrowed: ownsCamera_ stays false, which keeps FocusOn from
    // moving it.
    if (camera_) return;
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    auto& cam = go.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = {0.32f, 0.36f, 0.33f, 1.0f};
    camera_ = &cam;
    ownsCamera_ = true;
    // Works only after camera_ and ownsCamera_ are set, since FocusOn returns early without them.
    FocusOn(focus);
}

// With a borrowed camera, or none, nothing changes, not even the stored focus.
void TileDrawerScreen::FocusOn(MapCoord cell) {
    engine::Camera* cam = camera_.Get();
    if (!cam || !ownsCamera_) return;
    focus = cell;
    const WorldMap* map = WorldMap::instance();
    // Without a world map the static cell position is used, so the camera can be aimed before a
    // map exists.
    const engine::Vector3 at = map ? map->GetCellPosition3D(cell) : WorldMap::GetCellPosition(cell);
    // Looking straight down, north up; the strip covers the bottom, so the map's middle sits a little higher.
    cam->transform().localPosition = at + engine::Vector3(0.0f, 40.0f, -orthographicSize * 0.2f);
    cam->transform().localRotation = engine::Euler(90.0f, 0.0f, 0.0f);
    cam->orthographicSize = orthographicSize;
}

void TileDrawerScreen::MakeInput() {
    if (!ui::EventSystem::current()) {
        engine::GameObject& es = engine::GameObject::Create("EventSystem");
        es.AddComponent<ui::TouchInputModule>();
        es.AddComponent<ui::EventSystem>();
    }
    // The drawer's tiles are 3-D objects inside the UI strip: their hits sort among the UI like the strip.
    if (engine::Camera* cam = camera_.Get(); cam && !cam->GetComponent<ui::PhysicsRaycaster>())
        cam->gameObject().AddComponent<MixedPhysicsRaycaster>();
}

// Static, so a strip can be built under another canvas without a screen. The new objects belong to
// the canvas object's hierarchy, and the returned reference is valid only as long as they live.
TrackTileDrawer& TileDrawerScreen::MakeStrip(engine::GameObject& canvasObject, engine::Camera* camera) {
    engine::GameObject& strip = engine::GameObject::Create("TileDrawer", &canvasObject.transform());
    strip.layer = ui::UI_LAYER;
    auto& stripRect = ui::RectTransform::Of(strip);
    // Anchored to the whole bottom edge: the zero width delta makes it as wide as its parent, and
    // the pivot at the bottom makes its height extend upwards.
    stripRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    stripRect.SetPivot({0.5f, 0.0f});
    stripRect.SetSizeDelta({0.0f, STRIP_HEIGHT});
    auto& back = strip.AddComponent<ui::Image>();
    back.SetSprite(ui::UiSprites::Get("panel"));
    back.SetType(ui::Image::Type::Sliced);
    back.SetColor({0.14f, 0.16f, 0.22f, 0.92f});
    // The glow for received tiles: a warm band standing a little above the strip, dark until lit.
    engine::GameObject& glowObject = engine::GameObject::Create("RewardGlow", &strip.transform());
    glowObject.layer = ui::UI_LAYER;
    auto& glowRect = ui::RectTransform::Of(glowObject);
    glowRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The extra 18 units would lie half above and half below a centred pivot; the shift by 9 puts
    // them all on top, so the glow spans 0 to 168 over a strip of 150.
    glowRect.SetSizeDelta({0.0f, 18.0f});
    glowRect.SetAnchoredPosition({0.0f, 9.0f});
    auto& glow = glowObject.AddComponent<ui::Image>();
    glow.SetSprite(ui::UiSprites::Get("panel"));
    glow.SetType(ui::Image::Type::Sliced);
    glow.SetColor({1.0f, 0.82f, 0.36f, 0.0f});
    // The glow covers the strip, so as a raycast target it would take the pointer from what lies
    // beneath.
    glow.raycastTarget = false;

    engine::GameObject& content = engine::GameObject::Create("Content", &strip.transform());
    content.layer = ui::UI_LAYER;
    auto& contentRect = ui::RectTransform::Of(content);
    // Fixed to the left edge at full height. With the pivot on the left, the width that the size
    // fitter sets from the row of stacks grows to the right.
    contentRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect.SetPivot({0.0f, 0.5f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    auto& row = content.AddComponent<ui::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    row.spacing = 4.0f;
    content.AddComponent<ui::ContentSizeFitter>().horizontalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    // The game's own scroll view: forwarded drags from the tiles scroll it, and a dropped tile can stop the
    // rest of its finger's drag from scrolling it.
    auto& scroll = strip.AddComponent<ZintuScrollRect>();
    scroll.content = &contentRect;
    scroll.vertical = false;

    TrackTileDrawerSlot& gap = TrackTileDrawerSlot::Create(content.transform(), "OpenSlot");
    auto& drawer = strip.AddComponent<TrackTileDrawer>();
    drawer.openSlot = &gap;
    drawer.rewardGlowCanvas = &glow;
    // Its places: on screen, below it, and lifted a little while it offers trades.
    auto& tween = strip.AddComponent<UIShowHideTween>();
    tween.tweenAlpha = false;
    // Parent show and hide events are ignored, so they cannot move the strip away from the place
    // its drawer chose.
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    tween.showPosition = {0.0f, 0.0f};
    // At -170 the strip's top is 20 below the screen's edge. The glow reaches 168 above the
    // strip's bottom and so ends at -2, out of sight as well; a taller glow needs a larger
    // distance.
    tween.hidePosition = {0.0f, -STRIP_HEIGHT - 20.0f};
    drawer.tweener = &tween;
    drawer.positions[static_cast<int>(TrackTileDrawer::DockType::Normal)].position = tween.showPosition;
    drawer.positions[static_cast<int>(TrackTileDrawer::DockType::Hidden)].position = tween.hidePosition;
    drawer.positions[static_cast<int>(TrackTileDrawer::DockType::Extended)].position = {0.0f, 14.0f};
    drawer.tileContainerRect = &scroll;
    drawer.tileContainerTransform = &stripRect;
    // The map and the strip are seen by the same camera, so both references get it; without one
    // they keep their defaults.
    if (camera) {
        drawer.worldCamera = camera;
        drawer.uiCamera = camera;
    }
    // The slot and the drawer refer to each other, so this link has to wait until the drawer
    // exists. The slot starts inactive and takes no room in the row.
    gap.drawer = &drawer;
    gap.gameObject().SetActive(false);
    return drawer;
}

void TileDrawerScreen::MakeDrawer() {
    engine::GameObject& canvasObject = engine::GameObject::Create("TileDrawerCanvas");
    canvasObject.layer = ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera_;
    // The canvas plane is 5 units from the camera, while a camera made here stands 40 above its
    // focus cell, so the strip lies in front of the map.
    canvas.planeDistance = CANVAS_DISTANCE;
    canvasObject.AddComponent<ui::GraphicRaycaster>();

    drawer_ = &MakeStrip(canvasObject, camera_.Get());
    // The map's names are drawn after this canvas; those the strip covers hide rather than lie on it.
    MapLocationBase::SetLabelCover(&ui::RectTransform::Of(drawer_->gameObject()));
    // The deal of the day stands in the top left corner, clear of the strip and of the way tiles are
    // lifted out of it, and shows only while the strip does. It is not the strip's child: pointing at it
    // must not count as pointing at the drawer.
    if (!dailyDeals.empty())
        dealPanel_ = TrackTileDealPanel::Create(
            canvasObject.transform(), {0.0f, 1.0f},
            {TrackTileDealPanel::WIDTH * 0.5f + 12.0f, -TrackTileDealPanel::HEIGHT * 0.5f - 12.0f});
}

// Checked every frame, so a hidden strip or a sold-out deal takes the panel away without an event.
// It runs on the screen's own component and can therefore bring back a panel that is inactive.
void TileDrawerScreen::LateUpdate() {
    TrackTileDealPanel* panel = dealPanel_.Get();
    const TrackTileDrawer* strip = drawer_.Get();
    if (!panel) return;
    // The order matters: tileDeal is read only once the panel is known to be initialised.
    const bool show = strip && strip->gameObject().activeInHierarchy() && panel->IsInitialised() &&
                      panel->tileDeal->HasStock();
    // Sets the state only when it differs, which avoids switching the panel again each frame.
    if (panel->gameObject().activeSelf() != show) panel->gameObject().SetActive(show);
}

}  // namespace sy

/*
 * Builds one stack of identical tiles for the drawer and runs it from the first tile to the last.
 * The stack holds a single real piece plus a number; further tiles only raise the number, and
 * their pieces are destroyed on arrival. Tiles come in at once through AddTiles or by flight
 * through AddTileAnimated, where Update moves them and Land settles them. RemoveTile lowers the
 * number and asks the drawer to drop the row when it reaches zero. Each of these changes ends by
 * refreshing the label, which also decides whether the quick trade tab is shown.
 */
#include "tiles/drawer/track_tile_drawer_slot.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "playerdata/save/active_save.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot_counter.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/tile_sounds.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trader_queue.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/drawing/tiles/tile_ui.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

namespace ui = engine::ui;

namespace {

engine::GameObject& UiChild(engine::Transform& parent, const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = ui::UI_LAYER;
    ui::RectTransform::Of(go);
    return go;
}

}  // namespace

// Assembles the whole object tree in code and links the parts into the slot. It leaves drawer
// unset: until that is assigned, the trade tab stays hidden and an emptied stack cannot ask for
// its row to be removed. The slot starts at the hidden width and widens once a tile is added.
TrackTileDrawerSlot& TrackTileDrawerSlot::Create(engine::Transform& parent, const std::string& name) {
    engine::GameObject& go = UiChild(parent, name);
    auto& layoutElement = go.AddComponent<ui::LayoutElement>();
    layoutElement.minW = layoutElement.preferredW = HIDDEN_WIDTH;
    auto& slot = go.AddComponent<TrackTileDrawerSlot>();

    engine::GameObject& attach = UiChild(go.transform(), "AttachPoint");
    // Tiles lie flat in map units; in the strip they face the viewer at a size of pixels.
    attach.transform().localScale = engine::Vector3(TILE_SCALE_IN_SLOT);
    // PutOnAttachPoint gives a tile an identity local pose, so this scale and rotation alone set
    // how a resting tile looks.
    attach.transform().localRotation = engine::Euler(-90.0f, 0.0f, 0.0f);
    slot.attachPoint = &attach.transform();

    // The counter: a row of dots along the slot's bottom edge.
    engine::GameObject& row = UiChild(go.transform(), "Counter");
    auto& rowRect = ui::RectTransform::Of(row);
    rowRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rowRect.SetPivot({0.5f, 0.0f});
    // The anchors stretch the row across the slot, so the width here is relative: a slot 120 wide
    // gives a row of 104, with 8 free on each side.
    rowRect.SetSizeDelta({-16.0f, 12.0f});
    rowRect.SetAnchoredPosition({0.0f, 8.0f});
    auto& group = row.AddComponent<ui::HorizontalLayoutGroup>();
    group.spacing = 3.0f;
    // Children keep their own sizes and are centred with 3 between them; three dots of 9 take 33.
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    group.childAlignment = engine::TextAnchor::MiddleCenter;
    engine::GameObject& icon = UiChild(row.transform(), "Dot");
    ui::RectTransform::Of(icon).SetSizeDelta({9.0f, 9.0f});
    auto& dot = icon.AddComponent<ui::Image>();
    dot.SetSprite(ui::UiSprites::Get("panel"));
    dot.SetColor({0.96f, 0.86f, 0.45f, 1.0f});
    engine::GameObject& overflow = UiChild(row.transform(), "More");
    ui::RectTransform::Of(overflow).SetSizeDelta({12.0f, 9.0f});
    auto& more = overflow.AddComponent<ui::Image>();
    more.SetSprite(ui::UiSprites::Get("panel"));
    more.SetColor({1.0f, 0.55f, 0.25f, 1.0f});
    overflow.SetActive(false);

    auto& counter = go.AddComponent<TrackTileDrawerSlotCounter>();
    counter.counterParent = &row;
    counter.counterIcon = &icon;
    counter.counterOverflowIcon = &overflow;
    counter.slot = &slot;
    slot.counterDisplay = &counter;

    // The stack's quick trade: a small tab above the tile, hidden until the stack may trade.
    engine::GameObject& trade = UiChild(go.transform(), "QuickTrade");
    auto& tradeRect = ui::RectTransform::Of(trade);
    tradeRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    tradeRect.SetPivot({0.5f, 1.0f});
    tradeRect.SetSizeDelta({96.0f, 26.0f});
    // Anchor and pivot both sit at the top centre, so the tab covers the band from 4 to 30 below
    // the slot's top edge.
    tradeRect.SetAnchoredPosition({0.0f, -4.0f});
    auto& face = trade.AddComponent<ui::Image>();
    face.SetSprite(ui::UiSprites::Get("button"));
    face.SetType(ui::Image::Type::Sliced);
    auto& button = trade.AddComponent<ui::Button>();
    button.targetGraphic = &face;
    button.colors.normalColor = {0.86f, 0.56f, 0.18f, 1.0f};
    button.colors.highlightedColor = {0.95f, 0.66f, 0.26f, 1.0f};
    button.colors.pressedColor = {0.62f, 0.38f, 0.12f, 1.0f};
    // The tab shows the shape it trades: the stack's tile drawn as its connections' icons.
    engine::GameObject& graphic = UiChild(trade.transform(), "QuickTradeTile");
    auto& graphicRect = ui::RectTransform::Of(graphic);
    graphicRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    graphicRect.SetSizeDelta({24.0f, 24.0f});
    auto& shape = graphic.AddComponent<ui::Image>();
    shape.SetColor(engine::Color::White());
    // Keeps the icon from taking the pointer, so a press on it reaches the button face beneath.
    shape.raycastTarget = false;
    auto& tileGraphic = graphic.AddComponent<TileUI>();
    tileGraphic.mainImage = &shape;
    trade.SetActive(false);
    slot.quickTradeButton = &button;
    slot.quickTradeTileGraphic = &tileGraphic;
    return slot;
}

void TrackTileDrawerSlot::Awake() {
    subscriptions_ += TrackTileDrawer::OnTradingEnabled.Subscribe([this](bool) { UpdateLabel(); });
}

void TrackTileDrawerSlot::Start() {
    // Finds the trade queue by object names when none was assigned. If any step of the search
    // fails the queue stays null, and CanDoQuickTrade then answers false.
    if (!tileTraderQueue)
        if (engine::World* world = engine::World::Current())
            if (engine::GameObject* canvas = world->Find("Canvas"))
                if (engine::Transform* panel = canvas->transform().Find("TileTradePanel"))
                    tileTraderQueue = panel->GetComponent<TileTraderQueue>();
    // Hooked here and not in Awake because Create assigns the button only after AddComponent has
    // returned. A button assigned after this point gets no handler.
    if (ui::Button* button = quickTradeButton.Get())
        subscriptions_ += button->onClick.Subscribe([this] { OnQuickTradePressed(); });
    UpdateLabel();
}

TrackTilePiece* TrackTileDrawerSlot::FirstTile() const {
    return tileData_ ? tileData_->tile.Get() : nullptr;
}

// An empty slot matches nothing, here and in the queries below.
bool TrackTileDrawerSlot::MatchesTile(const TrackTilePiece& tile) const {
    const TrackTilePiece* shown = FirstTile();
    return shown && shown->IsEquivalent(tile);
}

bool TrackTileDrawerSlot::MatchesTile(const TrackTileDefinition& definition, TileValue value) const {
    const TrackTilePiece* shown = FirstTile();
    return shown && shown->tileValue() == value && shown->tileDef && shown->tileDef->IsEquivalent(definition);
}

bool TrackTileDrawerSlot::MatchesTileValue(TileValue value) const {
    const TrackTilePiece* shown = FirstTile();
    return shown && shown->tileValue() == value;
}

bool TrackTileDrawerSlot::CanMatchConnection(const SquareGridConnection& c) const {
    const TrackTilePiece* shown = FirstTile();
    return shown && shown->ContainsConnection(c);
}

bool TrackTileDrawerSlot::CanMatchConnection(const SquareGridConnection& c, TileValue minimum) const {
    const TrackTilePiece* shown = FirstTile();
    // The first test fails on an empty slot, so shown is not null when its value is read. The
    // minimum itself counts as a match.
    return CanMatchConnection(c) && static_cast<int>(shown->tileValue()) >= static_cast<int>(minimum);
}

TileRarity TrackTileDrawerSlot::tileRarity() const {
    const TrackTilePiece* shown = FirstTile();
    // An empty slot reports Common, so the result alone does not tell an empty slot from a common
    // stack.
    return shown ? shown->rarity() : TileRarity::Common;
}

std::int32_t TrackTileDrawerSlot::GetTileHash() const {
    const TrackTilePiece* shown = FirstTile();
    // The definition's hash times the number of tiles: hash 5 with three tiles gives 15. The
    // product is taken unsigned because signed overflow is undefined in C++; a hash of 2^30 with
    // four tiles wraps to 0.
    if (!shown || !shown->tileDef) return 0;
    // Wraps like the hash itself.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(shown->tileDef->GetHashCode()) *
                                     static_cast<std::uint32_t>(tileCount()));
}

ui::LayoutElement* TrackTileDrawerSlot::layout() const {
    return GetComponent<ui::LayoutElement>();
}

float TrackTileDrawerSlot::slotWidth() const {
    const ui::LayoutElement* l = layout();
    return l ? l->minW.get() : 0.0f;
}

void TrackTileDrawerSlot::SetLayoutWidth(float w) {
    ui::LayoutElement* l = layout();
    if (!l) return;
    // Both widths are set together since slotWidth reads back only the minimum.
    l->minW = l->preferredW = w;
}

// Makes the tile the one on display and ties it to the drawer as its drop area, or to none if
// there is no drawer. The count is left alone, so RemoveTile can swap in a copy without changing
// the total; a caller that adds tiles must set it.
void TrackTileDrawerSlot::TakeAsShownTile(TrackTilePiece& tile) {
    if (!tileData_) tileData_ = StoredTile{};
    tileData_->tile = &tile;
    if (auto* drag = tile.GetComponent<DragAndDropTile>()) {
        if (TrackTileDrawer* d = drawer.Get())
            drag->EnterTileDropArea(*d);
        else
            drag->ForceLeaveDropArea();
    }
}

void TrackTileDrawerSlot::PutOnAttachPoint(TrackTilePiece& tile) {
    engine::Transform& tx = tile.transform();
    tx.SetParent(attachPoint.Get(), false);
    tx.localPosition = engine::Vector3(0.0f);
    tx.localRotation = engine::IdentityQuaternion();
    tx.localScale = engine::Vector3(1.0f);
    tile.gameObject().SetLayerRecursively(TrackTilePiece::TILE_LAYER);
}

// Takes over the piece. If the stack already shows another one, the piece passed in is destroyed
// and the caller must not use it again: a stack of 2 given a tile with n = 3 becomes 5 and still
// shows its old piece.
void TrackTileDrawerSlot::AddTiles(TrackTilePiece& tile, int n) {
    if (HasTile()) {
        tileData_->count += n;
        if (FirstTile() != &tile) TrackTileBank::DestroyTile(tile);
    } else {
        TakeAsShownTile(tile);
        tileData_->count = n;
        PutOnAttachPoint(tile);
    }
    SetLayoutWidth(HAS_TILE_WIDTH);
    UpdateLabel();
}

// The count rises at take-off, not at landing, so totals already include tiles in flight. Two
// tiles sent to an empty stack give counts 1 and 2: the first is marked new and stays as the shown
// piece, the second is destroyed when it lands.
void TrackTileDrawerSlot::AddTileAnimated(TrackTilePiece& tile, bool fromWorld) {
    if (!HasTile()) TakeAsShownTile(tile);
    tileData_->count += 1;
    if (auto* drag = tile.GetComponent<DragAndDropTile>(); drag && drawer.Get())
        drag->EnterTileDropArea(*drawer);
    Flight f;
    f.tile = &tile;
    f.fromWorld = fromWorld;
    f.isNew = tileData_->count == 1;
    // Keeps the world pose while changing parent, so the flight starts where the tile was. It must
    // come before the start values are read, because localScale is relative to the parent. Other
    // tiles are attached only in Land.
    if (fromWorld) tile.transform().SetParent(attachPoint.Get(), true);
    f.from = tile.transform().position();
    f.fromRotation = tile.transform().rotation();
    f.fromScale = tile.transform().localScale;
    // Blocked until Land lifts the same reason.
    tile.BlockInteraction(InteractionBlockReason::ANIMATING);
    flights_.push_back(f);
    TileSounds::Raise(TileSounds::Cue::DrawerTileBeginDrop);
    SetLayoutWidth(HAS_TILE_WIDTH);
    UpdateLabel();
}

void TrackTileDrawerSlot::Update() {
    const float dt = engine::Time::deltaTime();
    if (!flights_.empty()) {
        const engine::Transform* attach = attachPoint.Get();
        // Worked out anew each frame, so flights follow the slot if the strip moves.
        const engine::Vector3 target =
            (attach ? attach->position() : transform().position()) + slotData.tileTweenIntoSlotOffset;
        std::vector<Flight> landed;
        for (std::size_t i = 0; i < flights_.size();) {
            Flight& f = flights_[i];
            TrackTilePiece* t = f.tile.Get();
            // A piece destroyed in mid-flight just loses its record; the count is not touched.
            if (!t) {
                flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            f.time += dt;
            const float d = slotData.tileTweenIntoSlotDuration;
            // A duration of zero or less lands the tile on the first update. The easing starts
            // fast and slows down: halfway in time (k = 0.5) gives 0.75 of the way.
            const float k = d > 0.0f ? std::min(1.0f, f.time / d) : 1.0f;
            const float eased = 1.0f - (1.0f - k) * (1.0f - k);
            t->transform().SetPosition(glm::mix(f.from, target, eased));
            t->transform().SetRotation(glm::slerp(f.fromRotation, engine::IdentityQuaternion(), eased));
            t->transform().localScale = glm::mix(f.fromScale, engine::Vector3(1.0f), eased);
            if (k < 1.0f) {
                ++i;
                continue;
            }
            // Copied before the erase, since f refers to the element being removed. Landing waits
            // until the loop is over, so flights_ is not being walked while Land runs.
            landed.push_back(f);
            flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (const Flight& f : landed)
            Land(f);
    }
    if (bounceTime_ >= 0.0f) {
        bounceTime_ += dt;
        engine::Transform* attach = attachPoint.Get();
        // Negative while the delay runs, and nothing moves until it reaches zero. With out = 0.1
        // and in = 0.2, t = 0.15 is a quarter of the way back down. A zero duration skips its
        // branch, so there is no division by zero.
        const float t = bounceTime_ - bounceDelay_;
        const float out = slotData.bounceOutDuration, in = slotData.bounceInDuration;
        if (attach && t >= 0.0f) {
            const engine::Vector3 up =
                initialOffsetPosition_ + engine::Vector3(0.0f, slotData.tileAddedBounceDistance, 0.0f);
            if (t < out)
                attach->localPosition = glm::mix(initialOffsetPosition_, up, t / out);
            else if (t < out + in)
                attach->localPosition = glm::mix(up, initialOffsetPosition_, (t - out) / in);
            else {
                attach->localPosition = initialOffsetPosition_;
                bounceTime_ = -1.0f;
            }
        }
    }
}

// Ends a flight. Only a tile that started the stack and is still the shown one survives; all
// others are already in the count and their pieces go.
void TrackTileDrawerSlot::Land(const Flight& f) {
    TrackTilePiece* t = f.tile.Get();
    if (!t) return;
    TileSounds::Raise(TileSounds::Cue::DrawerTileLanded);
    if (!f.fromWorld) {
        t->transform().SetParent(attachPoint.Get(), true);
        t->transform().localScale = engine::Vector3(1.0f);
    }
    t->gameObject().SetLayerRecursively(TrackTilePiece::TILE_LAYER);
    t->UnblockInteraction(InteractionBlockReason::ANIMATING);
    // Snapping to the attach point also drops the slot offset that was added to the flight's
    // target.
    if (f.isNew && FirstTile() == t) {
        t->Unhighlight();
        t->transform().localPosition = engine::Vector3(0.0f);
        t->transform().localRotation = engine::IdentityQuaternion();
    } else {
        // The stack keeps showing its earlier tile.
        TrackTileBank::DestroyTile(*t);
    }
    const TrackTileDrawer* owner = drawer.Get();
    if (MapContext::IsEditing(owner ? owner->context() : MapContext::Of(*this))) TileAddedBounce(0.0f);
}

void TrackTileDrawerSlot::RemoveTile(TrackTilePiece& picked) {
    // Cuts a running bounce short, so the attach point is back at rest before the stack changes.
    if (bounceTime_ >= 0.0f && attachPoint) {
        attachPoint->localPosition = initialOffsetPosition_;
        bounceTime_ = -1.0f;
    }
    if (!tileData_) return;
    // The picked tile leaves with the finger, not with this slot's objects.
    if (picked.transform().IsChildOf(transform())) picked.transform().SetParent(nullptr, true);
    tileData_->count -= 1;
    // Without this, a tile picked up in mid-flight would still be moved by Update and then landed.
    std::erase_if(flights_, [&](const Flight& f) { return f.tile.Get() == &picked; });
    if (tileData_->count > 0) {
        // The shown piece was the one taken, so an equal one replaces it: picking from a stack of
        // 3 leaves 2 and a fresh copy on display. If another piece was taken, the display stays.
        if (FirstTile() == &picked || !FirstTile()) {
            TrackTilePiece& copy = TrackTileBank::CreateTile(picked.tileDef, picked.tileValue());
            TakeAsShownTile(copy);
            PutOnAttachPoint(copy);
        }
        UpdateLabel();
        return;
    }
    // The data is cleared first so the label and trade state see an empty stack. The drawer is
    // called last, and nothing here touches the slot after that.
    tileData_.reset();
    UpdateLabel();
    if (TrackTileDrawer* d = drawer.Get()) d->RemoveRow(*this);
}

// Removes the slot with its shown tile, without telling the drawer; RemoveTile is the path that
// does.
void TrackTileDrawerSlot::Destroy() {
    if (TrackTilePiece* shown = FirstTile()) TrackTileBank::DestroyTile(*shown);
    tileData_.reset();
    engine::Destroy(&gameObject());
}

void TrackTileDrawerSlot::OnDestroy() {
    // The handlers capture this slot, and the drawer's trading event is static and outlives it.
    subscriptions_.Clear();
    flights_.clear();
}

void TrackTileDrawerSlot::TileAddedBounce(float delay) {
    if (!HasTile() || !attachPoint) return;
    // The rest position is read only once. Reading it again while a bounce is running would take a
    // raised position as rest, and the stack would creep upwards.
    if (!hasInitialOffsetPosition_) {
        hasInitialOffsetPosition_ = true;
        initialOffsetPosition_ = attachPoint->localPosition;
    }
    bounceDelay_ = std::max(0.0f, delay);
    bounceTime_ = 0.0f;
}

// Call after any change to the count or the shown tile. The trade state is refreshed before the
// button reads it. A stack that could trade while the drawer has trading off keeps its state true
// but its tab hidden; the drawer's trading event brings this method back to show it.
void TrackTileDrawerSlot::UpdateLabel() {
    if (TrackTileDrawerSlotCounter* counter = counterDisplay.Get()) counter->UpdateLabel();
    SetIsShowingQuickTrade(CanDoQuickTrade());
    if (ui::Button* button = quickTradeButton.Get()) {
        const TrackTileDrawer* d = drawer.Get();
        const bool show = d && d->TradingIsEnabled() && isShowingQuickTrade_;
        if (show)
            if (TileUI* graphic = quickTradeTileGraphic.Get(); graphic)
                if (const TrackTilePiece* tile = FirstTile())
                    if (tile->GetConnections() != graphic->connections)
                        graphic->ShowConnections(tile->GetConnections());
        if (button->gameObject().activeSelf() != show) button->gameObject().SetActive(show);
    }
}

// Needs a loaded save in which the tile trade tutorial is done; with no save the answer is no.
bool TrackTileDrawerSlot::IsQuickTradeEnabled() {
    const PlayerDataStore* save = ActiveSave();
    return save && save->tutorialProgress.IsSet(TutorialCompleteFlags::HasCompletedTileTrade);
}

bool TrackTileDrawerSlot::CanDoQuickTrade() const {
    const TileTraderQueue* queue = tileTraderQueue.Get();
    const TrackTileDrawer* owner = drawer.Get();
    const TrackTilePiece* shown = FirstTile();
    // The order matters: the queue and the shown tile are checked for null before they are used
    // further along.
    return queue && !queue->IsProcessingQueue() && shown && tileCount() >= AMOUNT_TO_ENABLE_QUICK_TRADE &&
           IsQuickTradeEnabled() && MapTileTrader::IsTradeValueEnabled(shown->tileValue()) &&
           MapScreenGates::Ask(MapContext::GatesOf(owner ? owner->context() : nullptr).layoutValidForTrade,
                               true);
}

void TrackTileDrawerSlot::OnQuickTradePressed() {
    // Asked again because the tab reflects the last UpdateLabel, and the queue may have become
    // busy since.
    if (!CanDoQuickTrade()) return;
    if (TileTraderQueue* queue = tileTraderQueue.Get()) queue->DoBulkTradeTiles(*this);
}

void TrackTileDrawerSlot::SetIsShowingQuickTrade(bool value) {
    if (value == isShowingQuickTrade_) return;
    // Stored before the event is raised, so listeners that ask the slot get the new state. Setting
    // the same value again raises nothing.
    isShowingQuickTrade_ = value;
    OnTradePotentialChanged.Invoke(*this);
}

}  // namespace sy

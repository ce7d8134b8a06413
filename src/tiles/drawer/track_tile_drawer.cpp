/*
 * Holds track tiles as stacks in a scrolling strip and acts as the drop area they are dragged to
 * and from. Arrivals find or make a stack, after which the strip is sorted; departures go through
 * the slot that matches. Piece events drive openSlot, a gap that follows a carried tile and closes
 * when the drag ends. Width changes, scrolls and the reward glow are queued by the other methods
 * and played by Update. The map's edit session decides whether arrivals are animated and when the
 * strip takes forwarded UI events.
 */
#include "tiles/drawer/track_tile_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/dragdrop/ui_event_forwarding.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "ui/layout/zintu_scroll_rect.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

namespace ui = engine::ui;
using ui::PointerEventData;

// A context given through SetContext beforehand is kept. With none at all the drawer still follows
// pieces and trades, but hears nothing of edit mode.
void TrackTileDrawer::Awake() {
    if (!context_.Get()) {
        if (MapContext* map = MapContext::Of(*this)) context_ = map;
    }
    if (MapContext* map = context_.Get()) {
        // One drawer per map: the map's context names it.
        if (const TrackTileDrawer* other = map->drawer(); other && other != this)
            engine::Log::Error(
                "Created too many TrackTileDrawers - there is already an instance in the scene ({0})",
                gameObject().name);
        else if (!other)
            map->SetDrawer(this);
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { HandleEnterEditMode(); });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { HandleExitEditMode(); });
    }
    // These events belong to the class, not to one piece, so a tile lifted from the map is
    // followed as well as one from a stack.
    subscriptions_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe(
        [this](TrackTilePiece& t, MapCoord from) { HandlePickedUp(t, from); });
    subscriptions_ +=
        TrackTilePiece::OnPieceMovedStatic.Subscribe([this](TrackTilePiece& t) { HandleMoved(t); });
    subscriptions_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [this](TrackTilePiece& t) { HandleFinishedDrag(t); });
    if (TrackTileDrawerSlot* gap = openSlot.Get()) gap->gameObject().SetActive(false);
    // While the wheel decides a trade the drawer steps aside, and any touch on it ends.
    subscriptions_ += MapTileTradeWindow::OnBeganTileTrade.Subscribe([this] {
        if (UIShowHideTween* t = tweener.Get()) t->Hide();
        CancelAllTouches();
    });
    subscriptions_ += MapTileTradeWindow::OnFinishedTradingTiles.Subscribe([this] {
        if (UIShowHideTween* t = tweener.Get()) t->Show();
    });
}

// Touches are held by the drag component of the shown tile, so stacks that show none are skipped.
void TrackTileDrawer::CancelAllTouches() {
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (TrackTilePiece* tile = slot->FirstTile())
            if (auto* drag = tile->GetComponent<DragAndDropTile>()) drag->CancelActiveTouches();
}

// Starts a fade from the glow's present alpha to rewardAlpha, which Update carries out. A call
// during a fade starts again from the alpha reached so far. An inactive drawer ignores the call.
void TrackTileDrawer::ShowRewardGlow() {
    ui::Image* glow = rewardGlowCanvas.Get();
    if (!glow || !gameObject().activeInHierarchy()) return;
    glowFrom_ = glow->color().a;
    // Zero or more means that a fade is running; Update puts -1 here when it ends.
    glowTime_ = 0.0f;
}

// Cameras set beforehand are kept. When the root canvas has no camera either, uiCamera stays null
// and the strip's corners are read as screen pixels.
void TrackTileDrawer::Start() {
    if (!worldCamera) worldCamera = engine::Camera::main();
    if (!uiCamera) {
        if (const auto* canvas = transform().root().gameObject().GetComponent<ui::Canvas>())
            uiCamera = canvas->worldCamera;
    }
    // Editing may have begun before Awake subscribed. The flag prevents a second push of the
    // scroll view if the enter event did arrive.
    if (MapContext::IsEditing(context_.Get()) && !isHandlingUIEvents_) HandleEnterEditMode();
}

// The handlers capture this, and the static events can outlive the drawer, so the subscriptions
// must end here.
void TrackTileDrawer::OnDestroy() {
    subscriptions_.Clear();
}

engine::Camera* TrackTileDrawer::WorldCamera() const {
    return worldCamera ? worldCamera.Get() : engine::Camera::main();
}

engine::Camera* TrackTileDrawer::UiCamera() const {
    return uiCamera.Get();
}

// ---- Drop area -------------------------------------------------------------------------------------------

void TrackTileDrawer::AddDragAndDropObject(DragAndDropObject& obj) {
    // Objects other than tiles are ignored without a message.
    if (auto* drag = dynamic_cast<DragAndDropTile*>(&obj))
        if (TrackTilePiece* tile = drag->tile()) {
            AddTileAnimated(*tile, true);
            // The finger that dropped the tile goes on moving: that is not a scroll of the drawer.
            if (auto* scroll = dynamic_cast<ZintuScrollRect*>(tileContainerRect.Get()))
                scroll->DisableUntilNextTouch();
        }
}

void TrackTileDrawer::RemoveDragAndDropObject(DragAndDropObject& obj) {
    if (auto* drag = dynamic_cast<DragAndDropTile*>(&obj))
        if (TrackTilePiece* tile = drag->tile()) RemoveTile(*tile);
}

// Compares the direction of the drag with straight up: the dot product is 1 for up, 0 for sideways
// and negative for down. A move of (3, 4) becomes (0.6, 0.8) and gives 0.8. The length of the move
// plays no part.
bool TrackTileDrawer::CheckForInitialDragOutOfDropArea(const PointerEventData& e, engine::Vector2 press) {
    const engine::Vector2 move = e.position - press;
    // A zero move has no direction, and normalising it would divide by zero.
    if (glm::length(move) <= 0.0f) return false;
    return glm::dot(glm::normalize(move), engine::Vector2(0.0f, 1.0f)) >= DRAG_DOT_PRODUCT;
}

// Looks at the height gained alone: from y 100 to y 160 is 60, however far the pointer went
// sideways. The gain must exceed the limit, not just reach it.
bool TrackTileDrawer::CheckForDragOutOfDropArea(const PointerEventData& e, engine::Vector2 press) {
    return e.position.y - press.y > DRAG_FROM_DRAWER_DIST;
}

// ---- Adding and removing ---------------------------------------------------------------------------------

std::vector<TrackTileDrawerSlot*> TrackTileDrawer::filledSlots() const {
    // A snapshot of the live slots, so callers may destroy or remove slots while looping over it.
    std::vector<TrackTileDrawerSlot*> out;
    for (const auto& s : filledSlots_)
        if (TrackTileDrawerSlot* slot = s.Get()) out.push_back(slot);
    return out;
}

// Returns the stack of the tile's kind or makes an empty one; the gap does not count as a match. A
// new slot is listed before it holds a tile, so the caller has to fill it and then sort.
TrackTileDrawerSlot& TrackTileDrawer::GetOrCreateSlotForTile(const TrackTilePiece& tile,
                                                             bool allowAnimation) {
    if (TrackTileDrawerSlot* found = GetDrawerSlotForTile(tile); found && found != openSlot.Get())
        return *found;
    // New slots become siblings of the gap, because the sibling indices set in SortTileDrawer and
    // HandleMoved place both in one row.
    engine::Transform* parent = openSlot ? openSlot->transform().parent() : &transform();
    TrackTileDrawerSlot& slot = TrackTileDrawerSlot::Create(parent ? *parent : transform(), "TileSlot");
    // The gap also serves as the model for a new slot's slotData.
    if (const TrackTileDrawerSlot* gap = openSlot.Get()) slot.slotData = gap->slotData;
    slot.drawer = this;
    slot.transform().SetAsLastSibling();
    slot.SetLayoutWidth(0.0f);
    filledSlots_.emplace_back(slot);
    // Update widens the slot from 0 to HAS_TILE_WIDTH; the last field false means that it stays
    // visible afterwards.
    if (allowAnimation)
        widthTweens_.push_back({&slot, 0.0f, TrackTileDrawerSlot::HAS_TILE_WIDTH, 0.0f, false});
    return slot;
}

// The event fires once per call, whatever the number, and after the sort, so listeners find the
// stacks in their final order.
void TrackTileDrawer::AddTiles(TrackTilePiece& tile, int number) {
    TrackTileDrawerSlot& slot = GetOrCreateSlotForTile(tile, false);
    slot.AddTiles(tile, number);
    SortTileDrawer();
    OnNewTileAddedToDrawer.Invoke();
}

// Animation is for edit mode; at other times the tile goes in through AddTiles, which also sorts
// and raises the event.
void TrackTileDrawer::AddTileAnimated(TrackTilePiece& tile, bool fromWorld) {
    if (!MapContext::IsEditing(context_.Get())) {
        AddTiles(tile, 1);
        return;
    }
    TrackTileDrawerSlot& slot = GetOrCreateSlotForTile(tile, true);
    slot.AddTileAnimated(tile, fromWorld);
    SortTileDrawer();
    OnNewTileAddedToDrawer.Invoke();
}

// The first stack that matches gives up the tile. Without a match nothing changes apart from the
// log entry.
void TrackTileDrawer::RemoveTile(TrackTilePiece& tile) {
    for (TrackTileDrawerSlot* slot : filledSlots()) {
        if (slot->MatchesTile(tile)) {
            slot->RemoveTile(tile);
            return;
        }
    }
    engine::Log::Warning("Did not find slot to match tile {0}", tile.gameObject().name);
}

// Hands the shown object itself to the caller, who has to place it or get rid of it. Null when no
// stack matches the value or the chosen one shows no tile.
TrackTilePiece* TrackTileDrawer::PopMostNumerousMostCommonMatchingTile(TileValue value) {
    TrackTileDrawerSlot* slot = GetSlotWithNumerousMostCommonMatchingTileWith(value);
    if (!slot) return nullptr;
    TrackTilePiece* shown = slot->FirstTile();
    if (!shown) return nullptr;
    // The stack shows a fresh copy if tiles remain; the shown object leaves with the caller.
    shown->transform().SetParent(nullptr, true);
    // The drag component has its own record of the drop area, so it is told separately from the
    // change of parent.
    if (auto* drag = shown->GetComponent<DragAndDropTile>()) drag->ForceLeaveDropArea();
    slot->RemoveTile(*shown);
    return shown;
}

// The gap is not in filledSlots_, so it survives and can still serve as the model for new stacks.
void TrackTileDrawer::RemoveAllTilesFromDrawer() {
    for (TrackTileDrawerSlot* slot : filledSlots())
        slot->Destroy();
    filledSlots_.clear();
}

// Refuses the gap and a stack that still holds a tile, so an early call does nothing.
void TrackTileDrawer::RemoveRow(TrackTileDrawerSlot& slot) {
    if (&slot == openSlot.Get() || slot.HasTile()) return;
    // Dead refs go in the same pass. The entry is erased before the slot is destroyed, so no
    // lookup can return it in between.
    std::erase_if(filledSlots_, [&](const auto& s) { return s.Get() == &slot || !s.IsAlive(); });
    slot.Destroy();
}

// ---- Queries ---------------------------------------------------------------------------------------------

int TrackTileDrawer::GetTileCount() const {
    // Counts tiles, not stacks: stacks of 3, 1 and 2 give 6, where GetTileSlotCount gives 3.
    int n = 0;
    for (const TrackTileDrawerSlot* slot : filledSlots())
        n += slot->tileCount();
    return n;
}

int TrackTileDrawer::GetTileCount(TileValue value) const {
    int n = 0;
    for (const TrackTileDrawerSlot* slot : filledSlots())
        if (slot->MatchesTileValue(value)) n += slot->tileCount();
    return n;
}

int TrackTileDrawer::GetTileSlotCount() const {
    int n = 0;
    for (const TrackTileDrawerSlot* slot : filledSlots())
        if (slot->HasTile()) ++n;
    return n;
}

bool TrackTileDrawer::HasAnyTileOfValue(TileValue value) const {
    return GetTileCount(value) > 0;
}

// Without a match the result is openSlot, not null, so a caller that wants a real stack has to
// compare the two. Null comes back only when there is no gap either.
TrackTileDrawerSlot* TrackTileDrawer::GetDrawerSlotForTile(const TrackTileDefinition& definition,
                                                           TileValue value) const {
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (slot->MatchesTile(definition, value)) return slot;
    return openSlot.Get();
}

TrackTileDrawerSlot* TrackTileDrawer::GetDrawerSlotForTile(const TrackTilePiece& tile) const {
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (slot->MatchesTile(tile)) return slot;
    return openSlot.Get();
}

// One entry per stack, made of its shown tile and its count, in the order of the list. A stack
// that shows no tile is left out.
std::vector<PlayerTileBank::DrawerStack> TrackTileDrawer::GetTilesToSave() const {
    std::vector<PlayerTileBank::DrawerStack> out;
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (TrackTilePiece* tile = slot->FirstTile()) out.emplace_back(tile, slot->tileCount());
    return out;
}

// The order of the stacks matters: slot hashes 2 then 3 give 3 + 2 * 31 = 65, while 3 then 2 give
// 95. Unsigned arithmetic lets a long drawer wrap around instead of overflowing a signed value.
std::int32_t TrackTileDrawer::GetTileHash() const {
    std::uint32_t h = 0;
    for (const TrackTileDrawerSlot* slot : filledSlots())
        h = static_cast<std::uint32_t>(slot->GetTileHash()) + h * 31u;
    return static_cast<std::int32_t>(h);
}

bool TrackTileDrawer::FindTileMatching(const SquareGridConnection& c, TileValue minimum) const {
    for (const TrackTileDrawerSlot* slot : filledSlots())
        if (slot->CanMatchConnection(c, minimum)) return true;
    return false;
}

// A later stack has to hold more tiles to replace the best, so a tie keeps the earlier one.
TrackTileDrawerSlot* TrackTileDrawer::GetSlotWithNumerousMatchingTile(TileValue value) const {
    TrackTileDrawerSlot* best = nullptr;
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (slot->MatchesTileValue(value) && (!best || slot->tileCount() > best->tileCount())) best = slot;
    return best;
}

// The lower rarity number wins and the count only breaks ties. With rarity 0 and 2 tiles, rarity 1
// and 9 tiles, and rarity 0 and 5 tiles, the third stack is chosen. Equal in both, the earlier one
// stays.
TrackTileDrawerSlot* TrackTileDrawer::GetSlotWithNumerousMostCommonMatchingTileWith(TileValue value) const {
    TrackTileDrawerSlot* best = nullptr;
    for (TrackTileDrawerSlot* slot : filledSlots()) {
        if (!slot->MatchesTileValue(value)) continue;
        if (!best) {
            best = slot;
            continue;
        }
        const int rarity = static_cast<int>(slot->tileRarity()),
                  bestRarity = static_cast<int>(best->tileRarity());
        if (rarity < bestRarity || (rarity == bestRarity && slot->tileCount() > best->tileCount()))
            best = slot;
    }
    return best;
}

// Looks for a stack of exactly this value, in three grades: one whose connections match the wanted
// list is returned at once, then the one sharing the most wanted connections, then the first of
// that value. Null means that no stack shows a tile of the value.
TrackTileDrawerSlot* TrackTileDrawer::FindSimilarSlot(TileValue value,
                                                      const std::vector<SquareGridConnection>& wanted) const {
    TrackTileDrawerSlot* first = nullptr;
    TrackTileDrawerSlot* candidate = nullptr;
    int bestScore = 0;
    for (TrackTileDrawerSlot* slot : filledSlots()) {
        const TrackTilePiece* tile = slot->FirstTile();
        if (!tile || tile->tileValue() != value) continue;
        if (!first) first = slot;
        if (SquareGridConnectionUtils::MatchesOtherList(tile->GetConnections(), wanted)) return slot;
        int score = 0;
        // If three connections are wanted and the tile has two of them, it scores 2.
        for (const SquareGridConnection& c : wanted)
            if (tile->ContainsConnection(c)) ++score;
        // A score of 0 makes no candidate, and a tie keeps the earlier stack.
        if (score > bestScore) {
            bestScore = score;
            candidate = slot;
        }
    }
    return candidate ? candidate : first;
}

// ---- Display ---------------------------------------------------------------------------------------------

MapContext* TrackTileDrawer::context() const {
    return context_.Get();
}

void TrackTileDrawer::SetContext(MapContext& context) {
    context_ = &context;
}

// Orders the stacks by tile value and then by orderInBank, and makes the siblings follow the list.
// A missing tile or definition counts as 0.
void TrackTileDrawer::SortTileDrawer() {
    // Read before the siblings move and put back at the end, so that a sort during a drag does not
    // shift the gap.
    const int gapIndex = openSlot ? openSlot->transform().GetSiblingIndex() : -1;
    // Has to come before the sort, whose comparison dereferences the refs without checking them.
    std::erase_if(filledSlots_, [](const auto& s) { return !s.IsAlive(); });
    std::sort(filledSlots_.begin(), filledSlots_.end(), [](const auto& a, const auto& b) {
        const TrackTilePiece* ta = a->FirstTile();
        const TrackTilePiece* tb = b->FirstTile();
        const int va = ta ? static_cast<int>(ta->tileValue()) : 0,
                  vb = tb ? static_cast<int>(tb->tileValue()) : 0;
        if (va != vb) return va < vb;
        const int oa = ta && ta->tileDef ? ta->tileDef->orderInBank : 0;
        const int ob = tb && tb->tileDef ? tb->tileDef->orderInBank : 0;
        return oa < ob;
    });
    for (std::size_t i = 0; i < filledSlots_.size(); ++i)
        filledSlots_[i]->transform().SetSiblingIndex(static_cast<int>(i));
    if (gapIndex >= 0) openSlot->transform().SetSiblingIndex(gapIndex);
}

// Tells which place in the row lies under a world position, by comparing screen x values. The tile
// and the strip may be seen by different cameras, so each is converted with its own.
int TrackTileDrawer::GetSiblingIndexFromWorldPosition(engine::Vector3 world) const {
    const int n = static_cast<int>(filledSlots_.size());
    const ui::RectTransform* strip = tileContainerTransform.Get();
    const engine::Camera* uiCam = UiCamera();
    const engine::Camera* worldCam = WorldCamera();
    // With no strip or no world camera to measure by, the place after the last stack is used.
    if (!strip || !worldCam) return n;
    const auto corners = strip->GetWorldCorners();
    // Without a UI camera the strip is on an overlay canvas, whose world units are screen pixels.
    const auto screenX = [&](const engine::Vector3& p) {
        return uiCam ? uiCam->WorldToScreenPoint(p).x : p.x;
    };
    const float left = screenX(corners[0]);
    const float right = screenX(corners[2]);
    const float x = worldCam->WorldToScreenPoint(world).x;
    if (x < left) return 0;
    if (x > right) return n;
    // The strip is cut into n + 1 equal bands, since the gap adds a place. With 4 stacks between x
    // 100 and 600 a band is 100 wide, and x 370 falls in place 2.
    return static_cast<int>(std::floor((x - left) / ((right - left) / static_cast<float>(n + 1))));
}

// Gives the normalised scroll position that brings a stack towards the middle of the view. With a
// view of 300 and content of 1000 holding 10 stacks, h is 2 and span is 6, so index 5 gives 0.5,
// while indices up to 2 give 0 and from 8 on give 1.
float TrackTileDrawer::GetScrollPositionOfTile(int index) const {
    const ui::ScrollRect* scroll = tileContainerRect.Get();
    if (!scroll || !scroll->content) return 0.0f;
    const float w = ui::RectTransform::Of(scroll->gameObject()).rect().width;
    const float W = scroll->content->rect().width;
    const int n = GetTileSlotCount();
    // Content narrower than the view has nowhere to scroll, and without stacks the width per stack
    // could not be worked out.
    if (W < w || n == 0) return 0.0f;
    // Half the number of stacks that fit in the view, rounded up.
    const int h = static_cast<int>(std::ceil((w / (W / static_cast<float>(n))) * 0.5f));
    // Taking at least h + 1 keeps the span at 1 or more, so the division below cannot be by zero
    // in a short drawer.
    const float span = static_cast<float>(std::max(h + 1, n - h) - h);
    return std::clamp(static_cast<float>(index - h) / span, 0.0f, 1.0f);
}

void TrackTileDrawer::ScrollDrawToPosition(float normalised, float duration) {
    const ui::ScrollRect* scroll = tileContainerRect.Get();
    if (!scroll) return;
    const float s = scroll->horizontalNormalizedPosition();
    // Close enough to the target already, so no scroll is queued.
    if (std::abs(s - normalised) < 1e-4f) return;
    scrolls_.push_back({s, normalised, 0.0f, duration});
}

// Reaches the tiles shown at the moment of the call. UnblockTileInput needs the same reason to
// undo it.
void TrackTileDrawer::BlockTileInput(InteractionBlockReason reason) {
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (TrackTilePiece* tile = slot->FirstTile()) tile->BlockInteraction(reason);
}

void TrackTileDrawer::UnblockTileInput(InteractionBlockReason reason) {
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (TrackTilePiece* tile = slot->FirstTile()) tile->UnblockInteraction(reason);
}

// Listeners hear of changes only, so setting the same value again is silent.
void TrackTileDrawer::SetTradingIsEnabled(bool value) {
    if (value == tradingIsEnabled_) return;
    tradingIsEnabled_ = value;
    OnTradingEnabled.Invoke(value);
}

void TrackTileDrawer::DockTileDrawer(DockType type) {
    if (type == currentDockingState_) return;
    // Trading listeners run before currentDockingState_ changes, so during the event it still
    // holds the old state.
    SetTradingIsEnabled(type == DockType::Extended);
    currentDockingState_ = type;
    if (UIShowHideTween* t = tweener.Get()) {
        // A dock type beyond the end of the list uses the last position: with two positions, type
        // 2 takes index 1.
        const auto i = std::min(static_cast<std::size_t>(type), positions.size() - 1);
        t->TweenToShowPosition(positions[i]);
    }
}

void TrackTileDrawer::OnEnable() {
    // The strip's layout settles during the frame; the opening position is set once it has.
    openAlignFrames_ = 1;
}

void TrackTileDrawer::SetOpenSlotShown(bool shown) {
    if (TrackTileDrawerSlot* gap = openSlot.Get()) gap->gameObject().SetActive(shown);
}

void TrackTileDrawer::Update() {
    const float dt = engine::Time::deltaTime();
    if (glowTime_ >= 0.0f) {
        glowTime_ += dt;
        const float k = std::min(1.0f, glowTime_ / REWARD_GLOW_FADE);
        if (ui::Image* glow = rewardGlowCanvas.Get()) {
            engine::Color c = glow->color();
            // From alpha 0.2 to 1.0, half of the fade time gives 0.6.
            c.a = glowFrom_ + (rewardAlpha - glowFrom_) * k;
            glow->SetColor(c);
        }
        if (k >= 1.0f) glowTime_ = -1.0f;
    }
    ui::ScrollRect* scroll = tileContainerRect.Get();
    // OnEnable sets the counter to 1: the first Update lowers it to 0 and the second sets the
    // position, leaving -1 so that it happens once. More tiles than the limit open at the left
    // end, fewer are centred.
    if (openAlignFrames_ >= 0 && openAlignFrames_-- == 0 && scroll)
        scroll->SetHorizontalNormalizedPosition(GetTileCount() > numTilesToLeftAlignOnOpen ? 0.0f : 0.5f);
    // The index moves on only when a tween stays, since erasing brings the next one to the same
    // place.
    for (std::size_t i = 0; i < widthTweens_.size();) {
        WidthTween& t = widthTweens_[i];
        TrackTileDrawerSlot* slot = t.slot.Get();
        t.time += dt;
        // A duration of zero or less finishes in one step and avoids the division.
        const float k =
            emptySlotCloseDuration > 0.0f ? std::min(1.0f, t.time / emptySlotCloseDuration) : 1.0f;
        // Written before the finished tween is dropped, so the slot ends at exactly its target
        // width.
        if (slot) slot->SetLayoutWidth(t.from + (t.to - t.from) * k);
        if (slot && k < 1.0f) {
            ++i;
            continue;
        }
        // Used by the closing gap; a new stack's tween leaves its slot active. A tween whose slot
        // has died is erased without this step.
        if (slot && t.hideWhenDone) slot->gameObject().SetActive(false);
        widthTweens_.erase(widthTweens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 0; i < scrolls_.size();) {
        Scroll& s = scrolls_[i];
        s.time += dt;
        if (!scroll) {
            scrolls_.clear();
            break;
        }
        // Lands on the exact target; this also handles a duration of 0 before the easing could
        // divide by it.
        if (s.time >= s.duration) {
            scroll->SetHorizontalNormalizedPosition(s.to);
            scrolls_.erase(scrolls_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // BackOut runs a little past the target and comes back, so the position may briefly
        // overshoot.
        scroll->SetHorizontalNormalizedPosition(
            engine::Ease(engine::EaseType::BackOut, s.time, s.from, s.to - s.from, s.duration));
        ++i;
    }
}

// ---- Carrying tiles --------------------------------------------------------------------------------------

void TrackTileDrawer::HandlePickedUp(TrackTilePiece& tile, MapCoord from) {
    // The gap may still be closing after the last drag, and that tween would shrink and hide it
    // during this one.
    std::erase_if(widthTweens_, [&](const WidthTween& t) { return t.slot.Get() == openSlot.Get(); });
    // An invalid coordinate is how a tile that did not come from the map is told apart.
    const bool fromMap = !(from == MapCoord::Invalid());
    if (fromMap) {
        SetOpenSlotShown(true);
    } else {
        const TrackTileDrawerSlot* stack = GetDrawerSlotForTile(tile);
        // A stack with tiles left stays in the row for the carried one to return to. The last tile
        // of a stack, or one with no stack, needs the gap instead.
        if (!stack || stack == openSlot.Get() || stack->tileCount() <= 1) SetOpenSlotShown(true);
    }
    if (placeTileIntoDrawerAutomatically) {
        const engine::Camera* cam = WorldCamera();
        // Distance from the top of the view, growing downwards: viewport y 0.2 gives 0.8. Without
        // a camera it is 0, the top edge.
        const float a = cam ? 1.0f - cam->WorldToViewportPoint(tile.transform().position()).y : 0.0f;
        // Remembers that the tile began below the line, so that HandleMoved does not put it
        // straight back into the drawer.
        tileWasBelowAutoPlaceThreshold_ = a > viewportPositionToPlaceIntoDrawer;
    }
}

// Keeps the gap under the carried tile and sizes it by the tile's height on screen. With automatic
// placing on, it also pulls the tile in once it crosses the line downwards.
void TrackTileDrawer::HandleMoved(TrackTilePiece& tile) {
    TrackTileDrawerSlot* gap = openSlot.Get();
    const engine::Camera* cam = WorldCamera();
    if (!gap || !cam) return;
    gap->transform().SetSiblingIndex(GetSiblingIndexFromWorldPosition(tile.transform().position()));
    const float a = 1.0f - cam->WorldToViewportPoint(tile.transform().position()).y;
    const FloatRange range =
        isExpandedStateFocused ? slotSizingViewportRanges.docked : slotSizingViewportRanges.undocked;
    const float span = range.to - range.from;
    // For a range from 0.6 to 0.8, a tile at 0.7 gives 0.5. An empty range counts as fully open.
    float b = span != 0.0f ? (a - std::min(range.from, range.to)) / span : 1.0f;
    if (b < 0.0f && !gap->gameObject().activeSelf()) gap->gameObject().SetActive(true);
    // Clamped after the test above, which needs the negative value.
    b = std::clamp(b, 0.0f, 1.0f);
    gap->SetLayoutWidth(slotSizeCurve.Evaluate(b) * TrackTileDrawerSlot::HAS_TILE_WIDTH);

    if (!placeTileIntoDrawerAutomatically) return;
    auto* drag = tile.GetComponent<DragAndDropTile>();
    if (!drag) return;
    // A tile held by another drop area is left to that area.
    if (drag->currentlyInDropArea() && drag->currentlyInDropArea() != this) return;
    // With the line at 0.8, a tile lifted at 0.9 is not taken. Moving up to 0.7 clears the flag,
    // and coming back to 0.85 then places it.
    if (a > viewportPositionToPlaceIntoDrawer && !tileWasBelowAutoPlaceThreshold_) {
        drag->EnterTileDropArea(*this);
        // Comes after entering the area, so the touch ends with the tile already assigned to the
        // drawer.
        drag->CancelActiveTouches();
    } else if (a < viewportPositionToPlaceIntoDrawer && tileWasBelowAutoPlaceThreshold_) {
        tileWasBelowAutoPlaceThreshold_ = false;
    }
}

void TrackTileDrawer::HandleFinishedDrag(TrackTilePiece&) {
    // Clears an earlier tween of the gap, so that two do not write its width in the same frame.
    std::erase_if(widthTweens_, [&](const WidthTween& t) { return t.slot.Get() == openSlot.Get(); });
    OnTilePlaced.Invoke();
    // Closes from the present width, not the full one, which avoids a jump; the gap is deactivated
    // when it reaches 0.
    if (TrackTileDrawerSlot* gap = openSlot.Get())
        widthTweens_.push_back({gap, gap->slotWidth(), 0.0f, 0.0f, true});
}

void TrackTileDrawer::HandleEnterEditMode() {
    if (ui::ScrollRect* scroll = tileContainerRect.Get()) UIEventForwarding::Push(scroll->gameObject());
    // Set even without a scroll view, since it records that edit mode was handled.
    isHandlingUIEvents_ = true;
}

void TrackTileDrawer::HandleExitEditMode() {
    if (isHandlingUIEvents_) {
        const ui::ScrollRect* scroll = tileContainerRect.Get();
        // Pops only its own entry: if something else was pushed on top, that one must stay.
        if (scroll && UIEventForwarding::Top() == &scroll->gameObject()) UIEventForwarding::Pop();
        isHandlingUIEvents_ = false;
    }
    // Touches under way end with the editing.
    for (TrackTileDrawerSlot* slot : filledSlots())
        if (TrackTilePiece* tile = slot->FirstTile())
            if (auto* drag = tile->GetComponent<DragAndDropTile>()) drag->CancelActiveTouches();
}

}  // namespace sy

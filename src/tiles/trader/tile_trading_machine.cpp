/*
 * Runs a trade's wheel from spin to collected prize, and turns the drum that shows the wheels.
 * DoTileAnimation starts the current value's wheel, at once or after a short delay, and
 * EndTileAnimation asks it to stop and pick. The wheel's decision grants the tile, while its
 * selection callback builds a copy that Update moves into place. OnClicked then hands that copy on
 * through OnDidWinTile. In both classes a timer below 0 means idle, and currentValue decides which
 * wheel the calls act on.
 */
#include "tiles/trader/tile_trading_machine.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/tile_sounds.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/trade_ledger.h"

namespace sy {

namespace {

// Values past the last wheel use the last one: with three wheels, index 3 gives wheel 2. The
// result is null when there are no wheels or the chosen one is gone.
TileMachineTileCog* Clamped(const std::vector<engine::Ref<TileMachineTileCog>>& cogs, TileValue value) {
    if (cogs.empty()) return nullptr;
    const int i = std::clamp(static_cast<int>(value), 0, static_cast<int>(cogs.size()) - 1);
    return cogs[static_cast<std::size_t>(i)].Get();
}

void SetMachineLayerInChildren(engine::GameObject& go, int layer) {
    go.layer = layer;
    for (engine::Transform* child : go.transform().children())
        SetMachineLayerInChildren(child->gameObject(), layer);
}

}  // namespace

// The drum.

TileMachineTileCog* TileTradingMachineAnim::Cog(TileValue value) const {
    return Clamped(tileCogs, value);
}

float TileTradingMachineAnim::AngleFor(TileValue value) const {
    const int i = std::clamp(static_cast<int>(value), 0, static_cast<int>(rotationForValue.size()) - 1);
    return rotationForValue[static_cast<std::size_t>(i)];
}

void TileTradingMachineAnim::Start() {
    SnapToSide(defaultValue);
}

void TileTradingMachineAnim::ShowOnly(TileValue value) {
    // Only the side in front shows its wheel; the others wait behind the drum.
    const TileMachineTileCog* front = Cog(value);
    // Wheels are compared by pointer after clamping, so a value beyond the last wheel still leaves
    // that wheel visible.
    for (const auto& ref : tileCogs)
        if (TileMachineTileCog* cog = ref.Get()) cog->gameObject().SetActive(cog == front);
}

void TileTradingMachineAnim::ShowSide(TileValue value, bool openDoor) {
    for (std::size_t i = 0; i < tileCogs.size(); ++i)
        if (static_cast<int>(i) != static_cast<int>(value))
            if (TileMachineTileCog* cog = tileCogs[i].Get()) cog->CloseWindow();
    ShowOnly(value);
    // currentValue still names the old side here, so it may only be updated after the start angle
    // is read.
    from_ = AngleFor(currentValue);
    to_ = AngleFor(value);
    time_ = 0.0f;
    // For the side already in use both angles are equal, so the drum holds still and the door is
    // neither opened nor made to peek.
    if (value == currentValue) return;
    if (TileMachineTileCog* cog = Cog(value)) {
        if (openDoor)
            cog->OpenWindow();
        else
            cog->Peek();
    }
    currentValue = value;
}

void TileTradingMachineAnim::SnapToSide(TileValue value) {
    currentValue = value;
    ShowOnly(value);
    // Cancels a turn in progress, which would otherwise overwrite the snapped angle on the next
    // update.
    time_ = -1.0f;
    if (engine::Transform* t = rotationTransform.Get())
        t->localRotation = glm::angleAxis(glm::radians(AngleFor(value)), glm::normalize(axis));
    if (TileMachineTileCog* cog = Cog(value)) cog->OpenWindow();
}

void TileTradingMachineAnim::Update() {
    if (time_ < 0.0f) return;
    time_ += engine::Time::deltaTime();
    const float t = rotationDuration > 0.0f ? std::min(1.0f, time_ / rotationDuration) : 1.0f;
    // The turn starts fast and eases out: halfway through the time t * (2 - t) is 0.75, so a turn
    // from 60 to 180 degrees already stands at 150.
    if (engine::Transform* tr = rotationTransform.Get())
        tr->localRotation =
            glm::angleAxis(glm::radians(from_ + (to_ - from_) * t * (2.0f - t)), glm::normalize(axis));
    if (t >= 1.0f) time_ = -1.0f;
}

// The machine.

void TileTradingMachine::Start() {
    if (MapTileTrader* trader = tileTrader.Get())
        chosenValue_ = trader->OnChosenTileValue.Subscribe(
            [this](MapTileTrader& t, TileValue value) { HandleOnChosenTileValue(t, value); });
    WatchCogs();
}

void TileTradingMachine::WatchCogs() {
    // Clearing first keeps a repeated call from subscribing twice, which would grant each win
    // twice.
    cogSubscriptions_.Clear();
    for (const auto& ref : tileCogs)
        if (TileMachineTileCog* cog = ref.Get())
            cogSubscriptions_ += cog->OnDecidedWinner.Subscribe(
                [this](TileMachineTileCog& c, TrackTilePiece& won) { HandleDecidedWinner(c, won); });
}

void TileTradingMachine::OnDestroy() {
    // Going while a trade decides still grants its winner.
    if (spinning_ || (CurrentActiveCog() && CurrentActiveCog()->IsTrading())) FinishTradeNow();
    // Dropped only after the trade is finished, since the grant arrives through these
    // subscriptions.
    cogSubscriptions_.Clear();
}

void TileTradingMachine::HandleOnChosenTileValue(MapTileTrader&, TileValue value) {
    SetTileValue(value);
    // Choosing a value cancels a pending recipe match, so the next spin starts without the match
    // delay.
    isProceessingMatch_ = false;
}

void TileTradingMachine::SetTileValue(TileValue value) {
    currentValue = value;
    const MapTileTrader* trader = tileTrader.Get();
    if (TileTradingMachineAnim* drum = machineAnimations.Get())
        drum->ShowSide(value,
                       trader ? trader->IsValidTileValue(value) : MapTileTrader::IsTradeValueEnabled(value));
}

void TileTradingMachine::OpenAllWindows() {
    const MapTileTrader* trader = tileTrader.Get();
    for (TileValue value : {TileValue::Wood, TileValue::Iron, TileValue::Alloy, TileValue::Platinum}) {
        const bool valid =
            trader ? trader->IsValidTileValue(value) : MapTileTrader::IsTradeValueEnabled(value);
        if (!valid) continue;
        if (TileMachineTileCog* cog = GetCogForTradeInValue(value)) cog->OpenWindow();
    }
}

// The first value picks the wheel and the second is the value its tiles carry: the Wood wheel, for
// example, can show Iron tiles. An empty list leaves the wheel as it was.
void TileTradingMachine::InitialiseWithTiles(
    TileValue value, TileValue tilesValue,
    const std::vector<std::shared_ptr<const TrackTileDefinition>>& tiles) {
    if (tiles.empty()) return;
    TileMachineTileCog* cog = GetCogForTradeInValue(value);
    if (!cog) return;
    std::vector<TileValueDefinition> shown;
    for (const auto& tile : tiles)
        shown.push_back({tile, tilesValue});
    cog->PopulateWithTiles(shown, false);
    cog->BeginSpin();
}

TileMachineTileCog* TileTradingMachine::GetCogForTradeInValue(TileValue value) const {
    return Clamped(tileCogs, value);
}

// After RecipeMatch the spin waits delaySpinAfterMatch, 0.3 seconds by default. The flag is used
// up here, so it delays one spin only, and a delay of zero or less spins at once instead of
// waiting for Update.
void TileTradingMachine::DoTileAnimation(TileValue value, bool boost) {
    currentValue = value;
    boostedSpin_ = boost;
    if (isProceessingMatch_) {
        isProceessingMatch_ = false;
        spinDelay_ = delaySpinAfterMatch;
        if (spinDelay_ <= 0.0f) {
            spinDelay_ = -1.0f;
            StartTileSpin();
        }
        return;
    }
    StartTileSpin();
}

void TileTradingMachine::StartTileSpin() {
    // Clears any waiting delay, so Update cannot start the same spin a second time.
    spinDelay_ = -1.0f;
    spinning_ = true;
    TileSounds::Raise(TileSounds::Cue::TraderBeginTradeProcess);
    if (TileMachineTileCog* cog = CurrentActiveCog()) {
        if (boostedSpin_)
            cog->SpinCrazyFast();
        else
            cog->SpinFast();
    }
}

void TileTradingMachine::EndTileAnimation() {
    // A stop asked for before the delayed spin began still spins first, so the wheel always turns.
    if (spinDelay_ >= 0.0f) StartTileSpin();
    // Remembering whether a spin was running keeps a repeated call from raising the finish cue
    // again; the IsStopping check below likewise prevents a second selection.
    const bool ending = spinning_;
    spinning_ = false;
    if (ending) TileSounds::Raise(TileSounds::Cue::TraderBeginFinishAnim);
    if (TileMachineTileCog* cog = CurrentActiveCog())
        if (cog->IsTrading() && !cog->IsStopping())
            cog->StopAndSelectTile([this](TrackTilePiece& won) { HandleOnSelectedWinningTile(won); });
}

void TileTradingMachine::FinishTradeNow() {
    TileMachineTileCog* cog = CurrentActiveCog();
    if (!cog) return;
    // A waiting or running spin goes through the normal stop first, which hands the wheel its
    // selection callback; StopNow then cuts the slowing short. A wheel already slowing needs only
    // StopNow.
    if (spinDelay_ >= 0.0f || spinning_) EndTileAnimation();
    if (cog->IsTrading()) cog->StopNow();
}

// Granting depends on the wheel's decision, not on the presentation, so the win does not wait for
// a press.
void TileTradingMachine::HandleDecidedWinner(TileMachineTileCog&, TrackTilePiece& won) {
    TradeLedger::GrantWonTile({won.tileDef, won.tileValue()});
}

void TileTradingMachine::HandleOnSelectedWinningTile(TrackTilePiece& won) {
    TrackTilePiece& copy = TrackTileBank::CreateTile(won.tileDef, won.tileValue());
    spinning_ = false;
    engine::Transform* attach =
        winningTileAttachmentTransform ? winningTileAttachmentTransform.Get() : &transform();
    // Clears what an earlier win left at the attachment point. The loop runs over a copy of the
    // child list, so changes to the real list cannot disturb it.
    for (engine::Transform* child : std::vector<engine::Transform*>(attach->children()))
        if (child->gameObject().GetComponent<TrackTilePiece>() != &copy)
            engine::Destroy(&child->gameObject());
    copy.RemoveFromBoard();
    copy.transform().SetParent(attach, false);
    copy.transform().localPosition = winningTileAttachmentOffset;
    SetMachineLayerInChildren(copy.gameObject(), machineLayer);
    copy.BlockInteraction(InteractionBlockReason::ANIMATING);
    // Dragging stays off until OnClicked turns it back on, so the copy cannot be pulled away while
    // it is presented.
    if (auto* drag = copy.GetComponent<DragAndDropTile>()) drag->SetEnabled(false);
    createdTile_ = &copy;
    showTime_ = 0.0f;
    // Read after the copy is parented and offset, so the rise starts from the place where it
    // actually appeared.
    showFrom_ = copy.transform().position();
    OnTradedTileValue.Invoke(copy.tileValue());
}

bool TileTradingMachine::IsWinnerOnShow() const {
    return createdTile_.IsAlive() && showTime_ >= repositionDelay + repositionDuration;
}

void TileTradingMachine::Update() {
    if (spinDelay_ >= 0.0f) {
        spinDelay_ -= engine::Time::deltaTime();
        if (spinDelay_ < 0.0f) StartTileSpin();
    }
    TrackTilePiece* copy = createdTile_.Get();
    if (!copy || showTime_ < 0.0f) return;
    showTime_ += engine::Time::deltaTime();
    // The copy rises out of the wheel's window to its place on show.
    engine::Transform* target = winningTileRepositionTransform.Get();
    // The clock has already advanced, so without a target the copy stays where it is but still
    // becomes collectable.
    if (!target || showTime_ < repositionDelay) return;
    const float t =
        repositionDuration > 0.0f ? std::min(1.0f, (showTime_ - repositionDelay) / repositionDuration) : 1.0f;
    // A cosine ease, slow at both ends. With the defaults, 1.0 second after appearing t and eased
    // are both 0.5, so the copy is midway at scale 1.5; it ends at twice its size.
    const float eased = 0.5f - 0.5f * std::cos(t * engine::Mathf::PI);
    copy->transform().SetPosition(glm::mix(showFrom_, target->position(), eased));
    copy->transform().localScale = engine::Vector3(1.0f + eased);
}

void TileTradingMachine::OnClicked() {
    if (!IsWinnerOnShow()) return;
    TrackTilePiece* copy = createdTile_.Get();
    // Forgotten before the event is raised, so a further press, even from within a handler, finds
    // nothing to collect.
    createdTile_.Reset();
    showTime_ = -1.0f;
    // Undoes the enlargement from the rise before the tile is handed on.
    copy->transform().localScale = engine::Vector3(1.0f);
    if (auto* drag = copy->GetComponent<DragAndDropTile>()) drag->SetEnabled(true);
    OnDidWinTile.Invoke(*copy);
}

void TileTradingMachine::Hide() {
    if (!createdTile_.IsAlive()) return;
    // The tile is the player's already: hiding collects it instead of forgetting it.
    showTime_ = repositionDelay + repositionDuration;
    // With the show time moved to its end, IsWinnerOnShow holds and OnClicked accepts the copy
    // even in mid-rise.
    OnClicked();
}

}  // namespace sy

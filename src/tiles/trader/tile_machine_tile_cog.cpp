/*
 * Runs one turning wheel of the trading machine: it fills the positions with copies of the offered
 * tiles, turns them frame by frame and picks the tile it stops on. A fill is placed at once or
 * left for Update to place after a short delay. The spin and stop calls only set a state, which
 * tells Step what speed to approach. Once a stopping wheel reaches zero speed, ComeToRest fixes
 * the winner and starts a short snap, after which FinishRest passes the winner to the stored
 * callback. The accumulated angle and the order of attachpoints together decide which position
 * wins.
 */
#include "tiles/trader/tile_machine_tile_cog.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace sy {

namespace {

// A missing definition equals only another missing one. Comparing by equivalence lets two separate
// definition objects count as the same tile.
bool SameTile(const TileValueDefinition& a, const TileValueDefinition& b) {
    if (a.value != b.value) return false;
    if (!a.tile || !b.tile) return a.tile == b.tile;
    return a.tile->IsEquivalent(*b.tile);
}

void SetLayerInChildren(engine::GameObject& go, int layer) {
    go.layer = layer;
    for (engine::Transform* child : go.transform().children())
        SetLayerInChildren(child->gameObject(), layer);
}

}  // namespace

void TileMachineTileCog::Awake() {
    if (!cogTransform) cogTransform = &transform();
    ResolveBoosted();
}

void TileMachineTileCog::OnEnable() {
    ResolveBoosted();
}

// A base speed of 360 gives a boosted 1080. Figures already above zero are kept, so calling this
// from both Awake and OnEnable is harmless, but a later change to a base value does not carry
// over.
void TileMachineTileCog::ResolveBoosted() {
    if (FastRotationSpeed_boosted <= 0.0f) FastRotationSpeed_boosted = 3.0f * fastRotationSpeed;
    if (rotationAcceleration_boosted <= 0.0f) rotationAcceleration_boosted = 3.0f * rotationAcceleration;
    if (rotationDecceleration_boosted <= 0.0f) rotationDecceleration_boosted = 3.0f * rotationDecceleration;
}

void TileMachineTileCog::OnDestroy() {
    // A wheel that goes while deciding still hands its winner over: the tiles handed in are gone.
    if (IsTrading()) StopNow();
}

TrackTilePiece* TileMachineTileCog::TileAt(int position) const {
    if (position < 0 || position >= PositionCount()) return nullptr;
    engine::Transform* point = attachpoints[static_cast<std::size_t>(position)].Get();
    if (!point) return nullptr;
    for (engine::Transform* child : point->children())
        if (auto* tile = child->GetComponent<TrackTilePiece>(); tile && !tile->IsMarkedForDestroy())
            return tile;
    return nullptr;
}

// Filling.

bool TileMachineTileCog::MatchesCurrentTiles(const TileValueDefinition& tile) const {
    if (!previousTiles_ || previousTiles_->empty()) return false;
    for (const TileValueDefinition& shown : *previousTiles_)
        if (!SameTile(shown, tile)) return false;
    return true;
}

// Order counts, because it decides the positions: {A, B} does not match {B, A}. A wheel never
// filled has no list and so differs even from an empty one.
bool TileMachineTileCog::MatchesCurrentTiles(const std::vector<TileValueDefinition>& tiles) const {
    if (!previousTiles_ || previousTiles_->size() != tiles.size()) return false;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (!SameTile((*previousTiles_)[i], tiles[i])) return false;
    return true;
}

void TileMachineTileCog::PopulateWithTiles(const std::vector<TileValueDefinition>& tiles, bool animated) {
    if (MatchesCurrentTiles(tiles)) return;
    // Recorded before the tiles are really placed, so repeating the same request during the delay
    // returns early above and does not restart the timer.
    previousTiles_ = tiles;
    state_ = State::IDLE;
    if (animated) {
        // The door closes quickly and the tiles are placed when it reopens.
        pendingPlace_ = tiles;
        pendingPlaceTime_ = quickCloseReopenTime;
        return;
    }
    // A direct fill cancels a delayed one still waiting; otherwise Update would later replace
    // these tiles with the older ones.
    pendingPlaceTime_ = -1.0f;
    ClearAndPlaceBagTiles(tiles);
}

void TileMachineTileCog::PopulateWithSpecificTile(const TileValueDefinition& tile, bool animated) {
    if (MatchesCurrentTiles(tile)) return;
    PopulateWithTiles({tile}, animated);
}

void TileMachineTileCog::ClearExistingTiles() {
    for (const auto& ref : attachpoints) {
        engine::Transform* point = ref.Get();
        if (!point) continue;
        // A copy, because SetParent below takes children off the point while the loop runs.
        const std::vector<engine::Transform*> children = point->children();
        for (engine::Transform* child : children) {
            if (auto* tile = child->GetComponent<TrackTilePiece>()) {
                tile->UnblockInteraction(InteractionBlockReason::TRADE_MACHINE);
                TrackTileBank::DestroyTile(*tile);
            } else {
                engine::Destroy(&child->gameObject());
            }
            // Gone from the wheel at once, so the new tiles are the only ones found on it.
            child->SetParent(nullptr, false);
        }
    }
}

void TileMachineTileCog::ClearAndPlaceBagTiles(const std::vector<TileValueDefinition>& tiles) {
    ClearExistingTiles();
    const int n = static_cast<int>(tiles.size());
    if (n == 0) return;
    // Whole division: 10 positions and 3 tiles give 3 copies each on positions 0 to 8, and
    // position 9 stays empty. More tiles than positions gives 0 copies and an empty wheel.
    const int copies = PositionCount() / n;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < copies; ++c)
            AttachTileToSlot(i + c * n, tiles[static_cast<std::size_t>(i)]);
}

void TileMachineTileCog::AttachTileToSlot(int position, const TileValueDefinition& tile) {
    if (!tile.tile || position < 0 || position >= PositionCount()) return;
    engine::Transform* point = attachpoints[static_cast<std::size_t>(position)].Get();
    if (!point) return;
    TrackTilePiece& piece = TrackTileBank::CreateTile(tile.tile, tile.value);
    piece.transform().SetParent(point, false);
    piece.RemoveFromBoard();
    // A tile on the wheel is a picture: never dragged, never in a drop area.
    if (auto* drag = piece.GetComponent<DragAndDropTile>()) drag->SetEnabled(false);
    piece.BlockInteraction(InteractionBlockReason::TRADE_MACHINE);
    SetLayerInChildren(piece.gameObject(), tileLayer);
    piece.transform().localPosition = tileOffset;
}

void TileMachineTileCog::OpenWindow() {
    if (isWindowOpen_) return;
    isWindowOpen_ = true;
}

void TileMachineTileCog::CloseWindow() {
    if (!isWindowOpen_) return;
    isWindowOpen_ = false;
}

// Turning.

void TileMachineTileCog::StopAndSelectTile(WinnerCallback callback) {
    onSelectedWinningTile_ = std::move(callback);
    state_ = State::STOPPING;
}

// The target decides, so a wheel bound for the boosted speed uses the boosted rate from the start:
// with the defaults, 0 to 1080 at 540 takes 2 seconds.
float TileMachineTileCog::GetAccel(float targetSpeed) const {
    return targetSpeed > fastRotationSpeed ? rotationAcceleration_boosted : rotationAcceleration;
}

// The present speed decides, so the rate changes on the way down: from 1080 the defaults lose 180
// a second for 4 seconds, then from 360 they lose 60 a second for 6 more.
float TileMachineTileCog::GetDeccel(float currentSpeed) const {
    return currentSpeed > fastRotationSpeed ? rotationDecceleration_boosted : rotationDecceleration;
}

bool TileMachineTileCog::UpdateRotationSpeed(float target, float dt) {
    if (target > currentRotationSpeed_) {
        currentRotationSpeed_ += GetAccel(target) * dt;
        if (currentRotationSpeed_ >= target) {
            currentRotationSpeed_ = target;
            return true;
        }
        return false;
    }
    if (target < currentRotationSpeed_) {
        currentRotationSpeed_ -= GetDeccel(currentRotationSpeed_) * dt;
        if (currentRotationSpeed_ <= target) {
            currentRotationSpeed_ = target;
            return true;
        }
    }
    return false;
}

void TileMachineTileCog::Update() {
    // A negative time means no fill is waiting, while a delay of 0 still places on the next
    // Update. Placing comes before Step, so a stop decided in this frame already finds the new
    // tiles.
    if (pendingPlaceTime_ >= 0.0f) {
        pendingPlaceTime_ -= engine::Time::deltaTime();
        if (pendingPlaceTime_ < 0.0f) ClearAndPlaceBagTiles(pendingPlace_);
    }
    Step(engine::Time::deltaTime());
}

void TileMachineTileCog::Step(float dt) {
    // The snap is handled ahead of the switch because the wheel is RESTING by then, and the switch
    // would return without moving it.
    if (snapTime_ >= 0.0f) {
        snapTime_ += dt;
        const float t = comeToRestDuration > 0.0f ? std::min(1.0f, snapTime_ / comeToRestDuration) : 1.0f;
        const float eased = t * t * (3.0f - 2.0f * t);
        ApplyRotation(snapFrom_ + (snapTo_ - snapFrom_) * eased);
        if (t >= 1.0f) FinishRest();
        return;
    }
    switch (state_) {
        case State::SLOW:
            UpdateRotationSpeed(slowRotationSpeed, dt);
            break;
        case State::FAST:
            UpdateRotationSpeed(fastRotationSpeed, dt);
            break;
        case State::VERY_FAST:
            UpdateRotationSpeed(FastRotationSpeed_boosted, dt);
            break;
        case State::STOPPING:
            UpdateRotationSpeed(0.0f, dt);
            break;
        case State::IDLE:
        case State::RESTING:
            return;
    }
    currentRotation_ += currentRotationSpeed_ * dt;
    ApplyRotation(currentRotation_);
    if (state_ == State::STOPPING && currentRotationSpeed_ <= 0.0f) ComeToRest();
}

void TileMachineTileCog::ApplyRotation(float angle) {
    // The angle is negated so that, on a ring laid out at rising angles about the axis, higher
    // positions come to the front as the total grows, as WinnerFor counts them.
    if (engine::Transform* cog = cogTransform.Get())
        cog->localRotation = glm::angleAxis(glm::radians(-angle), glm::normalize(rotationAxis));
}

// With 10 positions (step 36), margin 5 and winningIndex 0, an angle of 100 gives k = floor(105 ÷
// 36) = 2: position 2 wins and the wheel rolls back to 72. An angle of 104 gives floor(109 ÷ 36) =
// 3: position 3 wins and it rolls on to 108.
std::pair<int, float> TileMachineTileCog::WinnerFor(float rotation, int positions, int winningIndex,
                                                    float margin) {
    if (positions <= 0) return {-1, rotation};
    const float step = 360.0f / static_cast<float>(positions);
    const long long k = static_cast<long long>(std::floor((rotation + margin) / step));
    // The second modulo keeps a negative k in range: -1 with 10 positions becomes 9.
    const int winner = static_cast<int>(((k + winningIndex) % positions + positions) % positions);
    return {winner, static_cast<float>(k) * step};
}

void TileMachineTileCog::ComeToRest() {
    state_ = State::RESTING;
    currentRotationSpeed_ = 0.0f;
    const auto [position, snap] =
        WinnerFor(currentRotation_, PositionCount(), winningIndex, marginOfErrorDegrees);
    lastWinningPosition_ = position;
    TrackTilePiece* won = TileAt(position);
    if (!won) {
        // An empty position (a wheel not filled in whole multiples): the nearest earlier filled one wins,
        // so a stop always has a tile to grant.
        for (int back = 1; back < PositionCount() && !won; ++back) {
            const int p = ((position - back) % PositionCount() + PositionCount()) % PositionCount();
            if ((won = TileAt(p))) lastWinningPosition_ = p;
        }
    }
    winner_ = won;
    if (won) {
        OnDecidedWinner.Invoke(*this, *won);
    } else {
        engine::Log::Error("TileMachineTileCog '{0}': stopped on a wheel without tiles", gameObject().name);
    }
    snapFrom_ = currentRotation_;
    snapTo_ = snap;
    currentRotation_ = snap;
    snapTime_ = 0.0f;
}

void TileMachineTileCog::StopNow() {
    // A resting wheel already has its winner; deciding again would raise OnDecidedWinner a second
    // time.
    if (state_ != State::RESTING) {
        state_ = State::STOPPING;
        ComeToRest();
    }
    snapTime_ = comeToRestDuration;
    ApplyRotation(snapTo_);
    FinishRest();
}

void TileMachineTileCog::FinishRest() {
    if (snapTime_ < 0.0f) return;
    snapTime_ = -1.0f;
    state_ = State::IDLE;
    CloseWindow();
    OnTileSlideOut.Invoke();
    // Taken out and cleared before the call, so a callback that asks for another stop can store
    // its own without it being wiped here.
    WinnerCallback callback = std::move(onSelectedWinningTile_);
    onSelectedWinningTile_ = nullptr;
    TrackTilePiece* won = winner_.Get();
    if (!callback) {
        engine::Log::Error(
            "ERROROROROR - Trader stopped spinning - but nothing was listening to take the winner!!?!?!");
        return;
    }
    if (won) callback(*won);
}

}  // namespace sy

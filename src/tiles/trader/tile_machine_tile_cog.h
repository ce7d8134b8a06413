#pragma once
// TileMachineTileCog: one wheel of the trading machine, carrying copies of the tiles on offer on its
// positions. It turns by frame time: it approaches a target speed with a fixed acceleration (three times
// faster for the boosted speed) and, told to stop, slows to rest at a fixed deceleration. The winner is
// not drawn: it is the tile at the winning position once the wheel has come to rest,
//     k = floor((currentRotation + marginOfErrorDegrees) ÷ step),  winner = (k + winningIndex) mod n,
// with step = 360 ÷ n for n positions; then the wheel snaps to k × step.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace engine {
class Transform;
}

namespace sy {

class TrackTilePiece;

class TileMachineTileCog : public engine::Behaviour {
  public:
    enum class State { IDLE = 0, SLOW = 1, FAST = 2, VERY_FAST = 3, STOPPING = 4, RESTING = 5 };
    using WinnerCallback = std::function<void(TrackTilePiece&)>;

    engine::Ref<engine::Transform> cogTransform;
    /// The wheel's positions in order around it.
    std::vector<engine::Ref<engine::Transform>> attachpoints;
    int winningIndex = 0;
    engine::Vector3 tileOffset{0.0f, 0.2f, 0.0f};
    engine::Vector3 rotationAxis{1.0f, 0.0f, 0.0f};
    int tileLayer = 5;

    // Degrees per second, and per second squared.
    float slowRotationSpeed = 36.0f;
    float fastRotationSpeed = 360.0f;
    float FastRotationSpeed_boosted = 0.0f;  // 0 or less: 3 × fastRotationSpeed
    float rotationAcceleration = 180.0f;
    float rotationAcceleration_boosted = 0.0f;  // 0 or less: 3 × rotationAcceleration
    float rotationDecceleration = 60.0f;
    float rotationDecceleration_boosted = 0.0f;  // 0 or less: 3 × rotationDecceleration
    float marginOfErrorDegrees = 5.0f;
    float quickCloseReopenTime = 0.2f;
    /// Seconds of the final snap.
    float comeToRestDuration = 0.25f;

    static inline engine::Event<> OnTileSlideOut;
    /// Raised when the wheel has decided its winner, before the save is written (the trader grants it).
    engine::Event<TileMachineTileCog&, TrackTilePiece&> OnDecidedWinner;

    State state() const { return state_; }
    float currentRotation() const { return currentRotation_; }
    float currentRotationSpeed() const { return currentRotationSpeed_; }
    bool isWindowOpen() const { return isWindowOpen_; }
    const std::optional<std::vector<TileValueDefinition>>& previousTiles() const { return previousTiles_; }
    /// The tile piece on a position, or null.
    TrackTilePiece* TileAt(int position) const;
    int PositionCount() const { return static_cast<int>(attachpoints.size()); }
    /// The position that won the last stop (-1 before any).
    int lastWinningPosition() const { return lastWinningPosition_; }

    // Filling.
    void PopulateWithTiles(const std::vector<TileValueDefinition>& tiles, bool animated);
    void PopulateWithSpecificTile(const TileValueDefinition& tile, bool animated);
    bool MatchesCurrentTiles(const TileValueDefinition& tile) const;
    bool MatchesCurrentTiles(const std::vector<TileValueDefinition>& tiles) const;
    void ClearExistingTiles();
    /// Tile i on positions i, i + n, i + 2n … (p ÷ n copies each); the rest stay empty.
    void ClearAndPlaceBagTiles(const std::vector<TileValueDefinition>& tiles);
    void AttachTileToSlot(int position, const TileValueDefinition& tile);

    // The door of the wheel.
    void OpenWindow();
    void CloseWindow();
    void Peek() {}

    // Turning.
    void BeginSpin() { state_ = State::SLOW; }
    void SpinFast() { state_ = State::FAST; }
    void SpinCrazyFast() { state_ = State::VERY_FAST; }
    void StopAndSelectTile(WinnerCallback callback);
    bool IsStopping() const { return state_ == State::STOPPING; }
    /// Whether the wheel turns towards a stop or to trade (not the idle slow turn).
    bool IsTrading() const { return state_ == State::FAST || state_ == State::VERY_FAST || IsStopping(); }
    float GetAccel(float targetSpeed) const;
    float GetDeccel(float currentSpeed) const;
    /// Moves the speed towards the target by one frame's acceleration; true when it reached the target.
    bool UpdateRotationSpeed(float target, float dt);
    /// One frame of turning.
    void Step(float dt);
    /// Decides the winner from the angle turned so far.
    void ComeToRest();
    /// Stops now: the winner is decided from the angle turned so far and the snap ends at once. Used when
    /// the trade is closed or confirmed while the wheel still turns.
    void StopNow();
    /// (winning position, snap angle) for an angle turned in total.
    static std::pair<int, float> WinnerFor(float rotation, int positions, int winningIndex, float margin);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyRotation(float angle);
    void FinishRest();
    void ResolveBoosted();

    State state_ = State::IDLE;
    float currentRotation_ = 0.0f;
    float currentRotationSpeed_ = 0.0f;
    bool isWindowOpen_ = false;
    std::optional<std::vector<TileValueDefinition>> previousTiles_;
    std::vector<TileValueDefinition> pendingPlace_;
    float pendingPlaceTime_ = -1.0f;
    WinnerCallback onSelectedWinningTile_;
    engine::Ref<TrackTilePiece> winner_;
    int lastWinningPosition_ = -1;
    // The final snap: from the angle at rest to the winner's angle.
    float snapFrom_ = 0.0f, snapTo_ = 0.0f, snapTime_ = -1.0f;
};

}  // namespace sy

#pragma once
// TileTradingMachine: the animated part of the trader: a drum with one side per tradable value, each with
// a wheel (TileMachineTileCog) behind its door. A trade spins the traded value's wheel; told to stop, the
// wheel slows to rest and its winner is granted at once (TradeLedger). A copy of the tile won is then
// presented and, once it has settled, a press collects it (OnDidWinTile).
#include <array>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/tile_machine_tile_cog.h"

namespace engine {
class Transform;
}

namespace sy {

class MapTileTrader;
class TrackTilePiece;

/// TileTradingMachineAnim: the drum: it turns to the side of the value in use.
class TileTradingMachineAnim : public engine::Behaviour {
  public:
    std::array<float, 3> rotationForValue{60.0f, 180.0f, 300.0f};
    engine::Vector3 axis{1.0f, 0.0f, 0.0f};
    TileValue defaultValue = TileValue::Wood;
    TileValue currentValue = TileValue::Wood;
    engine::Ref<engine::Transform> rotationTransform;
    float rotationDuration = 0.4f;
    std::vector<engine::Ref<TileMachineTileCog>> tileCogs;

    /// Turns to the value's side and opens its door (or lets it peek when `openDoor` is false).
    void ShowSide(TileValue value, bool openDoor);
    /// Stands on the value's side at once with its door open.
    void SnapToSide(TileValue value);
    float AngleFor(TileValue value) const;
    void ShowOnly(TileValue value);

  protected:
    void Start() override;
    void Update() override;

  private:
    TileMachineTileCog* Cog(TileValue value) const;
    float from_ = 0.0f, to_ = 0.0f, time_ = -1.0f;
};

class TileTradingMachine : public engine::Behaviour {
  public:
    engine::Ref<MapTileTrader> tileTrader;
    engine::Ref<TileTradingMachineAnim> machineAnimations;
    /// One wheel per value: Wood, Iron, Alloy (lookups clamp the index).
    std::vector<engine::Ref<TileMachineTileCog>> tileCogs;
    float delaySpinAfterMatch = 0.3f;
    TileValue currentValue = TileValue::Wood;
    engine::Ref<engine::Transform> winningTileAttachmentTransform;
    engine::Vector3 winningTileAttachmentOffset{0.0f, 0.2f, 0.0f};
    /// Where the copy of the tile won ends up on show (the reward rays' place), and how it gets there.
    engine::Ref<engine::Transform> winningTileRepositionTransform;
    float repositionDelay = 0.5f;
    float repositionDuration = 1.0f;
    int machineLayer = 5;

    engine::Event<TrackTilePiece&> OnDidWinTile;
    static inline engine::Event<TileValue> OnTradedTileValue;

    bool spinning() const { return spinning_; }
    bool isProceessingMatch() const { return isProceessingMatch_; }
    TrackTilePiece* createdTile() const { return createdTile_.Get(); }
    /// The copy of the tile won has settled and waits for a press.
    bool IsWinnerOnShow() const;

    void SetTileValue(TileValue value);
    void HandleOnChosenTileValue(MapTileTrader&, TileValue value);
    void OpenAllWindows();
    void InitialiseWithTiles(TileValue value, TileValue tilesValue,
                             const std::vector<std::shared_ptr<const TrackTileDefinition>>& tiles);
    TileMachineTileCog* CurrentActiveCog() const { return GetCogForTradeInValue(currentValue); }
    TileMachineTileCog* GetCogForTradeInValue(TileValue value) const;
    void RecipeMatch() { isProceessingMatch_ = true; }
    void DoTileAnimation(TileValue value, bool boost);
    void StartTileSpin();
    void EndTileAnimation();
    /// Decides now, whatever the wheel is doing: used when the trade is closed or confirmed mid-spin.
    void FinishTradeNow();
    void HandleOnSelectedWinningTile(TrackTilePiece& won);
    /// A press: collects the copy on show.
    void OnClicked();
    /// The window is going: a copy still on show is collected rather than lost.
    void Hide();
    void SetTutorialRunning(bool running) { tutorialRunning_ = running; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleDecidedWinner(TileMachineTileCog& cog, TrackTilePiece& won);
    void WatchCogs();

    bool spinning_ = false;
    bool isProceessingMatch_ = false;
    bool tutorialRunning_ = false;
    bool boostedSpin_ = false;
    float spinDelay_ = -1.0f;  // below 0: no delayed spin waiting
    engine::Ref<TrackTilePiece> createdTile_;
    float showTime_ = -1.0f;  // seconds since the copy appeared; below 0: none
    engine::Vector3 showFrom_{0.0f};
    engine::SubscriptionSet cogSubscriptions_;
    engine::Subscription chosenValue_;
};

}  // namespace sy

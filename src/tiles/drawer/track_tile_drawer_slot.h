#pragma once
// TrackTileDrawerSlot: one stack of identical tiles (same value, same shape): the one tile object it shows
// on its attach point, the count, a counter and a bounce when tiles arrive. Slots of the tile drawer are
// made, sorted and removed by the drawer; a slot without a drawer (a panel's tile grid) stays when emptied.
// A stack of five or more tradable tiles offers a quick trade of the whole stack while the drawer is
// extended for trading.
#include <optional>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/tile_value_utilities.h"
#include "tiles/track_tile_definition.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class LayoutElement;
}  // namespace ui
}  // namespace engine

namespace sy {

class TrackTileDrawer;
class TrackTileDrawerSlotCounter;
class TileTraderQueue;
class TileUI;
class TrackTilePiece;

/// How tiles fly into a slot and how the slot bounces.
struct TrackTileDrawerSlotData {
    float tileAddedBounceDistance = 100.0f;
    float tileTweenIntoSlotDuration = 0.35f;
    engine::Vector3 tileTweenIntoSlotOffset{0.0f};
    float bounceOutDuration = 0.08f;
    float bounceInDuration = 0.15f;
};

class TrackTileDrawerSlot : public engine::Behaviour {
  public:
    static constexpr int AMOUNT_TO_ENABLE_QUICK_TRADE = 5;
    static constexpr float HIDDEN_WIDTH = 0.0f;
    static constexpr float HAS_TILE_WIDTH = 120.0f;
    /// Strip pixels per map unit of the tile shown on the attach point.
    static constexpr float TILE_SCALE_IN_SLOT = 30.0f;
    static constexpr const char* QUICK_TRADE_KEY = "UI_TileTrader_QuickStack";

    struct StoredTile {
        engine::Ref<TrackTilePiece> tile;
        int count = 0;
    };

    /// A slot object under `parent`: a rectangle with a layout width, an attach point and a counter.
    static TrackTileDrawerSlot& Create(engine::Transform& parent, const std::string& name);

    TrackTileDrawerSlotData slotData;
    engine::Ref<TrackTileDrawer> drawer;
    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<TrackTileDrawerSlotCounter> counterDisplay;
    float animTweenZDepth = 8.0f;
    /// Trades the whole stack in; shown while the drawer is extended for trading and the stack may trade.
    engine::Ref<engine::ui::Button> quickTradeButton;
    /// The quick trade's picture of the stack's tile (its connections' icons); may be absent.
    engine::Ref<TileUI> quickTradeTileGraphic;
    /// The trade queue; the one on "/Canvas/TileTradePanel" when not set.
    engine::Ref<TileTraderQueue> tileTraderQueue;

    static inline engine::Event<TrackTileDrawerSlot&> OnTradePotentialChanged;

    TrackTilePiece* FirstTile() const;
    int tileCount() const { return tileData_ ? tileData_->count : 0; }
    bool HasTile() const { return FirstTile() != nullptr; }
    bool MatchesTile(const TrackTilePiece& tile) const;
    bool MatchesTile(const TrackTileDefinition& definition, TileValue value) const;
    bool MatchesTileValue(TileValue value) const;
    bool CanMatchConnection(const SquareGridConnection& c) const;
    bool CanMatchConnection(const SquareGridConnection& c, TileValue minimum) const;
    TileRarity tileRarity() const;
    std::int32_t GetTileHash() const;

    /// Takes `n` tiles at once: the first tile object becomes the shown one, later ones go back.
    void AddTiles(TrackTilePiece& tile, int n);
    /// Takes one tile that flies from where it is into the slot.
    void AddTileAnimated(TrackTilePiece& tile, bool fromWorld);
    /// Gives up one tile (the picked one leaves with the finger; a new copy is shown if any remain).
    void RemoveTile(TrackTilePiece& picked);
    /// Returns the shown tile and destroys the slot.
    void Destroy();
    void TileAddedBounce(float delay);
    void UpdateLabel();

    float slotWidth() const;
    void SetLayoutWidth(float w);
    /// The stack holds five or more tiles of a tradable value, the queue is idle, the player has traded
    /// before and the layout may be traded from.
    bool CanDoQuickTrade() const;
    /// The player's first trade is behind them (the tutorial's flag).
    static bool IsQuickTradeEnabled();
    void OnQuickTradePressed();
    bool IsShowingQuickTrade() const { return isShowingQuickTrade_; }
    void SetIsShowingQuickTrade(bool value);
    /// Tiles still flying into the slot.
    int FlyingTileCount() const { return static_cast<int>(flights_.size()); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Flight {
        engine::Ref<TrackTilePiece> tile;
        engine::Vector3 from{0.0f};
        engine::Quaternion fromRotation = engine::IdentityQuaternion();
        engine::Vector3 fromScale{1.0f};
        float time = 0.0f;
        bool fromWorld = false;
        bool isNew = false;
    };
    void TakeAsShownTile(TrackTilePiece& tile);
    /// At rest on the attach point, on the tile layer.
    void PutOnAttachPoint(TrackTilePiece& tile);
    void Land(const Flight& f);
    engine::ui::LayoutElement* layout() const;

    engine::SubscriptionSet subscriptions_;
    std::optional<StoredTile> tileData_;
    std::vector<Flight> flights_;
    bool isShowingQuickTrade_ = false;
    bool hasInitialOffsetPosition_ = false;
    engine::Vector3 initialOffsetPosition_{0.0f};
    float bounceTime_ = -1.0f;  // below 0: no bounce playing
    float bounceDelay_ = 0.0f;
};

}  // namespace sy

#pragma once
// TrackTileDrawer: the strip at the bottom of the world map that holds every tile the player owns but has
// not laid. Identical tiles share one stack (TrackTileDrawerSlot). It is a drop area: tiles are lifted out
// of it onto the map and dropped back in; while a tile is carried it opens a gap where the tile would land,
// and a tile carried down to the bottom edge drops in by itself. Stacks stay sorted by value, then by
// bank order. One drawer per map scene, reached through the map's context. It docks into three places
// (moved by its tweener), hides while the trader's wheel decides a trade, and glows when tiles are received.
#include <array>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/ref.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/player_tile_bank.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "worldmap/cell_object.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class ScrollRect;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class MapContext;

class TrackTileDrawer : public TileDropArea {
  public:
    enum class DockType { Normal = 0, Hidden = 1, Extended = 2 };
    struct SlotSizeViewportRanges {
        FloatRange undocked{0.55f, 0.8f};
        FloatRange docked{0.45f, 0.7f};
    };
    static constexpr float DRAG_DOT_PRODUCT = 0.6f;
    static constexpr float DRAG_FROM_DRAWER_DIST = 20.0f;

    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::ui::ScrollRect> tileContainerRect;
    engine::Ref<engine::ui::RectTransform> tileContainerTransform;
    /// The template of every stack and the gap shown where a carried tile would land; never holds tiles.
    engine::Ref<TrackTileDrawerSlot> openSlot;
    int numTilesToLeftAlignOnOpen = 7;
    SlotSizeViewportRanges slotSizingViewportRanges;
    /// Gap width as a fraction of a full stack, by the carried tile's progress through the range.
    engine::AnimationCurve slotSizeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float emptySlotCloseDuration = 0.2f;
    bool placeTileIntoDrawerAutomatically = true;
    float viewportPositionToPlaceIntoDrawer = 0.95f;
    /// While true the drawer counts as docked for its gap (a state that extends it has focus).
    bool isExpandedStateFocused = false;
    /// A glow over the drawer that lights up for received tiles, and the opacity it fades to.
    engine::Ref<engine::ui::Image> rewardGlowCanvas;
    float rewardAlpha = 0.75f;
    static constexpr float REWARD_GLOW_FADE = 0.5f;
    /// Moves the drawer between its places, one per docking type (Normal, Hidden, Extended).
    engine::Ref<UIShowHideTween> tweener;
    std::array<UIShowHideTween::PositionTweenSettings, 3> positions{};

    static inline engine::Event<> OnNewTileAddedToDrawer;
    static inline engine::Event<> OnTilePlaced;
    static inline engine::Event<bool> OnTradingEnabled;

    // Drop area.
    void AddDragAndDropObject(DragAndDropObject& obj) override;
    void RemoveDragAndDropObject(DragAndDropObject& obj) override;
    bool CheckForInitialDragOutOfDropArea(const engine::ui::PointerEventData& e,
                                          engine::Vector2 press) override;
    bool CheckForDragOutOfDropArea(const engine::ui::PointerEventData& e, engine::Vector2 press) override;

    // Adding and removing.
    void AddTiles(TrackTilePiece& tile, int number);
    void AddTileAnimated(TrackTilePiece& tile, bool fromWorld);
    void RemoveTile(TrackTilePiece& tile);
    TrackTilePiece* PopMostNumerousMostCommonMatchingTile(TileValue value);
    void RemoveAllTilesFromDrawer();
    void RemoveRow(TrackTileDrawerSlot& slot);

    // Queries.
    int GetTileCount() const;
    int GetTileCount(TileValue value) const;
    int GetTileSlotCount() const;
    bool HasAnyTileOfValue(TileValue value) const;
    TrackTileDrawerSlot* GetDrawerSlotForTile(const TrackTileDefinition& definition, TileValue value) const;
    TrackTileDrawerSlot* GetDrawerSlotForTile(const TrackTilePiece& tile) const;
    std::vector<PlayerTileBank::DrawerStack> GetTilesToSave() const;
    std::int32_t GetTileHash() const;
    bool FindTileMatching(const SquareGridConnection& c, TileValue minimum) const;
    TrackTileDrawerSlot* GetSlotWithNumerousMatchingTile(TileValue value) const;
    TrackTileDrawerSlot* GetSlotWithNumerousMostCommonMatchingTileWith(TileValue value) const;
    TrackTileDrawerSlot* FindSimilarSlot(TileValue value,
                                         const std::vector<SquareGridConnection>& wanted) const;
    /// The stacks in display order.
    std::vector<TrackTileDrawerSlot*> filledSlots() const;

    // Display and scrolling.
    int GetSiblingIndexFromWorldPosition(engine::Vector3 world) const;
    float GetScrollPositionOfTile(int index) const;
    void ScrollDrawToPosition(float normalised, float duration);
    void BlockTileInput(InteractionBlockReason reason);
    void UnblockTileInput(InteractionBlockReason reason);
    void DockTileDrawer(DockType type);
    DockType currentDockingState() const { return currentDockingState_; }
    /// Fades the glow in (when the drawer is on screen); nothing fades it back.
    void ShowRewardGlow();
    bool IsGlowFading() const { return glowTime_ >= 0.0f; }
    bool TradingIsEnabled() const { return tradingIsEnabled_; }
    void SetTradingIsEnabled(bool value);
    bool isHandlingUIEvents() const { return isHandlingUIEvents_; }
    void SortTileDrawer();
    /// The map's context the drawer answers to (the map assembly hands it over); null before that.
    MapContext* context() const;
    void SetContext(MapContext& context);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    TrackTileDrawerSlot& GetOrCreateSlotForTile(const TrackTilePiece& tile, bool allowAnimation);
    void HandlePickedUp(TrackTilePiece& tile, MapCoord from);
    void HandleMoved(TrackTilePiece& tile);
    void HandleFinishedDrag(TrackTilePiece& tile);
    void HandleEnterEditMode();
    void HandleExitEditMode();
    engine::Camera* WorldCamera() const;
    engine::Camera* UiCamera() const;
    void SetOpenSlotShown(bool shown);
    void CancelAllTouches();

    engine::Ref<MapContext> context_;
    std::vector<engine::Ref<TrackTileDrawerSlot>> filledSlots_;
    engine::SubscriptionSet subscriptions_;
    DockType currentDockingState_ = DockType::Normal;
    bool tradingIsEnabled_ = false;
    bool isHandlingUIEvents_ = false;
    bool tileWasBelowAutoPlaceThreshold_ = false;
    // Width tweens of the gap and of new stacks: (slot, from, to, elapsed); the gap hides at width 0.
    struct WidthTween {
        engine::Ref<TrackTileDrawerSlot> slot;
        float from = 0.0f, to = 0.0f, time = 0.0f;
        bool hideWhenDone = false;
    };
    std::vector<WidthTween> widthTweens_;
    struct Scroll {
        float from = 0.0f, to = 0.0f, time = 0.0f, duration = 0.0f;
    };
    std::vector<Scroll> scrolls_;
    int openAlignFrames_ = -1;
    float glowTime_ = -1.0f;  // the glow's fade: below 0 none, else seconds since it began
    float glowFrom_ = 0.0f;   // frames until the opening scroll position is set (-1: none pending)
};

}  // namespace sy

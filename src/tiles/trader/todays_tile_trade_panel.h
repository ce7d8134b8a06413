#pragma once
// TodaysTileTradePanel: the small panel that shows the trader's Iron and Alloy tiles of the day for a few
// seconds when the player enters the map's edit mode (by default once per visit of the map). Each row
// (TodaysTileTradeRow) holds the shapes it shows and draws each as a plate with its track arms. The
// open-trader button's tint covers the rows' pictures too, so a greyed-out button greys them with it. The
// layout follows the screen's shape: it is read again one frame after the screen's size changes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/track_tile_definition.h"

namespace engine {
class Transform;
namespace ui {
class Graphic;
class Image;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace sy {

class TileTraderData;
class TwoToneButton;
class UIShowHideTween;

class TodaysTileTradeRow : public engine::Behaviour {
  public:
    /// One tile picture: a plate of the value's colour, an arm from the middle towards each side it
    /// joins, and a hub where the arms meet.
    struct Picture {
        engine::Ref<engine::ui::Image> plate;
        std::array<engine::Ref<engine::ui::Image>, 4> arms;  // north, east, south, west
        engine::Ref<engine::ui::Image> hub;
    };

    /// The row's tile pictures, as the shapes they show (null: an empty picture).
    std::vector<std::shared_ptr<const TrackTileDefinition>> tiles;
    std::vector<Picture> pictures;

    /// A row of `count` pictures on `colour` plates under `parent`, each `size` canvas units square.
    static TodaysTileTradeRow& Create(engine::Transform& parent, const std::string& name, int count,
                                      engine::Color colour, float size);
    /// Shows the i-th shape on the i-th picture, for as many as both have.
    void ShowTiles(const std::vector<std::shared_ptr<const TrackTileDefinition>>& definitions);
    /// Appends every image the row's pictures are made of.
    void AddCreatedToList(std::vector<engine::Ref<engine::ui::Graphic>>& list) const;
};

class TodaysTileTradePanel : public engine::Behaviour {
  public:
    static constexpr float TOP_PADDING = 30.0f;

    engine::Ref<TodaysTileTradeRow> ironRow;
    engine::Ref<TodaysTileTradeRow> alloyRow;
    engine::Ref<TodaysTileTradeRow> platinumRow;
    std::shared_ptr<TileTraderData> tileTraderData;
    engine::Ref<UIShowHideTween> showHideTween;
    float showDuration = 5.0f;
    float showDelay = 1.0f;
    float switchWhenAspectLessThan = 1.0f;
    /// The sound group of the alert; none for silence.
    std::string playSoundOnOpen;
    engine::Ref<TwoToneButton> tileTradeButton;
    engine::Ref<engine::ui::VerticalLayoutGroup> tilesLayoutGroup;

    bool isShowing() const { return showing_; }
    bool isPortrait() const { return portrait_; }
    bool CanShow() const;
    bool HasSeenPanelToday() const;
    /// After the delay: marks the tiles seen, shows the day's Iron and Alloy tiles, hides after a while.
    void Show();
    void Hide();
    void UpdateLayout();
    /// Plays the alert's sound group (the panel's look calls it as it appears).
    void PlayAlertSound() const;
    /// The button's graphics become its own ones followed by the rows' pictures, and its look is applied.
    void CleanupButtonImages(TwoToneButton& button) const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void Reveal();

    engine::SubscriptionSet subscriptions_;
    bool showing_ = false;
    bool portrait_ = false;
    float delay_ = -1.0f;   // below 0: no reveal waiting
    float hideIn_ = -1.0f;  // below 0: no hide waiting
    engine::Vector2 screen_{0.0f};
    bool relayoutNextFrame_ = false;
};

}  // namespace sy

#pragma once
// FactoryConnectionsWindow: while the layout is edited and a factory has the edit mode's focus, this window
// lists the factory's port slots, one row per available slot in slot order: the city joined through it (or
// an empty or locked slot), the tile tiers of the path to that city and the data column the player chose
// (a tap on the window moves every window on to the next). Above the rows stand the factory's name, its
// unlocked keys and its connected slots, with the change of both since the edit mode began. The window
// keeps each factory's snapshot from the start of the edit mode and builds its rows from how each slot
// changed; arrow buttons step through the connected factories by map column. It follows the port view
// state; the escape key closes it.
//
// Made in code under the map screens' canvas (FactoryConnectionsWindow::Create).
#include <string>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/events/event_handlers.h"
#include "mapscreens/factory/factory_connection_key_count_break.h"
#include "mapscreens/factory/factory_window_data_type.h"
#include "mapscreens/factory/summary_pre_post_change_statement.h"
#include "mapscreens/states/menu_state_panel.h"
#include "shipments/factory_snapshot.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class FactoryConnectionKeyCountBreak;
class FactoryConnectionTileValueSummary;
class MapLocationFactory;
class MapTileLocation;
class TwoToneButton;
class WorldPanning;

class FactoryConnectionsWindow : public MenuStatePanel, public engine::ui::IPointerClickHandler {
  public:
    using DataType = FactoryWindowDataType;
    static constexpr float ROW_HEIGHT = 38.0f;
    static constexpr float WIDTH = 560.0f;

    /// The window under `canvas`, following the state named `portViewState`; `camera` is the map's.
    static FactoryConnectionsWindow& Create(engine::Transform& canvas, const std::string& portViewState,
                                            WorldPanning* camera);

    engine::Ref<engine::Transform> slotSummaryContainer;
    engine::Ref<engine::ui::Text> factoryNameLabel, factoryKeyCountLabel, factorySlotCountLabel;
    engine::Ref<TwoToneButton> leftButton, rightButton;
    engine::Ref<engine::GameObject> deltaGroup, slotDeltaGroup, keyDeltaGroup;
    engine::Ref<engine::ui::Text> slotDeltaLabel, keyDeltaLabel;
    std::vector<engine::Ref<engine::ui::Image>> deltaElementsToColour;
    engine::Color gainedColour{0.36f, 0.80f, 0.42f, 1.0f};
    engine::Color lostColour{0.92f, 0.36f, 0.32f, 1.0f};
    engine::Ref<engine::ui::Text> dataHeadingLabel;
    /// Shown only while Platinum tiles are in play: the build has them and the player holds one.
    std::vector<engine::Ref<engine::GameObject>> toggleForPlatinum;
    void CheckToEnabledPlatinumTiles();
    /// One localisation key per data type.
    std::vector<std::string> dataColumnTitles{"UI_Factory_Column_Stack", "UI_Factory_Column_CargoPerHour",
                                              "UI_Factory_Column_FillTime", "UI_Factory_Column_Tiles"};
    engine::Ref<WorldPanning> camera;

    /// The data column every window shows; it lasts until the game restarts.
    static inline DataType currentType = DataType::StackSize;

    /// Raised each time a factory is loaded, with the keys delta and the slots delta.
    engine::Event<int, int> OnShowingWithKeySlotDelta;

    MapLocationFactory* loadedFactory() const { return loadedFactory_.Get(); }
    const std::vector<engine::Ref<FactoryConnectionTileValueSummary>>& slotSummaries() const {
        return slotSummaries_;
    }
    FactoryConnectionKeyCountBreak* keyCountLineBreak() const { return keyCountLineBreak_.Get(); }
    const std::vector<SummaryPrePostChangeStatement>& postUpdateOrder() const { return postUpdateOrder_; }
    const std::vector<int>& becameMovedSlotsCities() const { return moved_; }
    const std::vector<int>& becameNewlyConnectedCities() const { return newlyConnected_; }
    const std::vector<int>& becameDisconnectedCities() const { return disconnected_; }

    /// The factory's snapshot when the edit mode began, none when there is none.
    const FactorySnapshot* GetOgSnapshot(const MapLocationFactory& factory) const;
    /// Records the snapshot of every enabled factory (the edit mode began).
    void TakeSnapshots();
    void LoadUIForFactory(MapLocationFactory& factory);
    /// Pairs the old slots with the new ones and builds the rows (the first frame of the table routine).
    void BuildTable(const FactorySnapshot& oldSnapshot, const FactorySnapshot& newSnapshot);
    void ClearAndResetTable();
    void CycleShownFactory(int direction);
    void CycleDataType();
    void ApplyDataType();
    int KeysForRow(int slotIndex) const;
    static int ScoreFactorySnapshotsChanges(const FactorySnapshot& a, const FactorySnapshot& b);

    void OnPointerClick(engine::ui::PointerEventData& e) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override { ClearAndResetTable(); }

  private:
    FactoryConnectionTileValueSummary& MakeRow(int index);
    FactoryConnectionKeyCountBreak& MakeBreak(int index);

    engine::Ref<MapLocationFactory> loadedFactory_;
    std::vector<std::pair<engine::Ref<MapLocationFactory>, FactorySnapshot>> prevSnapshots_;
    std::vector<engine::Ref<FactoryConnectionTileValueSummary>> slotSummaries_;
    engine::Ref<FactoryConnectionKeyCountBreak> keyCountLineBreak_;
    std::vector<SummaryPrePostChangeStatement> postUpdateOrder_;
    std::vector<int> moved_, newlyConnected_, disconnected_;
    std::vector<engine::Ref<MapLocationFactory>> factoryOrder_;
    engine::SubscriptionSet subscriptions_;
    int builtItems_ = 0;
};

}  // namespace sy

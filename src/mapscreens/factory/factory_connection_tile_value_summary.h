#pragma once
// FactoryConnectionTileValueSummary: one row of the factory connections window, standing for one port slot.
// A connected row names the city at the other end, fills three tier cells (Wood, Iron, Alloy) by the share
// of the path's tiles of at least that tier, an overall bar in thirds, and shows the window's data column
// (stack size with the stack gained by the keys, cargo per hour, time to fill the stack, or tiles). A
// locked row says how many keys it still misses; an empty row shows only its frame. What changed since the
// edit mode began plays as key feedback down the list and then stack increases row after row; a tap on
// the city's name puts the camera on the city.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/factory/factory_window_data_type.h"
#include "shipments/factory_snapshot.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class FactoryConnectionTileValue;
class MapLocationFactory;
class MapTileLocation;
class SummaryPrePostChangeStatement;
class TwoToneButton;
class WorldPanning;

class FactoryConnectionTileValueSummary : public engine::Behaviour {
  public:
    static constexpr float progressBarPercForCompletedWood = 0.33f;
    static constexpr float progressBarPercForCompletedIron = 0.67f;
    static constexpr float progressBarPercForCompletedAlloy = 1.0f;
    static constexpr float progressBarPercForCompletedPlatinum = 1.0f;
    static constexpr bool ShowPlatinum = false;

    engine::Ref<FactoryConnectionTileValue> tiers[3];
    std::optional<FactoryConnectionSnapshot> lastLoadedSnapshot;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Image> toCityCircle;
    engine::Ref<TwoToneButton> toCityButton;
    engine::Ref<engine::GameObject> stackSizeGroup;
    /// The localised format of the locked text: {0} keys missing, {1} empty.
    std::string lockedString = "UI_Factory_SlotLocked";
    engine::Ref<engine::ui::Text> lockedRequirementLabel, toCityLabel, stackSizeMaxHeightLabel,
        stackSizeDeltaLabel, cargoPerMinuteLabel;
    /// The tier cells and the overall bar, shown on a connected row only.
    engine::Ref<engine::GameObject> tierGroup;
    /// The lock shown on a locked row.
    engine::Ref<engine::GameObject> lockIcon;
    std::vector<engine::Ref<engine::ui::Image>> applyConnectedCityColour;
    bool showCityColoursForConnected = false;
    int stackIncreaseIncrementMAGICNUMBER = 10;
    float animNewKeyDelayBase = 0.3f;
    float animNewKeyDelayIncrement = 0.2f;
    float animStackSizeDelayBase = 0.4f;
    float animStackSizeDelayIncrement = 0.45f;
    bool isNewlyConnectedRow = false;
    /// The row's look: locked and connected, and how often each change animation was started.
    bool animLockedFlag = false;
    bool animConnectedFlag = false;
    int animStackSizeIncrease = 0;
    int animBecomeConnected = 0;
    int animBecomeDisconnected = 0;
    /// The lock's rocking: its start delay and its phase offset (by slot, so locks rock out of step).
    float lockRockStartDelay = 0.0f;
    float lockRockPhaseOffset = 0.0f;
    float lockRockAnimOffsetMultiplier = 0.14f;
    bool playerHasAnyPlatinumTiles = false;
    /// The row's Platinum parts: always hidden (a row never shows the Platinum tier).
    std::vector<engine::Ref<engine::GameObject>> toggleForPlatinum;
    engine::Ref<MapTileLocation> targetCity;
    CameraZoomSettings::ViewportPosition cityFocusViewportPos{0.5f, 0.5f};
    CameraZoomSettings::ZoomState cityFocusZoom = CameraZoomSettings::ZoomState::FOCUSED;
    /// The camera a tap on the city's name moves (given by the window).
    engine::Ref<WorldPanning> camera;

    void LoadInitialData(const SummaryPrePostChangeStatement& statement, int totalUnlockedKeys,
                         int newKeysBefore, int ironRowsBefore, int totalNewKeys);
    void UpdateStackData(const FactoryConnectionSnapshot& slot, float delay, FactoryWindowDataType type);
    void UpdateKeysRequired(const MapLocationFactory* factory, int slotIndex, int keysAcquired);
    void HideStackData();
    static float GetProgressBarPercent(const FactoryConnectionSnapshot& slot);
    /// The text of the data column for a connected slot (not the stack size).
    static std::string DataText(const FactoryConnectionSnapshot& slot, FactoryWindowDataType type);
    void CheckToEnabledPlatinumTiles();
    void HandleCityTap();
    /// The data type the row was last loaded with.
    FactoryWindowDataType dataType = FactoryWindowDataType::StackSize;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SnapProgressBar(const SummaryPrePostChangeStatement& statement, int newKeysBefore);
    engine::Routine DelayedShowStackSizeIncrease(float delay);

    engine::RoutineHandle stackIncrease_;
    engine::Subscription cityTap_;
};

}  // namespace sy

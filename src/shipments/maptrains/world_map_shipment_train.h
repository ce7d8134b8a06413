#pragma once
// WorldMapShipmentTrain: the map train of one one-off shipment. It stands on its journey's cell, along the
// straight halves through the cell's centre, and highlights the rest of the journey's path in the colour
// of the location it left (one missing piece a frame, while the map-path highlights are on). Its place
// in the order of the shipments shown lifts its highlight a little, so several do not lie on each other.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"

#include "ui/windows/state_manager.h"

namespace sy {

class ShipmentInTransit;
class ShipmentTrain;
class WorldMapPathHighlighter;

class WorldMapShipmentTrain : public engine::Behaviour {
  public:
    /// A world-map UI state during which parts of the train are hidden.
    struct HideTrainOnStateData {
        SimpleStateRef stateRef;
        bool hideTrainModel = false;
        bool hideHurryButton = false;
        bool hideShipmentTime = false;
    };

    WorldMapShipmentTrain();
    WorldMapShipmentTrain(const WorldMapShipmentTrain&) = delete;
    WorldMapShipmentTrain& operator=(const WorldMapShipmentTrain&) = delete;
    ~WorldMapShipmentTrain() override;

    /// Trains nearer than this to another are pushed forward along their path, and ease back after.
    float trainSize = 1.5f;
    float moveForwardLerp = 0.1f;
    float resetLerp = 0.1f;

    /// Highlight offsets by place in the order; the first is the initial one.
    std::vector<engine::Vector3> offsetPerOrder{{0.0f, 0.05f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.15f, 0.0f}};

    void SetShipmentTrain(ShipmentTrain& train);
    const std::shared_ptr<ShipmentInTransit>& GetShipmentData() const { return journey_; }
    bool IsPathBroken() const;
    void SetOrdering(int order);
    int ordering() const { return order_; }
    void UpdatePositionOnPath();
    /// The bubble that follows the train while its journey runs (none for a train without one).
    engine::GameObject* bubble() const { return bubble_.Get(); }
    /// Hands the journey (and the train's catalogue entry) to the bubble's parts again.
    void UpdateCircleFollower();
    /// Keeps this train apart from the trains placed before it this frame: while the nearest is closer
    /// than `trainSize` the train creeps forward along its path, otherwise its push eases back to 0.
    void FixPosition(const std::vector<WorldMapShipmentTrain*>& placed, float deltaTime);
    float moveForwardByX() const { return moveForwardByX_; }
    void HighlightPath();

    /// The states that hide parts of the train: while any is active, the first active one's parts are hidden.
    std::vector<HideTrainOnStateData> hideDuringStates;
    /// Hides the parts `entry` names; Show brings everything back.
    void Hide(const HideTrainOnStateData& entry);
    void Show();
    bool isModelHidden() const { return modelHidden_; }
    bool isHurryHidden() const { return hurryHidden_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<ShipmentInTransit> journey_;
    std::unique_ptr<WorldMapPathHighlighter> highlighter_;
    MapCoord currentMapPosition_ = MapCoord::Invalid();
    engine::Ref<engine::GameObject> model_;
    engine::Ref<engine::GameObject> bubble_;
    std::string trainId_;
    int order_ = 0;
    float moveForwardByX_ = 0.0f;
    /// The entry applied now (-1: everything shown).
    int hiddenBy_ = -1;
    bool modelHidden_ = false;
    bool hurryHidden_ = false;
    bool timeHidden_ = false;
    void ApplyStateHiding();
    void ApplyHidden();
};

}  // namespace sy

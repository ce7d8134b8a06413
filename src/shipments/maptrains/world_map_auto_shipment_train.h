#pragma once
// WorldMapAutoShipmentTrain: the train of one automatic route on the world map. Each frame it places itself
// on the track from its route's saved position: along the track tile's connection on a cell with a tile
// (a straight, or the quarter curve of a bend), else along straight half-cell segments through the
// cell's centre, shrinking into a location at its centre and growing out again. A tap hurries it for one
// step: the route runs ten times faster until the train's next stop, and a hurried train reaching its factory
// clears the factory at once. Its model is a small engine and wagon in the home city's colour.
#include <functional>
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "shipments/shipment_save_records.h"

namespace sy {

class AutoShipmentRoute;
class ShipmentTransitHelper;

class WorldMapAutoShipmentTrain : public engine::Behaviour {
  public:
    struct Pose {
        engine::Vector3 position{0.0f};
        /// Direction of travel on the ground.
        engine::Vector3 forward{0.0f, 0.0f, 1.0f};
        float scale = 1.0f;
    };
    static constexpr float HURRY_SPEED = 10.0f;
    /// A tap's hurry plays the first, and the loop until the hurry ends (it fades out over a second).
    static constexpr const char* HURRY_SOUND = "HurryTrain";
    static constexpr const char* HURRY_LOOP_SOUND = "HurryTrain_Lp";
    static constexpr float REVEAL_SECONDS = 0.35f;

    float heightOffset = 0.61f;
    /// Set by the visualisation from the focus of the factory's lines.
    float scale = 1.0f;
    bool focused() const { return !greyed_; }

    void SetShipmentTrain(ShipmentTransitHelper& driver);
    ShipmentTransitHelper* GetShipmentData() const;
    const std::shared_ptr<AutoShipmentRoute>& route() const { return route_; }
    void OnFocused() { SetGreyed(false); }
    void OnNoFocus() { SetGreyed(false); }
    void OnUnfocused() { SetGreyed(true); }

    /// The pose on a track position: along the tile's connection, else straight halves through the centre.
    static Pose GetWorldPosOnTrack(const TrackTilePosition& p);
    void UpdatePositionOnPath();

    /// A tap on the train: refused while the map camera is blocked, the editor is open or a map tutorial
    /// waits; otherwise one step of hurry. False when refused.
    bool HurryTap();
    void DoSingleStepHurry(float speedMultiplier, std::function<void()> whenFinished);
    void CheckToCleanupSingleStepHurry(AutoShipmentRoute& route, MapCoord stopCell);
    void CleanupSingleStepHurry();
    bool IsHurrying() const { return hurrying_; }
    void Cleanup();
    /// Hides the train (its route is still being shown as new); Reveal shows it again with a pop.
    void MakeInvisible();
    void Reveal();
    bool isInvisible() const { return invisible_; }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void BuildModel();
    void SetGreyed(bool greyed);

    std::shared_ptr<AutoShipmentRoute> route_;
    engine::Ref<engine::GameObject> model_;
    MapCoord currentMapPosition_ = MapCoord::Invalid();
    std::function<void()> doOnHurryFinished_;
    engine::Subscription stopSubscription_;
    bool hurrying_ = false;
    bool greyed_ = false;
    bool placed_ = false;
    bool invisible_ = false;
    /// Seconds left of the reveal's pop (0 when none runs).
    float revealLeft_ = 0.0f;
    engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace sy

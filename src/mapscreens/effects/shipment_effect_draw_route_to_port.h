#pragma once
// ShipmentEffectDrawRouteToPort: while a new route's train runs its first trip from the home city to the
// factory, a line in the city's colour grows along the track just ahead of the train
// ("lineDrawAheadPercentage" tiles ahead), with particles at its head ("particleSystemPrefab", at
// "particleSystemHeight") and, when "cameraShouldFollowReveal" is set, the camera keeping the head at
// "screenPosToCenter". The train runs at "trainSpeedMultiplier" meanwhile. The step finishes once the train
// has left the last tile; at its end the line goes, the route's cargo shows and its factory's lines are
// refreshed. Sounds: "boostTrainSound" at the start, "trainDeliveredFirstCargoSound" at the end.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/effects/timed_map_effect.h"
#include "worldmap/camera/camera_zoom_settings.h"
#include "worldmap/drawing/world_map_path_highlighter.h"

namespace sy {

class ShipmentEffectDrawRouteToPort : public NewShipmentEffect {
  public:
    /// How far each tile's piece of the line is drawn, and where its head stands.
    struct LineFill {
        std::vector<float> fills;
        /// The segment holding the head (-1: no segment) and the fraction of it reached.
        int headSegment = -1;
        float headFill = 0.0f;
    };
    /// The line for a train on segment `trainSegment` (-1: on none) at `trainFraction` of its tile,
    /// drawing `ahead` tiles in front of it: the segments before the train's are full, the train's (and
    /// the next, when the head runs past its end) filled up to the head.
    static LineFill FillFor(int segmentCount, int trainSegment, float trainFraction, float ahead);

    void Read(const engine::FieldReader& r) override;
    void EndEffect() override;
    bool HasEffectFinished() override { return !drawing_; }
    bool ShouldSkip(MapEffectContext&, ShipmentTransitHelper*) override { return false; }
    void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) override;

    std::shared_ptr<engine::Prefab> particleSystemPrefab;
    CameraZoomSettings::ViewportPosition screenPosToCenter{0.5f, 0.45f};
    bool cameraShouldFollowReveal = false;
    float trainSpeedMultiplier = 1.0f;
    float lineDrawAheadPercentage = 1.0f;
    float particleSystemHeight = 0.0f;
    std::string boostTrainSound;
    std::string trainDeliveredFirstCargoSound;
    static constexpr int COLOR_GRADIENT_FRAME_TO_REPLACE = 0;
    /// The line gives up waiting for its train after this long.
    static constexpr float LONGEST_DRAW_SECONDS = 30.0f;

    /// One tile's piece of the line.
    struct SplineSegment {
        WorldMapPathHighlighter::ConnectionPoint point;
        engine::Ref<engine::GameObject> spline;
        float fill = 0.0f;
    };
    const std::vector<SplineSegment>& segments() const { return segments_; }
    engine::GameObject* particles() const { return particleSystemObject_.Get(); }
    /// Where the head of the line stood at the last frame.
    engine::Vector3 headPosition() const { return headPosition_; }

  private:
    engine::Routine DrawLineCoroutine();
    bool RouteAlive() const;
    void SetSegmentFill(SplineSegment& segment, float fill);
    engine::Vector3 PointOn(const SplineSegment& segment, float fill) const;
    void RevealTransformChanged(const engine::Vector3& head);

    MapEffectContext ctx_;
    ShipmentTransitHelper* shipment_ = nullptr;
    std::vector<SplineSegment> segments_;
    engine::Ref<engine::GameObject> particleSystemObject_;
    engine::RoutineHandle drawLineCoroutine_;
    bool drawing_ = false;
    engine::Vector3 headPosition_{0.0f};
    engine::Color colour_ = engine::Color::White();
    float lift_ = 0.0f;
};

}  // namespace sy

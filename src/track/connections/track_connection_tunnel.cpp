/*
 * Lays a connection's seven spline nodes so that the middle three dip below the line between its
 * handles. DoConnectTracks does all the work in one pass: it stores the ends, computes the nodes
 * in world space, converts them to the spline's local space and updates the spline.
 */
#include "track/connections/track_connection_tunnel.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackConnectionTunnel);

void TrackConnectionTunnel::DoConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                                            SplineAccuracy accuracy) {
    // The ends are stored before the checks, so they change even when the spline is absent or has
    // the wrong node count and its nodes stay untouched.
    SetPoints(fromPoint, toPoint);
    engine::Spline* s = spline();
    if (!s) return;
    if (s->NodeCount() != NODE_COUNT) {
        engine::Log::Error("{0}: a tunnel needs a spline of {1} nodes, not {2}", ToString(), NODE_COUNT,
                           s->NodeCount());
        return;
    }
    const engine::Vector3 fromPos = from().Position();
    const engine::Vector3 toPos = to().Position();
    const engine::Vector3 down = engine::Vector3(0.0f, -1.0f, 0.0f) * tunnelDepth;
    const float d = GetHandleDistanceForConnectionOfLength(glm::length(toPos - fromPos));
    const engine::Vector3 a = fromPos + d * from().Tangent();
    const engine::Vector3 b = toPos - d * to().Tangent();
    // Sets how far apart the outer two underground nodes lie. With handles at x 10 and 30, a
    // strength of 1 puts them straight below the handles, 0.75 puts them at 15 and 25, and 0.5
    // gathers both at the midpoint, 20.
    const float st = underGroundStrength;
    const std::vector<engine::Vector3> world = {fromPos,
                                                a,
                                                a * st + b * (1.0f - st) + down,
                                                (a + b) * 0.5f + down,
                                                b * st + a * (1.0f - st) + down,
                                                b,
                                                toPos};
    std::vector<engine::Vector3> local;
    for (const engine::Vector3& p : world)
        local.push_back(s->transform().InverseTransformPoint(p));
    s->SetNodes(std::move(local));
    UpdateSpline(accuracy);
}

}  // namespace sy

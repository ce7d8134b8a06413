/*
 * Subscribes to the connection's event that precedes a spline update and levels the nodes each
 * time it fires, so the update works from flattened nodes.
 */
#include "track/world/ground_hug.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackConnectionStayOnGround);

void TrackConnectionStayOnGround::Join() {
    // Awake and Start both come here: an active subscription stops a second one, and Start retries
    // if Awake found no connection.
    if (subscription_.IsActive()) return;
    if (!connection) connection = GetComponent<TrackConnection>();
    if (!connection) return;
    subscription_ =
        connection->OnTrackSplineWillUpdate.Subscribe([this](TrackConnection&) { FlattenNodes(); });
}

void TrackConnectionStayOnGround::FlattenNodes() {
    engine::Spline* s = connection ? connection->spline() : nullptr;
    if (!s) return;
    for (int i = 0; i < s->NodeCount(); ++i) {
        engine::Vector3 p = s->nodes()[static_cast<std::size_t>(i)];
        p.y = forceYPosition;
        s->SetNode(i, p);
    }
}

}  // namespace sy

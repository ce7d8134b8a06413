#pragma once
// TrackConnectionStayOnGround: sits on a connection template and flattens the connection's spline nodes to
// one local height before every spline update (for connections that run along the ground).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class TrackConnection;

class TrackConnectionStayOnGround : public engine::Behaviour {
  public:
    TrackConnectionStayOnGround() = default;
    /// A pooled copy keeps the height and finds its own connection.
    TrackConnectionStayOnGround(const TrackConnectionStayOnGround& other)
        : engine::Behaviour(other), forceYPosition(other.forceYPosition) {}

    // Joins the connection's update as soon as the object exists, so the first lay is flattened too.
    void Awake() override { Join(); }
    void Start() override { Join(); }
    void OnDestroy() override { subscription_.Reset(); }

    /// Every node keeps its x and z and gets y := forceYPosition.
    void FlattenNodes();

    float forceYPosition = 0.0f;
    engine::Ref<TrackConnection> connection;  // found on the same object when unset

  private:
    void Join();
    engine::Subscription subscription_;
};

}  // namespace sy

#pragma once
// TrackConnectionTunnel: a connection that dips underground between its ends. It is never obstructed and
// shows no arrows; its spline has exactly 7 nodes.
#include "track/connections/track_connection.h"

namespace sy {

class TrackConnectionTunnel : public TrackConnection {
  public:
    static constexpr int NODE_COUNT = 7;

    TrackConnectionTunnel() = default;
    TrackConnectionTunnel(const TrackConnectionTunnel& other)
        : TrackConnection(other),
          tunnelDepth(other.tunnelDepth),
          underGroundStrength(other.underGroundStrength) {}

    void DoConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                         SplineAccuracy accuracy) override;
    void StartConnectTracks() override {}
    void DoFinalizeConnectTracks() override {}
    void DespawnedConnection() override {}
    bool IsObstructed() const override { return false; }

    float tunnelDepth = 40.0f;
    float underGroundStrength = 1.0f;
};

}  // namespace sy

#pragma once
// ITrackDirectionHighlight: what shows, on a track, the arrows of the connections arriving on it (the
// round's track highlight implements it). A track asks the one on its object.
namespace sy {

class TrackConnection;

class ITrackDirectionHighlight {
  public:
    virtual ~ITrackDirectionHighlight() = default;
    /// The connection arrives at `distanceAlongTrack` (normalised): show arrows from there to the exit.
    virtual void HighlightTrackDirection(TrackConnection& connection, float distanceAlongTrack) = 0;
    virtual void UnhighlightTrackDirection(TrackConnection& connection) = 0;
};

}  // namespace sy

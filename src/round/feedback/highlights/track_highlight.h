#pragma once
// TrackHighlight: the arrows on a track that run from where a dragged connection arrives to the exit the
// train would take. The track has one strip for each heading, built once and reused: the left strip runs
// from the highest arrival point down to the left exit, the right strip from the lowest arrival point up to
// the right exit (a looped track shows the whole loop). Laying the connection takes its arrows away; if
// no other connection still arrives there, they show once more and flash: calmly for a train sent to its
// own exit, in a saw-tooth for one sent elsewhere.
#include <memory>
#include <utility>
#include <vector>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/feedback/highlights/track_flashing_highlight.h"
#include "track/track_direction_highlight.h"

namespace engine {
class Material;
class Mesh;
class SplineMesh;
}  // namespace engine

namespace sy {

class Track;
class TrackColours;
class TrackConnection;
class Train;

class TrackHighlight : public engine::Behaviour, public ITrackDirectionHighlight {
  public:
    static constexpr float LEFT_EXTENT = 0.0f;
    static constexpr float RIGHT_EXTENT = 1.0f;
    static constexpr const char* LEFT_STRIP = "ArrowsLeft";
    static constexpr const char* RIGHT_STRIP = "ArrowsRight";

    engine::Ref<Track> parentTrack;
    std::shared_ptr<const TrackColours> trackColours;
    /// Connection id and arrival point, per heading of arrival.
    std::vector<std::pair<engine::ObjectId, float>> highlightsLeft, highlightsRight;
    engine::Ref<engine::SplineMesh> highlightLeftObject, highlightRightObject;
    engine::Ref<TrackFlashingHighlight> highlightLeftFlash, highlightRightFlash;
    float prevLowerDistance = 0.0f;
    float prevUpperDistance = 0.0f;

    /// Takes the track (this object's when none is given) and the colour table, and builds both strips
    /// empty (left 0..0, right 1..1).
    void Initialize(Track* track, std::shared_ptr<const TrackColours> colours);

    void HighlightTrackDirection(TrackConnection& connection, float distanceAlongTrack) override;
    void UnhighlightTrackDirection(TrackConnection& connection) override;
    static TrackFlashingHighlight::FlashType ShouldFlashHighlight(const Train& train,
                                                                  const TrackConnection& connection);
    void HandleFinalizedConnection(Train& train, TrackConnection& connection);

    /// A strip's span (start, end) as drawn; (0, 0) without the strip.
    std::pair<float, float> StripSpan(Heading heading) const;
    /// The chevron of one arrow segment, laid along +Z over 0..1.
    static std::shared_ptr<engine::Mesh> ArrowSegment();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::SplineMesh* CreateStrip(Heading heading);
    void UpdateStrip(Heading heading, float lower, float upper);
    TrackFlashingHighlight* Flash(Heading heading, bool create);
    static float BestArrivalPoint(const std::vector<std::pair<engine::ObjectId, float>>& map, Heading heading,
                                  float fallback);

    engine::Subscription finalized_;
};

}  // namespace sy

#pragma once
// TrackConnectionParticles: direction particles at both ends of the track a train is dragged towards, and
// particle trails along a connection's spline when it is laid and when it is removed.
//
// TrackHoverEvents are raised by a train's touch controller when a dragged train selects a target track
// and heading, and when the selection is cleared.
//
// Authored: {"type": "TrackConnectionParticles", "trackDirectionParticles": template, "distanceFromEnd": 50,
//  "positionOffset": [0, 2, 0], "buildParticles": {"particlePrefab": template, "spacingAlongTrack": units,
//  "timeSpacing": seconds}, "destroyParticles": {…}}.
#include <functional>
#include <memory>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"
#include "engine/routine/routine.h"
#include "track/connections/track_connection_ref.h"

namespace engine {
class FieldReader;
class GameObject;
class Prefab;
}  // namespace engine

namespace sy {

class Destination;
class Track;
class TrackConnection;
class Train;

struct TrackHoverEvents {
    /// (train, target track, heading).
    static inline engine::Event<Train*, Track&, Heading> OnTrackHover;
    static inline engine::Event<Train*> OnTrackEndHover;
};

class TrackConnectionParticles : public engine::Behaviour {
  public:
    static constexpr const char* POOL = "Particles";
    static constexpr float OPPOSITE_HEADING_OFFSET = 50.0f;

    /// A trail of bursts along a connection: one every spacingAlongTrack units, over timeSpacing seconds.
    struct ParticleAnim {
        bool IsValid() const { return particlePrefab != nullptr && spacingAlongTrack > 0.0f; }
        std::shared_ptr<engine::Prefab> particlePrefab;
        float spacingAlongTrack = 0.0f;
        float timeSpacing = 0.0f;
    };

    TrackConnectionParticles() = default;
    TrackConnectionParticles(const TrackConnectionParticles& other);

    void Read(const engine::FieldReader& r);
    void Awake() override;
    // The pool is looked up on first use: the round makes it after the scene's objects have started.
    void OnDestroy() override;

    /// The "Particles" pool; looked up again on each use while missing ("Could not find spawn pool '{0}'!").
    engine::Pool* ParticlesPool();

    void HandleOnTrackHover(Track& track, Heading heading);
    void HandleOnTrackEndHover();
    void HandleOnFinalizedConnection(TrackConnection& c);
    void HandleOnConnectionRemoved(TrackConnection& c);
    void DespawnDirectionParticles();

    /// Where the two direction particles stand for a hover of the track in the heading (normalised).
    float LeftParticlePosition(const Track& track, Heading heading) const;
    float RightParticlePosition(const Track& track, Heading heading) const;

    std::shared_ptr<engine::Prefab> trackDirectionParticles;
    float distanceFromEnd = 50.0f;
    engine::Ref<engine::Pool> particlePool;
    engine::Ref<engine::GameObject> leftParticles;
    engine::Ref<engine::GameObject> rightParticles;
    engine::Vector3 positionOffset{0.0f, 2.0f, 0.0f};
    /// The direction colour of a destination (the track colours); white when unset.
    std::function<engine::Color(const Destination&)> directionColour;
    ParticleAnim buildParticles;
    ParticleAnim destroyParticles;
    /// Trails begun along laid and removed connections.
    int trailsPlayed = 0;

  private:
    engine::Routine Trail(TrackConnectionRef connection, ParticleAnim anim);
    void PlaceDirectionParticles(engine::Ref<engine::GameObject>& slot, const Track& track, float p,
                                 Heading heading, const engine::Color& colour);
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy

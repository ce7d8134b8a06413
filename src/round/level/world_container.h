#pragma once
// WorldContainer: the round's handle on the level world it plays (the singleton of the world's root). It
// keeps the level's tracks in order — the world's stored order, or, for a world that stores none, the
// tracks under its "Tracks" child from the far side of the screen (largest z of the right-heading entry)
// to the near — and offers the destinations the level uses.
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace engine {
class Transform;
}

namespace sy {

class Track;

class WorldContainer : public SingletonBehaviour<WorldContainer> {
  public:
    static constexpr const char* kResourceName = "WorldContainer";
    static constexpr float EXTEND_TRACK_ASPECT_RATIO = 2.0f;

    /// The level's tracks that still exist, in order.
    std::vector<Track*> tracks() const;
    /// The child "Tracks", made when missing.
    engine::Transform& tracksContainer();
    /// The distinct destinations of every track's gates (order not significant).
    std::vector<Destination> GetDestinationsInWorld() const;

    /// Orders tracks by the z of their right-heading entry, largest first; differences under 0.005 tie.
    static void SortTracks(std::vector<Track*>& tracks);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Ref<Track>> tracks_;
};

}  // namespace sy

#pragma once
// MapTileView: draws every track tile standing on the map: its base plate in its value's colour and one
// piece of track per connection, each in the look the last path rebuild gives it (fully, half or not
// connected: set on a tile's track pieces, read from the rebuild's record for other cell objects). Tiles are
// read from the cells each frame, so a tile dropped, lifted or moved shows at once; the pieces are drawn
// instanced, one draw per distinct look.
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class Mesh;
}

namespace sy {

class WorldMap;

class MapTileView : public engine::Behaviour {
  public:
    /// How many tiles were drawn last frame.
    int tilesDrawn() const { return tilesDrawn_; }
    /// Gathers this frame's tile pieces (done in LateUpdate) and queues them.
    void Gather(WorldMap& map);

  protected:
    void LateUpdate() override;

  private:
    std::unordered_map<const engine::Mesh*, std::vector<engine::Matrix4x4>> batches_;
    int tilesDrawn_ = 0;
};

}  // namespace sy

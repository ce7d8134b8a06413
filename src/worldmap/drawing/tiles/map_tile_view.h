#pragma once
// MapTileView: draws every track tile standing on the map: its base plate in its value's colour and one
// piece of track per connection, each in the look the last path rebuild gives it (fully, half or not
// connected: set on a tile's track pieces, read from the rebuild's record for other cell objects). Tiles are
// read from the cells each frame, so a tile dropped, lifted or moved shows at once; the pieces are drawn
// instanced, one draw per distinct look. While the layout is edited the pieces take the edit look's
// materials (loose and half-joined track in warm tints), else the browse look's.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class WorldMap;

class MapTileView : public engine::Behaviour {
  public:
    /// How many tiles were drawn last frame.
    int tilesDrawn() const { return tilesDrawn_; }
    /// Set while the map's layout is edited: the pieces show the edit look.
    bool editLook = false;
    /// How many pieces took each material last frame, by the material's name.
    int PiecesDrawnWith(const std::string& materialName) const;
    /// Gathers this frame's tile pieces (done in LateUpdate) and queues them.
    void Gather(WorldMap& map);

  protected:
    void LateUpdate() override;

  private:
    using Look = std::pair<const engine::Mesh*, const engine::Material*>;
    std::map<Look, std::vector<engine::Matrix4x4>> batches_;
    int tilesDrawn_ = 0;
};

}  // namespace sy

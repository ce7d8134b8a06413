#pragma once
// TileBuildPopupsScreen: puts the refused-drop popup on the world map's screen. The popup's anchor stands
// in the world above the refusing cell (the build popups move and scale it); a plate on an overlay canvas
// follows the anchor through the map camera each frame, so it reads the same at every zoom. The plate
// holds the terrain's name with the pictures of the tile values, and the line of the other warnings.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "tiles/popups/show_tile_build_popups.h"

namespace engine {
class Transform;
}

namespace sy {

class TileBuildPopupsScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 21;

    ShowTileBuildPopups* popups() const { return popups_.Get(); }
    engine::Transform* plate() const { return plate_.Get(); }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Ref<ShowTileBuildPopups> popups_;
    engine::Ref<engine::Transform> anchor_;
    engine::Ref<engine::Transform> plate_;
};

}  // namespace sy

#pragma once
// TileUI: a tile's shape shown flat in a menu: one image per connection, laid over each other (the first
// on the main image, the others on copies made beside it), or the empty picture for a shape without any.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/sprite.h"
#include "playerdata/records/tile_save_records.h"

namespace engine::ui {
class Image;
}

namespace sy {

class TileUI : public engine::Behaviour {
  public:
    std::vector<SquareGridConnection> connections;
    std::shared_ptr<engine::Sprite> defaultEmpty;
    engine::Ref<engine::ui::Image> mainImage;

    void ShowConnections(const std::vector<SquareGridConnection>& shown);
    /// The images made for the second and further connections.
    const std::vector<engine::Ref<engine::ui::Image>>& GetCreated() const { return created_; }

  private:
    std::vector<engine::Ref<engine::ui::Image>> created_;
};

}  // namespace sy

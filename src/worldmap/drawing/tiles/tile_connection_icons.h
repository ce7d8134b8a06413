#pragma once
// TileConnectionIcons: a flat icon for each connection a tile can have (the four sides joined in pairs),
// for showing tile shapes in menus: the rail bed as a band from one side's middle to the other's, straight
// across or curving round the corner between them, on a transparent square. The icons are drawn here once
// and share one size; a shape's icon is its connections' icons added together.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

class TileConnectionIcons {
  public:
    static constexpr int ICON_SIZE = 64;
    struct Icon {
        SquareGridConnection connection;
        std::shared_ptr<engine::Sprite> icon;
    };

    static const TileConnectionIcons& Instance();

    std::vector<Icon> icons;

    /// The icon of the connection (either way round); none for a connection without one.
    std::shared_ptr<engine::Sprite> GetSprite(const SquareGridConnection& connection) const;
    std::shared_ptr<engine::Texture> GetIcon(const SquareGridConnection& connection) const;
    /// The icons of the connections added channel by channel over `background`; none when no connection
    /// has an icon.
    std::shared_ptr<engine::Texture2D> GetCombinedIcon(const std::vector<SquareGridConnection>& connections,
                                                       engine::Color32 background = {0, 0, 0, 0}) const;

  private:
    TileConnectionIcons();
};

}  // namespace sy

#pragma once
// CustomLocationMeshes: the looks a custom objective series gives its cities on the map while one of its
// objectives runs there, made in code and found by name (the series' data names them):
// - "FestiveTown": the town under snow round a lit fir tree with a gold star, on a red platform with a
//   white rim, in place of the city's town;
// - "FestiveLabel": a name plate of deep green with red ribbons along its edges and gold studs at its
//   corners. It spans -1..1 on x and y; the label stretches it to the name it carries.
#include <memory>
#include <string_view>

#include "engine/render/assets/mesh.h"

namespace sy {

class CustomLocationMeshes {
  public:
    /// A new mesh of that name; null (with a logged error naming `context`, the file
    /// and field that asked) for a name that is none of the above.
    static std::shared_ptr<engine::Mesh> Find(std::string_view name, std::string_view context);
    static std::shared_ptr<engine::Mesh> FestiveTown();
    static std::shared_ptr<engine::Mesh> FestiveLabel();
};

}  // namespace sy

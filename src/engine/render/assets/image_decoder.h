#pragma once
// ImageDecoder: turns the bytes of a PNG or JPEG file into an Image. Game code decodes pictures here, so the
// image library stays inside the engine.
#include <optional>
#include <string_view>

#include "engine/render/assets/image.h"

namespace engine {

struct ImageDecoder {
    /// The picture, bottom row first as Image keeps it; nothing when the bytes are not a PNG or JPEG.
    static std::optional<Image> Decode(std::string_view bytes);
};

}  // namespace engine

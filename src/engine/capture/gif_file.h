#pragma once
// GIF files: frames of RGBA images written as one animated GIF (each frame with a palette of its own,
// built by giflib's quantiser), and read back. A file is written beside its destination under a temporary
// name and moved into place only once complete, so a failed write (no space, no folder) leaves nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/assets/image.h"

namespace engine {

struct GifAnimation {
    std::vector<Image> frames;  // all of one size, bottom row first like every Image
    int delayCentiseconds = 7;  // shown time of each frame
    int repeat = 0;             // 0 loops for ever, -1 plays once, n > 0 plays n + 1 times
};

/// Writes `gif` to `path`; false with the reason in `error` (and nothing at `path`) when it cannot.
bool WriteGif(const std::filesystem::path& path, const GifAnimation& gif, std::string* error = nullptr);

/// Reads every frame of a GIF file (each composed on its own, transparent pixels as black); false with the
/// reason in `error` when the file cannot be read.
bool ReadGif(const std::filesystem::path& path, GifAnimation& out, std::string* error = nullptr);

}  // namespace engine

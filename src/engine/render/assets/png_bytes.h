#pragma once
// EncodePng: an image as the bytes of a PNG file, for writers that put the file in place themselves (whole
// or not at all).
#include <string>

#include "engine/render/assets/image.h"

namespace engine {

/// The bytes of the PNG file WritePng would write (top row first); empty for an empty image.
std::string EncodePng(const Image& image);

}  // namespace engine

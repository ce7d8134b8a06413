#pragma once
// Image: RGBA pixels in memory. Row 0 is the bottom row, as in screen coordinates and OpenGL.
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, bottom row first

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 255});

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) from the bottom left; transparent black outside the image.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
};

/// Reads a PNG (or any image stb_image knows) as RGBA; false with the reason in `error` when it cannot.
bool ReadImageFile(const std::string& path, Image& out, std::string* error = nullptr);

/// Writes the image as a PNG file (top row first, as image files are); logs and returns false on failure.
bool WritePng(const Image& image, const std::string& path);

}  // namespace engine

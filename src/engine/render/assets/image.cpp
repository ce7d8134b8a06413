/*
 * Converts between the top-down byte rows of image files and the bottom-up Color32 rows kept in
 * memory, with stb compiled into this unit as static code. Reading flips the rows while copying
 * pixel by pixel. The two PNG writers share one size check and one flipped copy of the rows, and
 * differ in whether stb writes to a file or to a string.
 */
#include "engine/render/assets/image.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/log/log.h"
#include "engine/render/assets/png_bytes.h"

namespace engine {

Image::Image(int w, int h, Color32 fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    // Uses the clamped members, not w and h: Image(-3, 5) gets width 0, height 5 and no pixels.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Color32 Image::GetPixel(int x, int y) const {
    // Without the x test a column past the edge would land in the next row: at width 4, (4, 0) has
    // the same index as (0, 1).
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = c;
}

bool ReadImageFile(const std::string& path, Image& out, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb return four bytes per pixel whatever the file holds, which the
    // copy below relies on; `channels` receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // `out` is left as it was on failure.
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return false;
    }
    out = Image(w, h);
    // Files run top-down; our rows run bottom-up.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // With h = 3, y = 0 reads file row 2. The cast comes first so that the product is
            // computed in size_t, not int.
            const unsigned char* p = data + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            out.pixels[static_cast<std::size_t>(y) * w + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
    stbi_image_free(data);
    return true;
}

namespace {

// The fields are public, so `pixels` can disagree with the size; PngTopDownRows indexes by width
// and height and needs them to match.
bool PngWholeImage(const Image& image) {
    return !image.Empty() && image.pixels.size() == static_cast<std::size_t>(image.width) * image.height;
}

/// The image's rows top-down, as image files hold them (ours run bottom-up).
std::vector<unsigned char> PngTopDownRows(const Image& image) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<unsigned char> flipped(row * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Relies on Color32 being four bytes in r, g, b, a order.
        const auto* src =
            reinterpret_cast<const unsigned char*>(&image.pixels[static_cast<std::size_t>(y) * image.width]);
        std::copy(src, src + row, flipped.data() + row * (image.height - 1 - y));
    }
    return flipped;
}

// `context` is the string EncodePng passes in; appending lets the data arrive in several pieces.
void PngAppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const Image& image, const std::string& path) {
    if (!PngWholeImage(image)) {
        Log::Error("Cannot write '{0}': the image is empty", path);
        return false;
    }
    const std::vector<unsigned char> rows = PngTopDownRows(image);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, rows.data(), image.width * 4)) {
        Log::Error("Cannot write PNG file '{0}'", path);
        return false;
    }
    return true;
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    // An empty string is the failure result, and nothing is logged.
    if (!PngWholeImage(image)) return bytes;
    const std::vector<unsigned char> rows = PngTopDownRows(image);
    if (!stbi_write_png_to_func(&PngAppendBytes, &bytes, image.width, image.height, 4, rows.data(),
                                image.width * 4))
        bytes.clear();
    return bytes;
}

}  // namespace engine

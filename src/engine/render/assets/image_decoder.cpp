#include "engine/render/assets/image_decoder.h"

#include <cstddef>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// The packaged stb writes past its Huffman size table (257 entries) when a JPEG table's sixteen code
// counts add up to more than 256. This walks the file's markers as stb reads them and finds such a table
// first; anything else (not a JPEG, cut short, another fault) is left for stb to refuse.
bool HasOversizedJpegHuffmanTable(std::string_view b) {
    const auto at = [&](std::size_t i) -> unsigned {
        return i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;  // stb reads zeros past the end
    };
    // Start of image, after any fill bytes, as stb finds it.
    std::size_t i = 1;
    if (at(0) != 0xFF) return false;
    while (i < b.size() && at(i) == 0xFF)
        ++i;
    if (at(i) != 0xD8) return false;
    ++i;
    while (i + 1 < b.size()) {
        const unsigned m = at(i + 1);
        if (at(i) != 0xFF || m == 0xFF) {  // entropy-coded data, or fill before a marker
            ++i;
            continue;
        }
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // stuffing, TEM, restarts, SOI
            i += 2;
            continue;
        }
        if (m == 0xD9 || i + 4 > b.size()) return false;
        const std::size_t length = (at(i + 2) << 8) | at(i + 3);
        if (m == 0xC4) {
            long left = static_cast<long>(length) - 2;
            std::size_t p = i + 4;
            while (left > 0) {
                const unsigned q = at(p);
                if ((q >> 4) > 1 || (q & 15) > 3) return false;
                unsigned n = 0;
                for (std::size_t k = 1; k <= 16; ++k)
                    n += at(p + k);
                if (n > 256) return true;
                p += 17 + n;
                left -= 17 + static_cast<long>(n);
                if (p > b.size()) return false;
            }
            if (left != 0) return false;
        }
        i += 2 + length;
    }
    return false;
}

}  // namespace

std::optional<Image> ImageDecoder::Decode(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    if (HasOversizedJpegHuffmanTable(bytes)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Files are top row first.
            const stbi_uc* p = pixels + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            image.SetPixel(x, y, Color32{p[0], p[1], p[2], p[3]});
        }
    }
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine

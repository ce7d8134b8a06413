/*
 * Wraps stb_truetype around one font held in memory. Load reads the file, sets up the parser and
 * stores the line metrics already scaled to a pixel height of 1. The other methods work on glyph
 * indices, which GlyphIndex supplies, and leave the face unchanged; BakeSdf works in pixels, at a
 * scale of its own.
 */
#include "engine/ui/text/sdf_face.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <fstream>
#include <vector>

namespace engine::ui {

// info keeps a pointer into bytes, so the buffer must not be resized or replaced once the font is
// initialised, and the two must live together.
struct SdfFace::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

// Defined here, where Data is a complete type, as unique_ptr needs in order to delete it.
SdfFace::~SdfFace() = default;

std::shared_ptr<SdfFace> SdfFace::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "font file missing: " + path.string();
        return nullptr;
    }
    auto data = std::make_unique<Data>();
    data->bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (data->bytes.empty() || !stbtt_InitFont(&data->info, data->bytes.data(),
                                               stbtt_GetFontOffsetForIndex(data->bytes.data(), 0))) {
        if (error) *error = "not a TrueType font: " + path.string();
        return nullptr;
    }
    auto face = std::shared_ptr<SdfFace>(new SdfFace());
    face->name_ = path.stem().string();
    face->scale_ = stbtt_ScaleForPixelHeight(&data->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &gap);
    face->ascent_ = static_cast<float>(ascent) * face->scale_;
    face->descent_ = static_cast<float>(descent) * face->scale_;
    // Descent is negative, so subtracting it adds the part below the baseline.
    face->lineHeight_ = static_cast<float>(ascent - descent + gap) * face->scale_;
    face->data_ = std::move(data);
    return face;
}

int SdfFace::GlyphIndex(char32_t cp) const {
    return stbtt_FindGlyphIndex(&data_->info, static_cast<int>(cp));
}

float SdfFace::Advance(int glyph) const {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&data_->info, glyph, &adv, &lsb);
    return static_cast<float>(adv) * scale_;
}

float SdfFace::Kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&data_->info, left, right)) * scale_;
}

bool SdfFace::BakeSdf(int glyph, float pixelHeight, int padding, std::vector<unsigned char>& out, int& w,
                      int& h, float& offsetX, float& offsetY) const {
    const float scale = stbtt_ScaleForPixelHeight(&data_->info, pixelHeight);
    int xoff = 0, yoff = 0;
    w = h = 0;
    // The outline sits at 128; each pixel of distance moves the value by 128 / padding.
    unsigned char* sdf = stbtt_GetGlyphSDF(&data_->info, scale, glyph, padding, 128,
                                           128.0f / static_cast<float>(padding), &w, &h, &xoff, &yoff);
    if (!sdf) return false;
    out.resize(static_cast<std::size_t>(w * h));
    // stb_truetype's rows run top-down, while the output starts at the bottom: with h = 10, row 0
    // lands in row 9.
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col)
            out[static_cast<std::size_t>((h - 1 - row) * w + col)] = sdf[row * w + col];
    }
    stbtt_FreeSDF(sdf, nullptr);
    offsetX = static_cast<float>(xoff);
    // yoff is the top edge measured downwards from the baseline: -30 with h = 35 puts the bottom 5
    // pixels below it, so offsetY is -5.
    offsetY = -static_cast<float>(yoff + h);
    return true;
}

}  // namespace engine::ui

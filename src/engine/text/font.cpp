/*
 * Parses a TrueType file with stb_truetype, renders a fixed repertoire of glyphs into one atlas
 * and answers metric queries in pixels at the baked height. Load works in order: read and parse
 * the file, derive the scale and line metrics, then pack the glyphs. The lookups afterwards read
 * the glyph table, except for kerning, which goes back to the parsed file; that is why the font
 * holds on to it.
 */
#include "engine/text/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/log/log.h"

namespace engine {

// The parsed info points into the byte buffer instead of copying it. The bytes must therefore stay
// in place, unchanged, for as long as info is used, which holding both in one shared object
// ensures.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// Latin-1 plus a few signs the game's texts use.
std::vector<char32_t> Repertoire() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c)
        cps.push_back(c);
    for (char32_t c = 160; c < 256; ++c)
        cps.push_back(c);
    for (char32_t c : {U'€', U'…', U'–', U'—', U'‘', U'’', U'“', U'”', U'•', U'×', U'→', U'←', U'★', U'☆'}) {
        cps.push_back(c);
    }
    return cps;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, float pixelHeight, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Font> {
        if (error) *error = why;
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("font file missing: " + path.string());
    auto data = std::make_shared<Data>();
    data->bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (data->bytes.empty() || !stbtt_InitFont(&data->info, data->bytes.data(),
                                               stbtt_GetFontOffsetForIndex(data->bytes.data(), 0))) {
        return fail("not a TrueType font: " + path.string());
    }
    auto font = std::shared_ptr<Font>(new Font());
    font->data_ = data;
    font->name_ = path.stem().string();
    font->pixelHeight_ = pixelHeight;
    font->scale_ = stbtt_ScaleForPixelHeight(&data->info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * font->scale_;
    font->descent_ = static_cast<float>(descent) * font->scale_;
    // Descent is negative in the file, so subtracting it adds the part below the baseline. With
    // ascent 1500, descent -500, gap 100 and 64 pixels, the scale is 64 / 2000 = 0.032, giving
    // ascent 48, descent -16 and a line height of 67.2.
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * font->scale_;

    // Shelf-pack every glyph bitmap into a square atlas that grows until they fit.
    const auto cps = Repertoire();
    // Leaves a gap around each glyph, so that filtered sampling at a quad's edge does not pick up
    // the neighbouring glyph.
    const int pad = 2;
    // Each attempt starts again with a blank atlas and an empty table, since the positions and uvs
    // depend on the size.
    for (int size = 256; size <= 4096; size *= 2) {
        Image atlas(size, size, Color32{255, 255, 255, 0});
        std::unordered_map<char32_t, Glyph> glyphs;
        int x = pad, y = pad, rowHeight = 0;
        bool fits = true;
        for (char32_t cp : cps) {
            const int g = stbtt_FindGlyphIndex(&data->info, static_cast<int>(cp));
            // Index 0 means the font lacks the character. Leaving it out of the table makes Has
            // false and sends Find to the fallback; the space is kept regardless, as text needs
            // its advance.
            if (g == 0 && cp != U' ') continue;
            int adv = 0, lsb = 0;
            stbtt_GetGlyphHMetrics(&data->info, g, &adv, &lsb);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&data->info, g, font->scale_, font->scale_, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            // A glyph that would cross the right edge opens a new shelf below the tallest glyph of
            // the current one.
            if (x + w + pad > size) {
                x = pad;
                y += rowHeight + pad;
                rowHeight = 0;
            }
            if (y + h + pad > size) {
                fits = false;
                break;
            }
            Glyph glyph;
            glyph.advance = static_cast<float>(adv) * font->scale_;
            glyph.size = {static_cast<float>(w), static_cast<float>(h)};
            // stb's y grows downwards and y1 is the bottom of the box, so negating it gives the
            // bottom edge with y up: a descender reaching 5 pixels below the baseline gives -5.
            glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
            // A glyph without area, such as the space, keeps its advance but gets no pixels and no
            // uv.
            if (w > 0 && h > 0) {
                std::vector<unsigned char> bitmap(static_cast<std::size_t>(w * h));
                stbtt_MakeGlyphBitmap(&data->info, bitmap.data(), w, h, w, font->scale_, font->scale_, g);
                // stb rows run top-down; the atlas's run bottom-up.
                for (int row = 0; row < h; ++row) {
                    for (int col = 0; col < w; ++col) {
                        const unsigned char a = bitmap[static_cast<std::size_t>(row * w + col)];
                        atlas.SetPixel(x + col, size - 1 - (y + row), Color32{255, 255, 255, a});
                    }
                }
                const float fs = static_cast<float>(size);
                // The uv origin is the bottom-left, matching the flipped rows. With size 256, y =
                // 2 and h = 10 the glyph fills rows 244 to 253, and its uv starts at 244 / 256.
                glyph.uv = Rect{static_cast<float>(x) / fs, static_cast<float>(size - y - h) / fs,
                                static_cast<float>(w) / fs, static_cast<float>(h) / fs};
            }
            glyphs[cp] = glyph;
            x += w + pad;
            rowHeight = std::max(rowHeight, h);
        }
        if (!fits) continue;
        font->glyphs_ = std::move(glyphs);
        // A font without '?' falls back to an empty glyph, which draws nothing and does not move
        // the pen.
        font->fallback_ = font->glyphs_.count(U'?') ? font->glyphs_[U'?'] : Glyph{};
        font->atlas_ = std::make_shared<Texture2D>(std::move(atlas));
        font->atlas_->name = font->name_ + " atlas";
        font->atlas_->wrapMode = TextureWrapMode::Clamp;
        return font;
    }
    return fail("font atlas too large: " + path.string());
}

std::shared_ptr<Font> Font::Default() {
    static std::weak_ptr<Font> cached;  // shared while anyone draws text with it
    static bool reported = false;
    if (auto f = cached.lock()) return f;
    std::string why;
    auto f = Load(DEFAULT_PATH, 64.0f, &why);
    // A failure is not cached: each later call tries the file again, and just the log message is
    // held to one.
    if (!f) {
        if (!reported) Log::Error("No default font: {0}", why);
        reported = true;
        return nullptr;
    }
    cached = f;
    return f;
}

const Font::Glyph& Font::Find(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? fallback_ : it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&data_->info, static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

// Kerning is added between neighbours and not after the last character, so three characters give
// three advances and two kernings. BuildTextMesh moves its pen by the same sum, which its
// alignment relies on.
float Font::MeasureLine(std::u32string_view line) const {
    float w = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += Find(line[i]).advance;
        if (i + 1 < line.size()) w += Kerning(line[i], line[i + 1]);
    }
    return w;
}

}  // namespace engine

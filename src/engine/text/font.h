#pragma once
// Font: a TrueType font baked once into a glyph atlas (white, coverage in alpha) at one pixel height.
// Text is drawn as textured quads with the sprite shader, so it needs no shader of its own.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/types.h"
#include "engine/render/assets/texture.h"
#include "engine/text/utf8.h"

namespace engine {

class Font {
  public:
    struct Glyph {
        Rect uv;         // in the atlas, 0..1, bottom-left origin
        Vector2 offset;  // of the quad's bottom-left from the pen on the baseline, in pixels (y up)
        Vector2 size;    // of the quad, in pixels
        float advance = 0.0f;
    };

    /// Bakes the font at `path`; nullptr with the reason in `error` when the file is missing or unreadable.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path, float pixelHeight = 64.0f,
                                      std::string* error = nullptr);
    /// DejaVu Sans from the system's fonts (fonts-dejavu-core), baked once; nullptr (logged once) if absent.
    static std::shared_ptr<Font> Default();
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    const std::string& name() const { return name_; }
    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

    /// The glyph of a code point; the fallback glyph ('?') for one the font lacks.
    const Glyph& Find(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return glyphs_.count(codePoint) != 0; }
    float Kerning(char32_t left, char32_t right) const;
    /// Width of one line in pixels.
    float MeasureLine(std::u32string_view line) const;

  private:
    Font() = default;
    struct Data;
    std::shared_ptr<Data> data_;  // the font file, kept for kerning
    std::string name_;
    float pixelHeight_ = 0.0f;
    float scale_ = 1.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    std::shared_ptr<Texture2D> atlas_;
};

}  // namespace engine

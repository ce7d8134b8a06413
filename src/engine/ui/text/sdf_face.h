#pragma once
// SdfFace: one TrueType file, read once, that glyphs are baked from. Metrics are in units of the font's
// pixel height ("em" here: ascent minus descent is 1), so text of size N multiplies them by N.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class SdfFace {
  public:
    /// nullptr with the reason in `error` when the file is missing or not a font.
    static std::shared_ptr<SdfFace> Load(const std::filesystem::path& path, std::string* error = nullptr);
    ~SdfFace();
    SdfFace(const SdfFace&) = delete;
    SdfFace& operator=(const SdfFace&) = delete;

    const std::string& name() const { return name_; }
    /// 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return lineHeight_; }
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;

    /// The glyph's distance field baked at `pixelHeight` with `padding` pixels of falloff, rows bottom-up
    /// (0.5 on the outline, rising inwards); false for an empty glyph (a space). `offset` is the bitmap's
    /// bottom-left from the pen on the baseline, in pixels, y up.
    bool BakeSdf(int glyph, float pixelHeight, int padding, std::vector<unsigned char>& out, int& w, int& h,
                 float& offsetX, float& offsetY) const;

  private:
    SdfFace() = default;
    struct Data;
    std::unique_ptr<Data> data_;
    std::string name_;
    float scale_ = 1.0f;  // font units to em
    float ascent_ = 0.0f, descent_ = 0.0f, lineHeight_ = 0.0f;
};

}  // namespace engine::ui

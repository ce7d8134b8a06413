#pragma once
// SdfFont: a family of faces sharing one distance-field glyph atlas: a regular face, an optional bold
// face, and a fallback chain searched in order for glyphs the main face lacks (symbols, the icon font).
//
// Glyphs are baked on first use at BAKE_SIZE pixels into the atlas; the UI shader turns the distance field
// back into an edge one screen pixel soft at whatever size the text is drawn, so one atlas serves every
// size. `Default()` is DejaVu Sans (fonts-dejavu-core) with its bold, falling back to FontAwesome
// (fonts-font-awesome) for icons, whose code points sit in the private use area (U+F000 on).
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"

namespace engine::ui {

class SdfFace;

class SdfFont {
  public:
    static constexpr float BAKE_SIZE = 42.0f;
    static constexpr int PADDING = 5;
    static constexpr int ATLAS_SIZE = 1024;

    struct Glyph {
        bool visible = false;
        Rect uv;               // in the atlas
        Vector2 offset{0.0f};  // quad's bottom left from the pen, in em (y up)
        Vector2 size{0.0f};    // in em
        float advance = 0.0f;  // in em
        int index = 0;         // in its face
        const SdfFace* face = nullptr;
        bool fauxBold = false;  // bold asked for but the face has no bold: the shader widens it
    };

    SdfFont(std::shared_ptr<SdfFace> regular, std::shared_ptr<SdfFace> bold = nullptr,
            std::vector<std::shared_ptr<SdfFace>> fallbacks = {});

    /// The family above, built once; nullptr (logged once) when DejaVu Sans is missing.
    static std::shared_ptr<SdfFont> Default();
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* ICON_PATH = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

    /// The glyph for a code point: from the bold face when asked and present, else the first face of the
    /// chain that has it, else the main face's '?' box.
    const Glyph& Get(char32_t codePoint, bool bold);
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// Line metrics of the main face, in em.
    float ascent() const;
    float descent() const;
    float lineHeight() const;
    bool HasGlyph(char32_t codePoint) const;

    const std::shared_ptr<Texture2D>& atlas();

  private:
    const SdfFace* FaceFor(char32_t cp, bool bold, int& index, bool& fauxBold) const;
    Glyph Bake(const SdfFace& face, int index);

    std::shared_ptr<SdfFace> regular_, bold_;
    std::vector<std::shared_ptr<SdfFace>> fallbacks_;
    std::map<std::pair<char32_t, bool>, Glyph> glyphs_;
    std::map<std::pair<const SdfFace*, int>, Glyph> baked_;
    engine::Image pixels_;
    std::shared_ptr<Texture2D> atlas_;
    bool atlasDirty_ = false;
    int x_ = 1, y_ = 1, rowHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace engine::ui

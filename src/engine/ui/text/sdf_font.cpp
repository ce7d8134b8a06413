/*
 * Looks up glyphs across several faces, bakes them into a shared atlas image and hands out their
 * metrics and place. Get answers from its cache, or picks a face with FaceFor and lets Bake draw
 * the glyph. Bake writes only to the image in memory and marks it dirty; atlas() passes that image
 * to the texture, so it has to be called after the Get calls whose glyphs are to be drawn.
 */
#include "engine/ui/text/sdf_font.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/ui/text/sdf_face.h"

namespace engine::ui {

SdfFont::SdfFont(std::shared_ptr<SdfFace> regular, std::shared_ptr<SdfFace> bold,
                 std::vector<std::shared_ptr<SdfFace>> fallbacks)
    : regular_(std::move(regular)),
      bold_(std::move(bold)),
      fallbacks_(std::move(fallbacks)),
      pixels_(ATLAS_SIZE, ATLAS_SIZE, Color32{255, 255, 255, 0}),
      atlas_(std::make_shared<Texture2D>(pixels_)) {
    atlas_->name = (regular_ ? regular_->name() : std::string("font")) + " SDF atlas";
    atlas_->wrapMode = TextureWrapMode::Clamp;
}

std::shared_ptr<SdfFont> SdfFont::Default() {
    // The weak pointer does not keep the family alive: once the last holder lets go, the next call
    // loads the files again and starts an empty atlas. A failed load of the regular face is
    // retried on each call but logged only the first time.
    static std::weak_ptr<SdfFont> cached;  // shared while any text uses it
    static bool reported = false;
    if (auto f = cached.lock()) return f;
    std::string why;
    auto regular = SdfFace::Load(REGULAR_PATH, &why);
    if (!regular) {
        if (!reported) Log::Error("No UI font: {0}", why);
        reported = true;
        return nullptr;
    }
    auto bold = SdfFace::Load(BOLD_PATH, &why);
    if (!bold) Log::Warning("No bold UI font ({0}); bold text is widened instead", why);
    std::vector<std::shared_ptr<SdfFace>> fallbacks;
    if (auto icons = SdfFace::Load(ICON_PATH, &why)) {
        fallbacks.push_back(std::move(icons));
    } else {
        Log::Warning("No icon font ({0}); icons show as boxes", why);
    }
    auto font = std::make_shared<SdfFont>(std::move(regular), std::move(bold), std::move(fallbacks));
    cached = font;
    return font;
}

float SdfFont::ascent() const {
    return regular_->ascent();
}
float SdfFont::descent() const {
    return regular_->descent();
}
float SdfFont::lineHeight() const {
    return regular_->lineHeight();
}

bool SdfFont::HasGlyph(char32_t cp) const {
    int index = 0;
    bool faux = false;
    return FaceFor(cp, false, index, faux) != nullptr;
}

const SdfFace* SdfFont::FaceFor(char32_t cp, bool bold, int& index, bool& fauxBold) const {
    fauxBold = false;
    if (bold && bold_) {
        if ((index = bold_->GlyphIndex(cp)) != 0) return bold_.get();
    }
    // Reached with bold wanted, this means the bold face is absent or lacks the glyph, so
    // whichever face is found below needs widening.
    fauxBold = bold;
    if ((index = regular_->GlyphIndex(cp)) != 0) return regular_.get();
    for (const auto& f : fallbacks_) {
        if ((index = f->GlyphIndex(cp)) != 0) return f.get();
    }
    return nullptr;
}

SdfFont::Glyph SdfFont::Bake(const SdfFace& face, int index) {
    Glyph g;
    g.face = &face;
    g.index = index;
    g.advance = face.Advance(index);
    std::vector<unsigned char> sdf;
    int w = 0, h = 0;
    float ox = 0, oy = 0;
    if (!face.BakeSdf(index, BAKE_SIZE, PADDING, sdf, w, h, ox, oy) || w <= 0 || h <= 0) return g;
    const int pad = 1;
    // Glyphs fill the atlas in rows, one pixel apart, and a new row starts past the tallest glyph
    // of the last one. A 40-pixel-wide glyph at x 1 puts the next at 42.
    if (x_ + w + pad > ATLAS_SIZE) {
        x_ = pad;
        y_ += rowHeight_ + pad;
        rowHeight_ = 0;
    }
    if (y_ + h + pad > ATLAS_SIZE) {
        if (!fullReported_)
            Log::Error("The glyph atlas of '{0}' is full; further glyphs are not drawn", atlas_->name);
        fullReported_ = true;
        // The glyph still has its advance, so the text keeps its spacing. Get stores this result
        // like any other, so the glyph is not tried again.
        return g;
    }
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            pixels_.SetPixel(x_ + col, y_ + row,
                             Color32{255, 255, 255, sdf[static_cast<std::size_t>(row * w + col)]});
        }
    }
    const float s = static_cast<float>(ATLAS_SIZE);
    g.visible = true;
    g.uv = Rect{static_cast<float>(x_) / s, static_cast<float>(y_) / s, static_cast<float>(w) / s,
                static_cast<float>(h) / s};
    g.offset = Vector2(ox, oy) / BAKE_SIZE;
    g.size = Vector2(static_cast<float>(w), static_cast<float>(h)) / BAKE_SIZE;
    x_ += w + pad;
    rowHeight_ = std::max(rowHeight_, h);
    atlasDirty_ = true;
    return g;
}

const SdfFont::Glyph& SdfFont::Get(char32_t cp, bool bold) {
    const auto key = std::make_pair(cp, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    int index = 0;
    bool faux = false;
    const SdfFace* face = FaceFor(cp, bold, index, faux);
    if (!face) {
        face = regular_.get();
        index = regular_->GlyphIndex(U'?');
    }
    // Keyed by face and index, so the regular and the widened form of a glyph from the same face
    // share one bitmap, as do characters that fall back to '?'.
    const auto bakedKey = std::make_pair(face, index);
    auto it = baked_.find(bakedKey);
    if (it == baked_.end()) it = baked_.emplace(bakedKey, Bake(*face, index)).first;
    // Widening belongs to the request and not to the shared bitmap, so it is set on a copy.
    Glyph g = it->second;
    g.fauxBold = faux;
    // std::map entries stay put when others are added, so the returned reference survives later
    // calls.
    return glyphs_.emplace(key, g).first->second;
}

// Glyph indices mean something only inside their own face, so a pair from two faces gets no
// kerning.
float SdfFont::Kerning(const Glyph& left, const Glyph& right) const {
    if (!left.face || left.face != right.face) return 0.0f;
    return left.face->Kerning(left.index, right.index);
}

const std::shared_ptr<Texture2D>& SdfFont::atlas() {
    if (atlasDirty_) {
        atlas_->SetImage(pixels_);
        atlasDirty_ = false;
    }
    return atlas_;
}

}  // namespace engine::ui

/*
 * Turns a string and its settings into a glyph mesh and draws it through the base renderer. Submit
 * asks mesh() for the current geometry, which is laid out again only when the text, settings, box
 * or pivot differ from the copies kept at the last build. Resolved() fills in what the settings
 * leave open, layoutRect() sizes the box from that, and the generator then fills the vertices.
 */
#include "engine/ui/text/world_text.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/render/assets/mesh_data.h"
#include "engine/render/view/camera_params.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/sdf_font.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(WorldText);

namespace {

// Compares every field of TextSettings, the font by pointer. A field added there must be added
// here too, or changing it would not rebuild the mesh.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.bold == b.bold && a.alignment == b.alignment &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.wrap == b.wrap &&
           a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.color == b.color;
}

}  // namespace

WorldText::WorldText() {
    settings.alignment = TextAnchor::MiddleCenter;
    settings.fontSize = 1.0f;
    shadowCastingMode = ShadowCastingMode::Off;
}

// Copies only the authored values; the built copies keep their defaults, so the new object builds
// a mesh of its own.
WorldText::WorldText(const WorldText& other)
    : Renderer(other), text(other.text), settings(other.settings), size(other.size), pivot(other.pivot) {}

void WorldText::Read(const FieldReader& r) {
    r.Read("text", text);
    r.Read("fontSize", settings.fontSize);
    r.Read("size", size);
    r.Read("pivot", pivot);
    const int alignment = r.Get<int>("alignment", static_cast<int>(settings.alignment));
    if (alignment < 0 || alignment > 8) r.Fail("alignment", "expected 0..8");
    settings.alignment = static_cast<TextAnchor>(alignment);
    r.Read("color", settings.color);
    r.Read("bold", settings.bold);
    r.Read("richText", settings.richText);
    r.Read("wrap", settings.wrap);
    r.Read("bestFit", settings.bestFit);
    r.Read("minSize", settings.minSize);
    r.Read("maxSize", settings.maxSize);
    if (settings.fontSize <= 0.0f) r.Fail("fontSize", "expected a size above 0");
}

TextSettings WorldText::Resolved() const {
    TextSettings s = settings;
    if (!s.font) s.font = SdfFont::Default();
    // Across a box of no width there is nothing to wrap at, and nothing to cut in a box of no height.
    if (size.x <= 0.0f) s.wrap = false;
    if (size.y <= 0.0f) {
        s.truncate = false;
        s.bestFit = false;
    }
    return s;
}

// Width comes first because the height depends on where lines wrap. With size (0, 2), pivot (0.5,
// 0.5) and a preferred width of 6, the result is x -3, y -1, width 6, height 2.
Rect WorldText::layoutRect() {
    const TextSettings s = Resolved();
    Vector2 box = size;
    if (box.x <= 0.0f) box.x = generator_.PreferredWidth(text, s);
    if (box.y <= 0.0f) box.y = generator_.PreferredHeight(text, s, box.x);
    return Rect{-box.x * pivot.x, -box.y * pivot.y, box.x, box.y};
}

bool WorldText::Changed() const {
    return builtText_ != text || !SameSettings(builtSettings_, settings) || builtSize_ != size ||
           builtPivot_ != pivot;
}

const Mesh& WorldText::mesh() {
    // Done before the early return, so a material list emptied later is refilled even when the
    // text is unchanged.
    if (sharedMaterials.empty()) sharedMaterials.push_back(Graphic::DefaultMaterial());
    if (!Changed()) return mesh_;
    const TextSettings s = Resolved();
    // Nothing is recorded as built here, so the next call tries again.
    if (!s.font) return mesh_;
    VertexHelper vh;
    generator_.Populate(text, s, layoutRect(), &vh);
    MeshData d;
    d.positions.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) {
        d.positions.push_back(v.position);
        d.colors.push_back(v.color);
        d.uv0.push_back(v.uv0);
        d.uv1.push_back(v.uv1);
    }
    d.indices = vh.indices();
    mesh_.SetData(std::move(d));
    mesh_.name = "WorldText";
    builtText_ = text;
    // Keeps the unresolved settings, since Changed() compares against those. Storing `s` would
    // differ whenever Resolved() altered something, such as a null font, and rebuild on every
    // call.
    builtSettings_ = settings;
    builtSize_ = size;
    builtPivot_ = pivot;
    textBlock_.Clear();
    textBlock_.SetTexture("_FontTex", s.font->atlas());
    textBlock_.SetTexture("_MainTex", UiSprites::atlas());
    textBlock_.SetFloat("_UseClip", 0.0f);
    return mesh_;
}

Bounds WorldText::bounds() const {
    return TransformBounds(mesh_.bounds(), transform().localToWorldMatrix());
}

void WorldText::Submit(DrawList& list) {
    const Mesh& m = mesh();
    if (m.indexCount() == 0) return;
    SubmitMesh(list, m, &textBlock_);
}

}  // namespace engine::ui

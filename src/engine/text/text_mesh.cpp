#include "engine/text/text_mesh.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/render/camera_params.h"

namespace engine {

SY_REGISTER_COMPONENT(TextMesh);

namespace {
bool SameLayout(const TextLayout& a, const TextLayout& b) {
    return a.characterSize == b.characterSize && a.lineSpacing == b.lineSpacing && a.anchor == b.anchor &&
           a.alignment == b.alignment && a.color == b.color;
}
}  // namespace

TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other), text(other.text), layout(other.layout), font(other.font) {}

void TextMesh::Read(const FieldReader& r) {
    r.Read("text", text);
    r.Read("characterSize", layout.characterSize);
    r.Read("lineSpacing", layout.lineSpacing);
    const int anchor = r.Get<int>("anchor", static_cast<int>(layout.anchor));
    if (anchor < 0 || anchor > 8) r.Fail("anchor", "expected 0..8");
    layout.anchor = static_cast<TextAnchor>(anchor);
    const int alignment = r.Get<int>("alignment", static_cast<int>(layout.alignment));
    if (alignment < 0 || alignment > 2) r.Fail("alignment", "expected 0..2");
    layout.alignment = static_cast<TextAlignment>(alignment);
    r.Read("color", layout.color);
}

void TextMesh::EnsureMaterial() {
    if (!font) font = Font::Default();
    if (sharedMaterials.empty() && font) {
        auto m = std::make_shared<Material>("Sprites/Default");
        m->SetMainTexture(font->atlas());
        sharedMaterials.push_back(std::move(m));
    }
}

const Mesh& TextMesh::mesh() {
    EnsureMaterial();
    if (!font) return mesh_;
    if (built_ && builtText_ == text && SameLayout(builtLayout_, layout) && builtFont_ == font.get())
        return mesh_;
    mesh_.SetData(BuildTextMesh(*font, text, layout));
    mesh_.name = "Text";
    builtText_ = text;
    builtLayout_ = layout;
    builtFont_ = font.get();
    built_ = true;
    return mesh_;
}

Bounds TextMesh::bounds() const {
    return TransformBounds(mesh_.bounds(), transform().localToWorldMatrix());
}

void TextMesh::Submit(DrawList& list) {
    const Mesh& m = mesh();
    if (m.indexCount() == 0) return;
    SubmitMesh(list, m, block_.isEmpty() ? nullptr : &block_);
}

}  // namespace engine

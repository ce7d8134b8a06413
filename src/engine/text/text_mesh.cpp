/*
 * Draws text components from meshes and materials that are shared between them. Submit asks
 * mesh(), which makes sure of a font and a material, compares the current text, layout and font
 * with those last built, and on a change takes a mesh from a cache that builds what it lacks. The
 * caches hold weak references, so the components themselves keep a mesh alive. They are function
 * statics used without a lock, so calls must stay on one thread at a time.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera_params.h"

namespace engine {

SY_REGISTER_COMPONENT(TextMesh);

namespace {
// Covers the same layout fields as Tie below. A new field that affects the mesh belongs in both,
// or a change to it would go unnoticed or share the wrong mesh.
bool SameLayout(const TextLayout& a, const TextLayout& b) {
    return a.characterSize == b.characterSize && a.lineSpacing == b.lineSpacing && a.anchor == b.anchor &&
           a.alignment == b.alignment && a.color == b.color;
}

// The shared meshes, by font, layout and text. An entry holds both weakly: it stands for its mesh only
// while its font is the very font asked for (a font made later at the same address is another font).
struct MeshKey {
    const Font* font;
    TextLayout layout;
    std::string text;
};
// A borrowed key: with the transparent comparison, a lookup copies neither the text nor the
// layout. What it points to has to live just as long as the find call.
struct MeshKeyView {
    const Font* font;
    const TextLayout* layout;
    std::string_view text;
};
// Both kinds of key are compared through this one tuple, because the map needs the same order from
// a stored key and a borrowed one.
auto Tie(const Font* font, const TextLayout& l, std::string_view text) {
    return std::make_tuple(font, l.characterSize, l.lineSpacing, static_cast<int>(l.anchor),
                           static_cast<int>(l.alignment), l.color.r, l.color.g, l.color.b, l.color.a, text);
}
struct MeshKeyLess {
    using is_transparent = void;
    static auto T(const MeshKey& k) { return Tie(k.font, k.layout, k.text); }
    static auto T(const MeshKeyView& k) { return Tie(k.font, *k.layout, k.text); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return T(a) < T(b);
    }
};
struct SharedMeshEntry {
    std::weak_ptr<const Font> font;
    std::weak_ptr<const Mesh> mesh;
};

std::shared_ptr<const Mesh> SharedTextMesh(const std::shared_ptr<Font>& font, const std::string& text,
                                           const TextLayout& layout) {
    static std::map<MeshKey, SharedMeshEntry, MeshKeyLess> meshes;
    static std::size_t sweepAt = 64;
    auto it = meshes.find(MeshKeyView{font.get(), &layout, text});
    if (it == meshes.end()) {
        // Texts that come and go (a counter) leave entries nobody holds: swept as the map doubles.
        if (meshes.size() >= sweepAt) {
            // The sweep comes before the insertion, since a fresh entry has no mesh yet and would
            // be erased too. The next limit is twice the survivors, at least 64: 100 live entries
            // give 200.
            std::erase_if(meshes, [](const auto& e) { return e.second.mesh.expired(); });
            sweepAt = std::max<std::size_t>(64, meshes.size() * 2);
        }
        it = meshes.emplace(MeshKey{font.get(), layout, text}, SharedMeshEntry{}).first;
    }
    SharedMeshEntry& entry = it->second;
    // Locking takes ownership, so the mesh cannot expire between the check and the return. A new
    // entry and an expired one both fail here and are filled in place below.
    std::shared_ptr<const Mesh> mesh = entry.mesh.lock();
    if (mesh && entry.font.lock() == font) return mesh;
    mesh = std::make_shared<const Mesh>(BuildTextMesh(*font, text, layout), "Text");
    entry = SharedMeshEntry{font, mesh};
    return mesh;
}

// One material a font, held weakly the same way.
std::shared_ptr<Material> SharedTextMaterial(const std::shared_ptr<Font>& font) {
    struct Entry {
        std::weak_ptr<const Font> font;
        std::weak_ptr<Material> material;
    };
    static std::map<const Font*, Entry> materials;
    // A font seen for the first time gets an empty entry, whose lock yields null, so it takes the
    // same path as an expired one.
    Entry& entry = materials[font.get()];
    std::shared_ptr<Material> material = entry.material.lock();
    if (material && entry.font.lock() == font) return material;
    material = std::make_shared<Material>("Sprites/Default");
    material->SetMainTexture(font->atlas());
    entry = Entry{font, material};
    return material;
}

const Mesh& EmptyMesh() {
    static const Mesh empty;
    return empty;
}
}  // namespace

// The built mesh and its bookkeeping stay at their defaults, so the copy asks the shared cache at
// its first mesh() call.
TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other), text(other.text), layout(other.layout), font(other.font) {}

void TextMesh::Read(const FieldReader& r) {
    r.Read("text", text);
    r.Read("characterSize", layout.characterSize);
    r.Read("lineSpacing", layout.lineSpacing);
    const int anchor = r.Get<int>("anchor", static_cast<int>(layout.anchor));
    // BuildTextMesh splits the anchor's number into a column and a row, which works for 0..8.
    if (anchor < 0 || anchor > 8) r.Fail("anchor", "expected 0..8");
    layout.anchor = static_cast<TextAnchor>(anchor);
    const int alignment = r.Get<int>("alignment", static_cast<int>(layout.alignment));
    if (alignment < 0 || alignment > 2) r.Fail("alignment", "expected 0..2");
    layout.alignment = static_cast<TextAlignment>(alignment);
    r.Read("color", layout.color);
}

void TextMesh::EnsureMaterial() {
    if (!font) font = Font::Default();
    // A material is added just when the list is empty, so one assigned beforehand stays in use.
    if (sharedMaterials.empty() && font) sharedMaterials.push_back(SharedTextMaterial(font));
}

const Mesh& TextMesh::mesh() {
    EnsureMaterial();
    // Without any font nothing can be laid out, so the last mesh is kept, or an empty one stands
    // in. The default font is tried again at the next call.
    if (!font) return mesh_ ? *mesh_ : EmptyMesh();
    // The fields are public and change without notice, so they are compared at each call; when
    // nothing changed, the cache lookup is skipped.
    if (built_ && builtText_ == text && SameLayout(builtLayout_, layout) && builtFont_ == font.get())
        return *mesh_;
    mesh_ = SharedTextMesh(font, text, layout);
    builtText_ = text;
    builtLayout_ = layout;
    builtFont_ = font.get();
    built_ = true;
    return *mesh_;
}

// Being const, this builds nothing: it uses the mesh of the last mesh() call, and the empty mesh
// before the first.
Bounds TextMesh::bounds() const {
    return TransformBounds((mesh_ ? *mesh_ : EmptyMesh()).bounds(), transform().localToWorldMatrix());
}

void TextMesh::Submit(DrawList& list) {
    const Mesh& m = mesh();
    // Empty text, or text of spaces alone, yields no quads and is not submitted.
    if (m.indexCount() == 0) return;
    SubmitMesh(list, m, block_.isEmpty() ? nullptr : &block_);
}

}  // namespace engine

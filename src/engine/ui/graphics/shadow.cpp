/*
 * Doubles a graphic's mesh in place, so that one draw list holds the offset copy followed by the
 * original.
 */
#include "engine/ui/graphics/shadow.h"

#include "engine/assets/type_registry.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Shadow);

void Shadow::ModifyMesh(VertexHelper& vh) {
    auto& verts = vh.vertices();
    auto& idx = vh.indices();
    const auto n = static_cast<std::uint32_t>(verts.size());
    std::vector<UIVertex> shadowed(verts);
    for (UIVertex& v : shadowed) {
        v.position += Vector3(effectDistance, 0.0f);
        v.color = Color(effectColor.r, effectColor.g, effectColor.b, effectColor.a * v.color.a);
    }
    // The shadow goes first so the original draws over it.
    std::vector<std::uint32_t> indices(idx);
    // The originals will sit behind the n shadow vertices, so their indices move up by n: a quad's
    // 0, 1, 2 become 4, 5, 6.
    for (std::uint32_t& i : idx)
        i += n;
    indices.insert(indices.end(), idx.begin(), idx.end());
    shadowed.insert(shadowed.end(), verts.begin(), verts.end());
    verts = std::move(shadowed);
    idx = std::move(indices);
}

}  // namespace engine::ui

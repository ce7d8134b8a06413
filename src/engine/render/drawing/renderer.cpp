/*
 * Tracks the enabled renderers and turns their state into draw items. OnEnable and OnDisable
 * maintain one static list of them. A submit finds its mesh, from the object's filter or as a quad
 * built for the sprite, and adds one item per non-null material. Items hold raw pointers to the
 * mesh, material and property block, so these must stay alive and in place until the list has been
 * drawn.
 */
#include "engine/render/drawing/renderer.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera_params.h"

namespace engine {

SY_REGISTER_COMPONENT(MeshFilter);
SY_REGISTER_COMPONENT(MeshRenderer);
SY_REGISTER_COMPONENT(SpriteRenderer);

namespace {
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

// One material, made on first use and shared by the sprite renderers that have none.
const std::shared_ptr<Material>& DefaultSpriteMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>("Sprites/Default");
        mat->name = "Sprites-Default";
        return mat;
    }();
    return m;
}
}  // namespace

// own_ stays null in the copy, so its first material() call makes a fresh material instead of
// changing the one it shares with the original.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sharedMaterials(other.sharedMaterials),
      shadowCastingMode(other.shadowCastingMode),
      renderQueue(other.renderQueue),
      block_(other.block_) {}

// Keeps a dangling pointer out of the list even if OnDisable did not run; erasing an absent entry
// does nothing.
Renderer::~Renderer() {
    std::erase(EnabledRenderers(), this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(m));
    } else {
        sharedMaterials.front() = std::move(m);
    }
}

Material* Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials.front()) return nullptr;
    // Reused only while it still sits in the first slot. After another material is put there, the
    // next call copies that one.
    if (own_ && sharedMaterials.front() == own_) return own_.get();
    own_ = std::make_shared<Material>(*sharedMaterials.front());
    // "Rock" becomes "Rock (Instance)".
    own_->name = sharedMaterials.front()->name + " (Instance)";
    sharedMaterials.front() = own_;
    return own_.get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return EnabledRenderers();
}

void Renderer::OnEnable() {
    auto& all = EnabledRenderers();
    // A second entry would submit this renderer's draws twice a frame.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const MaterialPropertyBlock* block) const {
    DrawItem item;
    item.mesh = &mesh;
    item.matrix = transform().localToWorldMatrix();
    item.block = block;
    item.layer = gameObject().layer;
    item.renderQueue = renderQueue;
    item.castShadows = shadowCastingMode == ShadowCastingMode::On;
    // Each material draws the whole mesh again; null slots are skipped.
    for (const auto& m : sharedMaterials) {
        if (!m) continue;
        item.material = m.get();
        list.Add(item);
    }
}

const MeshFilter* MeshRenderer::Filter() const {
    const std::uint64_t stamp = gameObject().componentsVersion();
    // Null here can mean that no filter was found or that the kept one is gone; the latter still
    // has its id set and is searched for again.
    const MeshFilter* f = filter_.Get();
    // A filter marked for destroying no longer counts; without one kept, a stamp seen before means none.
    if (stamp == filterStamp_ && (f ? !f->IsMarkedForDestroy() : !filter_.id().IsSet())) return f;
    MeshFilter* found = GetComponent<MeshFilter>();
    filter_ = found;
    filterStamp_ = stamp;
    return found;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = Filter();
    if (!f || !f->sharedMesh) return Bounds(transform().position(), Vector3(0.0f));
    return TransformBounds(f->sharedMesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) {
    const MeshFilter* f = Filter();
    if (!f || !f->sharedMesh || f->sharedMesh->indexCount() == 0) return;
    // An empty block is passed as null, so the batcher matches renderers without overrides by
    // pointer alone.
    SubmitMesh(list, *f->sharedMesh, block_.isEmpty() ? nullptr : &block_);
}

const Mesh& SpriteRenderer::quad() {
    const Rect r = sprite ? sprite->PixelRect() : Rect{};
    const Vector2Int texSize = sprite && sprite->texture
                                   ? Vector2Int(sprite->texture->width(), sprite->texture->height())
                                   : Vector2Int(0, 0);
    // The texture is compared by size only: the quad's coordinates depend on nothing else of it,
    // and Submit binds the texture itself.
    const bool same = r == builtRect_ && sprite && sprite->pivot == builtPivot_ &&
                      sprite->pixelsPerUnit == builtPpu_ && texSize == builtTextureSize_ &&
                      color == builtColor_;
    if (same) return quad_;
    builtRect_ = r;
    builtTextureSize_ = texSize;
    builtColor_ = color;
    if (!sprite || r.width <= 0.0f || r.height <= 0.0f) {
        // A pivot between 0 and 1 cannot match this, so the next such sprite is built afresh.
        builtPivot_ = Vector2(-1.0f);
        quad_.Clear();
        return quad_;
    }
    builtPivot_ = sprite->pivot;
    builtPpu_ = sprite->pixelsPerUnit;
    const Bounds b = sprite->bounds();
    const Vector3 mn = b.min(), mx = b.max();
    // A rect at x 32, 64 wide, on a texture 256 wide gives u from 0.125 to 0.375. Without a
    // texture size the rect's own size divides, which avoids a division by zero.
    const float tw = texSize.x > 0 ? static_cast<float>(texSize.x) : r.width;
    const float th = texSize.y > 0 ? static_cast<float>(texSize.y) : r.height;
    const float u0 = r.x / tw, v0 = r.y / th, u1 = (r.x + r.width) / tw, v1 = (r.y + r.height) / th;
    MeshData d;
    // Corners run around the quad from the minimum one; the two triangles share the diagonal from
    // 0 to 2.
    d.positions = {{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mx.x, mx.y, 0}, {mn.x, mx.y, 0}};
    d.normals.assign(4, Vector3(0, 0, -1));
    d.uv0 = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    d.colors.assign(4, color);
    d.indices = {0, 1, 2, 0, 2, 3};
    quad_.SetData(std::move(d));
    return quad_;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform().position(), Vector3(0.0f));
    return TransformBounds(sprite->bounds(), transform().localToWorldMatrix());
}

void SpriteRenderer::Submit(DrawList& list) {
    const Mesh& m = quad();
    // The quad is empty when there is no sprite, so the sprite is set from here on.
    if (m.indexCount() == 0) return;
    // A member rather than a local, because the draw item keeps its address. A "_MainTex" set by
    // the user wins over the sprite's texture.
    drawBlock_ = block_;
    if (!drawBlock_.HasProperty("_MainTex")) drawBlock_.SetTexture("_MainTex", sprite->texture);
    // Only an empty list gets the default; a list of null materials draws nothing.
    if (sharedMaterials.empty()) {
        // Drawn with the default material without making it one of this renderer's.
        DrawItem item;
        item.mesh = &m;
        item.material = DefaultSpriteMaterial().get();
        item.matrix = transform().localToWorldMatrix();
        item.block = &drawBlock_;
        item.layer = gameObject().layer;
        item.renderQueue = renderQueue;
        item.castShadows = shadowCastingMode == ShadowCastingMode::On;
        list.Add(item);
        return;
    }
    SubmitMesh(list, m, &drawBlock_);
}

}  // namespace engine

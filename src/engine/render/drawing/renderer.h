#pragma once
// Renderers: the components that put a scene object on screen. Each enabled renderer on an active object
// hands its draws to the scene renderer every frame.
//
//   MeshFilter    holds the mesh of its object
//   MeshRenderer  draws the object's MeshFilter mesh with each of its materials
//   SpriteRenderer draws a sprite as a quad, tinted by `color` ("Sprites/Default" when it has no material)
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1 };

class Renderer : public Behaviour {
  public:
    ~Renderer() override;

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    /// A queue for this renderer's draws; -1 uses each material's.
    int renderQueue = -1;

    /// The first material, or nullptr.
    std::shared_ptr<Material> sharedMaterial() const;
    /// Replaces the first material (adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> m);
    /// The renderer's own copy of its first material, made on first use and put in the first slot, so
    /// changing it touches no other renderer. Nullptr when there is no material.
    Material* material();

    /// Per-renderer overrides ("_Color" of a highlight) without copying materials; an empty block clears.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    /// The world box of what it draws (empty at its position when it draws nothing).
    virtual Bounds bounds() const = 0;
    /// Adds this frame's draws to `list`.
    virtual void Submit(DrawList& list) = 0;

    /// Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Renderer() = default;
    /// A copy shares the materials, including one the original had made its own.
    Renderer(const Renderer& other);
    void SubmitMesh(DrawList& list, const Mesh& mesh, const MaterialPropertyBlock* block) const;

    MaterialPropertyBlock block_;

  private:
    std::shared_ptr<Material> own_;
};

class MeshFilter final : public Component {
  public:
    std::shared_ptr<Mesh> sharedMesh;

    const std::shared_ptr<Mesh>& mesh() const { return sharedMesh; }
    void SetMesh(std::shared_ptr<Mesh> m) { sharedMesh = std::move(m); }
};

class MeshRenderer final : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}  // a copy looks for its own object's filter

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

  private:
    /// The object's mesh filter, looked for again only when the object's components change.
    const MeshFilter* Filter() const;
    mutable Ref<MeshFilter> filter_;
    mutable std::uint64_t filterStamp_ = 0;
};

class SpriteRenderer final : public Renderer {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) : Renderer(other), sprite(other.sprite), color(other.color) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
    /// The quad drawn for the current sprite and colour.
    const Mesh& quad();

  private:
    Mesh quad_;
    Rect builtRect_;
    Vector2 builtPivot_{-1.0f};
    float builtPpu_ = 0.0f;
    Vector2Int builtTextureSize_{0, 0};
    Color builtColor_{-1, -1, -1, -1};
    MaterialPropertyBlock drawBlock_;  // the user's block plus the sprite's texture
};

}  // namespace engine

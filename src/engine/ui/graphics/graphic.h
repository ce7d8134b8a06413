#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, texts, custom meshes).
//
// A graphic fills a VertexHelper in its rectangle's local space (OnPopulateMesh, the custom mesh hook),
// the mesh effects on its object then change that list (Shadow), and its canvas batches the result each
// frame. The list is rebuilt only when the graphic says its vertices changed or its rectangle moved.
// `color` is the graphic's own colour; the tint (which selectables cross-fade) multiplies it.
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/ui/graphics/vertex_helper.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
  public:
    ~Graphic() override = default;

    Color color() const { return color_; }
    void SetColor(const Color& c);
    /// Whether pointer ray casts can hit this graphic.
    bool raycastTarget = true;

    /// The material to draw with; the shared UI material when unset.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);
    const Material& materialForRendering() const;
    static const std::shared_ptr<Material>& DefaultMaterial();

    /// The texture sampled for ordinary vertices (nullptr: white).
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    /// False for a graphic whose vertices are all glyphs: it batches with any main texture.
    virtual bool usesMainTexture() const { return true; }
    /// The distance-field atlas sampled for glyph vertices (nullptr: the graphic draws no glyphs).
    virtual std::shared_ptr<Texture> fontTexture() const { return nullptr; }

    /// Cross-fades the tint to `target` over `duration` seconds (scaled time unless `ignoreTimeScale`);
    /// without `useAlpha` the tint's alpha stays.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }
    void SetTint(const Color& c);

    /// The vertices are rebuilt before the next draw, and the layout (which may size by them) runs again.
    void SetVerticesDirty();
    /// Counts rebuilds of the vertex list (for caches of what is drawn).
    std::uint64_t verticesVersion() const { return verticesVersion_; }
    /// The rectangle the current vertex list was built for.
    Rect verticesRect() const { return builtRect_; }
    /// Whether vertices() would rebuild the list now.
    bool verticesStale() const;
    /// The vertices of the current state (rebuilt when dirty or when the rectangle changed).
    const VertexHelper& vertices();

    RectTransform& rectTransform() const;
    /// The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    /// A point in this graphic's local space counts as a hit; the default is any point in the rectangle.
    virtual bool IsRaycastLocationValid(Vector2 local) const;

    void Update() override;
    void OnEnable() override;

  protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    /// The custom mesh hook: the graphic's triangles in its local space. The default draws its rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);

  private:
    /// Tells the canvas that draws this graphic that it changed.
    void MarkDrawChanged() const;

    std::shared_ptr<Material> material_;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = false;
    bool fading_ = false;

    VertexHelper vh_;
    bool verticesDirty_ = true;
    std::uint64_t verticesVersion_ = 0;
    // What the list was built for: the rectangle, and the stamps that tell cheaply that it is unchanged.
    Rect builtRect_;
    mutable std::uint64_t builtRectVersion_ = 0;
    mutable std::uint64_t builtHierarchyStamp_ = 0;
    mutable const RectTransform* builtRectOwner_ = nullptr;
    // The object's RectTransform, looked up again only when its components change (canvases ask for it
    // for every graphic every frame).
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectStamp_ = 0;
};

/// A mesh effect: changes the vertex list of the graphic on its object after the graphic filled it.
class BaseMeshEffect : public Behaviour {
  public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

  protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;
    void OnEnable() override;
    void OnDisable() override;
    void MarkGraphicDirty();
};

}  // namespace engine::ui

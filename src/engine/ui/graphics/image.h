#pragma once
// Image: a sprite drawn in a rectangle.
//
// - Simple: stretched over the rectangle (or, with preserveAspect, the largest centred fit);
// - Sliced: the sprite's border stays unstretched, the edges stretch along one axis and the centre along
//   both (nine patches; fillCenter off leaves the centre out);
// - Tiled: the sprite repeated at its own size from the bottom left, the last row and column cut;
// - Filled: only `fillAmount` of it, cut horizontally, vertically or by a sweep around the centre.
// Without a sprite it draws the kit's white sprite (a plain rectangle of its colour). Its layout sizes are
// the sprite's size in canvas units (for sliced and tiled, the border is the minimum).
#include <memory>

#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// For Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top, 3
    /// left.
    using FillOrigin = int;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
    /// Shown instead of `sprite` while set (a selectable's sprite swap).
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    /// The sprite drawn now.
    std::shared_ptr<Sprite> activeSprite() const;

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    /// Scales the sprite's pixels to canvas units for sliced and tiled drawing (bigger: thinner borders).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v);

    std::shared_ptr<Texture> mainTexture() const override;

    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    float PixelsPerUnit() const;
    void Simple(VertexHelper& vh, const Sprite& s, Rect r) const;
    void Sliced(VertexHelper& vh, const Sprite& s, Rect r) const;
    void Tiled(VertexHelper& vh, const Sprite& s, Rect r) const;
    void Filled(VertexHelper& vh, const Sprite& s, Rect r) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace engine::ui

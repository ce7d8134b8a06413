#pragma once
// Graphics that build their own quad: a four-colour gradient (GradientImage), a scrolling tiled texture
// (ScrollingImage), and the two together (ScrollingGradientImage). The gradient's colours are the corner
// colours; the graphic's own tint is not applied to them.
#include <memory>

#include "engine/render/assets/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

enum class GradientDirection { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

/// The corner colours bottom-left, top-left, top-right, bottom-right (white for an unknown direction).
struct GradientCorners {
    engine::Color c[4];
    static GradientCorners For(GradientDirection d, engine::Color start, engine::Color end);
};

class GradientImage : public engine::ui::Graphic {
  public:
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::Black();
    GradientDirection gradientDirection = GradientDirection::LeftToRight;

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

class ScrollingImage : public engine::ui::Graphic {
  public:
    enum AspectRatioFlags { NONE = 0, TextureRatio = 1, RectRatio = 2, Both = 3 };

    std::shared_ptr<engine::Texture> texture;
    engine::Vector2 scrollOffset{0.0f};
    engine::Vector2 scrollSpeedPerSecond{1.0f};
    engine::Vector2 repeats{1.0f};
    int aspectRatioMode = NONE;

    engine::Vector2 uvOffset() const { return uvOffset_; }
    std::shared_ptr<engine::Texture> mainTexture() const override { return texture; }
    void Update() override;

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
    /// The colour of each corner (bottom-left, top-left, top-right, bottom-right).
    virtual engine::Color CornerColour(int corner) const;

  private:
    engine::Vector2 uvOffset_{0.0f};
    engine::Vector2 totalScroll_{0.0f};
};

class ScrollingGradientImage : public ScrollingImage {
  public:
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::Black();
    GradientDirection gradientDirection = GradientDirection::LeftToRight;

  protected:
    engine::Color CornerColour(int corner) const override;
};

}  // namespace sy

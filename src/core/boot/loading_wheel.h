#pragma once
// LoadingWheel: the picture of the loading screens' bar: a locomotive's driving wheel (rim, spokes, hub and
// a crescent counterweight, so its turning shows), drawn once into a texture shared by every wheel and laid
// flat on its object for a camera that looks straight down. The loading display turns the object above it.
//
// Fields: "color" ([r, g, b, a], the wheel's paint), "size" (world units across, above 0; a bad size is
// logged with the file and field and 1 is used).
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
struct Sprite;
}  // namespace engine

namespace sy {

class LoadingWheel : public engine::Behaviour {
  public:
    static constexpr int TEXTURE_SIZE = 256;

    engine::Color color{0.93f, 0.76f, 0.35f, 1.0f};
    float size = 1.0f;

    void Read(const engine::FieldReader& r);
    /// The shared picture (white, tinted by `color`).
    static std::shared_ptr<engine::Sprite> WheelSprite();

  protected:
    void Awake() override;
};

}  // namespace sy

#pragma once
// StackValueText: the coins a cleared cargo stack earned, written over the stack: the number rises from the
// stack's feedback point, following the stack, and fades out, then the text goes. Its size grows with the
// amount (set by whoever spawns it).
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

namespace sy {

class StackValueText : public engine::Behaviour {
  public:
    static constexpr float LIFETIME = 1.2f;
    static constexpr float RISE = 0.8f;

    /// Writes `text` at `offset` (world units) above `follow`, `scale` times the base size.
    static StackValueText& Spawn(engine::Transform& follow, const engine::Vector3& offset,
                                 const std::string& text, float scale);
    std::string text() const;
    float age() const { return age_; }

  protected:
    void Update() override;

  private:
    void Place();
    engine::Ref<engine::Transform> follow_;
    engine::Vector3 offset_{0.0f};
    float age_ = 0.0f;
};

}  // namespace sy

#pragma once
// RoundTokenElement: one slot of the HUD's row of round tokens, with its token. A token arrives with a
// pop; when a crash ends the round it may fall out of the row, tumbling down the screen; a salvage flies it
// back into its slot along the curve animation.
#include <optional>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/tweens/custom_curve_ui_animation.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace sy {

class RoundTokenElement : public engine::Behaviour {
  public:
    RoundTokenElement() = default;
    RoundTokenElement(const RoundTokenElement&) = delete;

    engine::Ref<engine::ui::Image> tokenImage;
    /// The token itself, a child of the slot while it is in the HUD.
    engine::Ref<engine::Transform> tokenCollectedObject;
    /// Push of a falling token (canvas units per second) and its spin (degrees per second).
    FloatRange forceRangeX{-260.0f, 260.0f};
    FloatRange forceRangeY{120.0f, 360.0f};
    FloatRange torqueRange{-540.0f, 540.0f};
    float gravity = 1400.0f;
    float worldScaleStartFall = 1.4f;
    CustomCurveUIAnimationData recollectedAnimData;

    bool isHidden = true;
    bool falling() const { return falling_; }
    bool returning() const { return collectionAnim_.has_value(); }

    void Setup();
    void Collected();
    void Hide();
    void LostToken();
    void Recollected();

  protected:
    void Update() override;

  private:
    engine::Vector3 uiPosition_{0.0f};
    engine::Vector3 uiScale_{1.0f};
    engine::Vector3 velocity_{0.0f};
    float spin_ = 0.0f;
    float returnDelay_ = 0.0f;
    bool falling_ = false;
    bool setUp_ = false;
    std::optional<CustomCurveUIAnimation> collectionAnim_;
};

}  // namespace sy

#pragma once
// ScaleRectTransformSizeDeltaByAspectRatio: scales the sizes of rectangles, as they were at creation, by
// curves of the screen's aspect ratio.
#include <limits>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

class ScaleRectTransformSizeDeltaByAspectRatio : public engine::Behaviour {
  public:
    engine::AnimationCurve heightMult = engine::AnimationCurve::Linear(0, 1, 1, 1);
    engine::AnimationCurve widthMult = engine::AnimationCurve::Linear(0, 1, 1, 1);
    std::vector<engine::Ref<engine::ui::RectTransform>> applyTo;

    /// Records the sizes to scale from (called at creation; again after changing applyTo).
    void RecordSizes();
    void Start() override;
    void OnDestroy() override;
    void Check();
    void Read(const engine::FieldReader& r);

  private:
    std::vector<engine::Vector2> originalSizeDelta_;
    float lastAspectRatio_ = std::numeric_limits<float>::max();
    engine::Subscription screenSize_;
};

}  // namespace sy

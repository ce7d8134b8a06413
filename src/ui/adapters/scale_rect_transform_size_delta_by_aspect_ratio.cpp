/*
 * Multiplies recorded rectangle sizes by two curves evaluated at the screen's aspect ratio.
 * RecordSizes takes the base sizes, Start subscribes to screen changes, and Check writes the
 * results when the ratio has changed. Since Check works from the recorded sizes, repeated changes
 * do not accumulate.
 */
#include "ui/adapters/scale_rect_transform_size_delta_by_aspect_ratio.h"

#include "core/device/screen_manager.h"
#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleRectTransformSizeDeltaByAspectRatio);

void ScaleRectTransformSizeDeltaByAspectRatio::Read(const engine::FieldReader& r) {
    r.Read("heightMult", heightMult);
    r.Read("widthMult", widthMult);
}

void ScaleRectTransformSizeDeltaByAspectRatio::RecordSizes() {
    originalSizeDelta_.clear();
    // A dead reference still takes a slot, because Check pairs the two lists by index.
    for (const auto& rt : applyTo)
        originalSizeDelta_.push_back(rt.IsAlive() ? rt->sizeDelta() : engine::Vector2(0.0f));
    // No real ratio equals this value, so the next Check applies the sizes.
    lastAspectRatio_ = std::numeric_limits<float>::max();
}

void ScaleRectTransformSizeDeltaByAspectRatio::Start() {
    // Sizes recorded earlier are kept when the counts match; recording again after a scaling would
    // take scaled sizes as the base.
    if (originalSizeDelta_.size() != applyTo.size()) RecordSizes();
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) { Check(); });
    Check();
}

void ScaleRectTransformSizeDeltaByAspectRatio::OnDestroy() {
    screenSize_ = {};
}

void ScaleRectTransformSizeDeltaByAspectRatio::Check() {
    const float h = static_cast<float>(engine::Screen::height());
    const float aspect = h > 0.0f ? static_cast<float>(engine::Screen::width()) / h : 1.0f;
    if (aspect == lastAspectRatio_) return;
    for (std::size_t i = 0; i < applyTo.size() && i < originalSizeDelta_.size(); ++i) {
        engine::ui::RectTransform* rt = applyTo[i].Get();
        if (!rt) continue;
        const engine::Vector2 o = originalSizeDelta_[i];
        // A base of 200 x 100 with curve values 1.5 and 1 becomes 300 x 100.
        rt->SetSizeDelta({o.x * widthMult.Evaluate(aspect), o.y * heightMult.Evaluate(aspect)});
    }
    lastAspectRatio_ = aspect;
}

}  // namespace sy

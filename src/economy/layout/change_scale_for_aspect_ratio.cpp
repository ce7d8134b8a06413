/*
 * Multiplies the object's scale by a portrait or landscape factor, at the start and again one
 * frame after a resize that finds it active and enabled.
 */
#include "economy/layout/change_scale_for_aspect_ratio.h"

#include "core/device/screen_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"

namespace sy::economy {

namespace {

engine::Routine ChangeScaleNextFrame(ChangeScaleForAspectRatio& self) {
    co_await engine::NextFrame{};
    self.UpdateLayout();
}

}  // namespace

void ChangeScaleForAspectRatio::Start() {
    resized_ = ScreenManager::OnScreenSizeChanged().Subscribe(
        [this](int w, int h, float aspect) { OnWindowResize(w, h, aspect); });
    originalScale_ = transform().localScale;
    UpdateLayout();
}

void ChangeScaleForAspectRatio::OnWindowResize(int, int, float) {
    // A frame later, once the layout has taken the new size.
    if (gameObject().activeInHierarchy() && enabled())
        engine::StartRoutine(*this, ChangeScaleNextFrame(*this));
}

void ChangeScaleForAspectRatio::UpdateLayout() {
    engine::Transform& t = transform();
    // Takes the previous factor out so that factors do not pile up: a scale of 1 under factor 0.5
    // returns to 2, and a new factor of 0.8 makes it 1.6. The test avoids dividing by zero.
    if (prevMult_ != 0.0f) t.localScale = t.localScale / prevMult_;
    const float mult =
        ScreenManager::AspectRatio() <= switchWhenAspectLessThan ? portraitScaleMult : landscapeScaleMult;
    t.localScale = t.localScale * mult;
    prevMult_ = mult;
}

}  // namespace sy::economy

/*
 * Picks one of two sets of sizes by the screen's aspect ratio and copies it into a layout element.
 * Start subscribes to size changes and applies the current ratio at once, while later changes are
 * applied through a deferred call. Every path ends in UpdateLayout, which looks the element up
 * when the reference is not alive.
 */
#include "ui/adapters/scale_layout_for_aspect_ratio.h"

#include "core/device/screen_manager.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleLayoutForAspectRatio);

namespace {
ScaleLayoutForAspectRatio::LayoutSettings ReadSettings(const engine::FieldReader& r) {
    ScaleLayoutForAspectRatio::LayoutSettings s;
    r.Read("minWidth", s.m_MinWidth);
    r.Read("minHeight", s.m_MinHeight);
    r.Read("preferredWidth", s.m_PreferredWidth);
    r.Read("preferredHeight", s.m_PreferredHeight);
    r.Read("flexibleWidth", s.m_FlexibleWidth);
    r.Read("flexibleHeight", s.m_FlexibleHeight);
    return s;
}
// A skipped size keeps what the element already has, which after a switch may be the value of the
// other set.
void Set(float v, engine::ui::LayoutSetting<float>& out) {
    if (v >= 0.0f) out = v;
}
}  // namespace

void ScaleLayoutForAspectRatio::Read(const engine::FieldReader& r) {
    r.Read("switchWhenAspectLessThan", switchWhenAspectLessThan);
    r.Read("updateOnEnable", updateOnEnable);
    if (r.Has("landscape")) landscape = ReadSettings(r.Child("landscape"));
    if (r.Has("portrait")) portrait = ReadSettings(r.Child("portrait"));
}

void ScaleLayoutForAspectRatio::Start() {
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float aspect) {
        if (!isActiveAndEnabled()) return;
        GameObjectUtils::ExecuteEndOfFrame(*this, [this, aspect] { UpdateLayout(aspect); });
    });
    UpdateLayout(ScreenManager::AspectRatio());
}

void ScaleLayoutForAspectRatio::OnEnable() {
    // Before UpdateLayout has found an element, or one was assigned, this does nothing and Start
    // does the first layout.
    if (updateOnEnable && layoutElement.IsAlive()) UpdateLayout(ScreenManager::AspectRatio());
}

void ScaleLayoutForAspectRatio::OnDestroy() {
    // The callback captures this, so the subscription must not outlive the object.
    screenSize_ = {};
}

void ScaleLayoutForAspectRatio::UpdateLayout(float aspect) {
    if (!layoutElement.IsAlive()) layoutElement = GetComponent<engine::ui::LayoutElement>();
    engine::ui::LayoutElement* e = layoutElement.Get();
    if (!e) return;
    // A ratio equal to the threshold counts as portrait: with 1.0 a square screen does.
    const LayoutSettings& s = aspect <= switchWhenAspectLessThan ? portrait : landscape;
    Set(s.m_MinWidth, e->minW);
    Set(s.m_MinHeight, e->minH);
    Set(s.m_PreferredWidth, e->preferredW);
    Set(s.m_PreferredHeight, e->preferredH);
    Set(s.m_FlexibleWidth, e->flexibleW);
    Set(s.m_FlexibleHeight, e->flexibleH);
}

}  // namespace sy

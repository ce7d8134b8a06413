/*
 * Each class here adds the margins computed by iPhoneXModifiedUI to one kind of target and can
 * take them off again. The base calls Apply from Awake, and on a changed safe area calls Remove,
 * refreshes the margins and calls Apply. Apply therefore records what Remove needs, since the
 * margins may differ by the next round. The flags that choose edges or directions must not change
 * between an Apply and its Remove, or the two no longer cancel out.
 */
#include "ui/safearea/iphone_x_change_targets.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

SY_REGISTER_COMPONENT(iPhoneXChangeHorizontalLayoutGroup);
SY_REGISTER_COMPONENT(iPhoneXChangeRectTransform);
SY_REGISTER_COMPONENT(iPhoneXChangeShowHideTween);
SY_REGISTER_COMPONENT(iPhoneXChangeTransform);

void iPhoneXChangeHorizontalLayoutGroup::Awake() {
    // The base Awake calls Apply at once, so the group has to be found first; otherwise that Apply
    // would return without doing anything.
    layoutGroup_ = GetComponent<engine::ui::HorizontalLayoutGroup>();
    iPhoneXModifiedUI::Awake();
}

void iPhoneXChangeHorizontalLayoutGroup::Apply() {
    engine::ui::HorizontalLayoutGroup* group = layoutGroup_.Get();
    if (!group) return;
    // Paddings are whole units; the cut is remembered so Remove takes back the same amount.
    if (addLeftPadding) {
        // The full margin is stored and truncated again in Remove, which yields the same whole
        // number: 34.68 adds 34 and later takes off 34.
        group->padding.left += std::trunc(LeftMargin);
        addedLeft = LeftMargin;
    }
    if (addRightPadding) {
        group->padding.right += std::trunc(RightMargin);
        addedRight = RightMargin;
    }
}

void iPhoneXChangeHorizontalLayoutGroup::Remove() {
    engine::ui::HorizontalLayoutGroup* group = layoutGroup_.Get();
    if (!group) return;
    if (addLeftPadding) group->padding.left -= std::trunc(addedLeft);
    if (addRightPadding) group->padding.right -= std::trunc(addedRight);
    // Zeroed so that a second Remove in a row subtracts nothing.
    addedLeft = addedRight = 0.0f;
}

// Insets move one edge inwards, while moves shift both edges together, and the flags add up. With
// LeftMargin 40 and a multiplier of 1, addLeftInset plus moveRight gives min.x = 80 and max.x =
// 40: the rectangle shifts by 40 and its left edge comes in by another 40.
void iPhoneXChangeRectTransform::GetOffsets(engine::Vector2& min, engine::Vector2& max) const {
    min = max = engine::Vector2(0.0f);
    const float x = marginXMultiplier, y = marginYMultiplier;
    if (addLeftInset) min.x += LeftMargin * x;
    if (addRightInset) max.x -= RightMargin * x;
    if (addBottomInset) min.y += BottomMargin * y;
    if (addTopInset) max.y -= TopMargin * y;
    if (moveRight) {
        min.x += LeftMargin * x;
        max.x += LeftMargin * x;
    }
    if (moveLeft) {
        min.x -= RightMargin * x;
        max.x -= RightMargin * x;
    }
    if (moveUp) {
        min.y += BottomMargin * y;
        max.y += BottomMargin * y;
    }
    if (moveDown) {
        min.y -= TopMargin * y;
        max.y -= TopMargin * y;
    }
}

void iPhoneXChangeRectTransform::Apply() {
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    GetOffsets(lastAppliedOffsetMin, lastAppliedOffsetMax);
    // Worked out before SetOffsetMin, so the new maximum rests on the offsets as they were before
    // either write.
    const engine::Vector2 max = rt.offsetMax() + lastAppliedOffsetMax;
    rt.SetOffsetMin(rt.offsetMin() + lastAppliedOffsetMin);
    rt.SetOffsetMax(max);
}

void iPhoneXChangeRectTransform::Remove() {
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    const engine::Vector2 max = rt.offsetMax() - lastAppliedOffsetMax;
    rt.SetOffsetMin(rt.offsetMin() - lastAppliedOffsetMin);
    rt.SetOffsetMax(max);
    lastAppliedOffsetMin = lastAppliedOffsetMax = engine::Vector2(0.0f);
}

void iPhoneXChangeShowHideTween::Awake() {
    // Taken before the base Awake, whose Apply needs the tween.
    showHideTween_ = GetComponent<UIShowHideTween>();
    iPhoneXModifiedUI::Awake();
}

// Opposite directions partly cancel: with LeftMargin 40 and RightMargin 33, moveLeft and moveRight
// together give x = 7.
engine::Vector2 iPhoneXChangeShowHideTween::GetShiftAmount() const {
    engine::Vector2 shift(0.0f);
    if (moveLeft) shift.x = -RightMargin;
    if (moveRight) shift.x += LeftMargin;
    if (moveUp) shift.y = BottomMargin;
    if (moveDown) shift.y -= TopMargin;
    return shift;
}

void iPhoneXChangeShowHideTween::Apply() {
    UIShowHideTween* tween = showHideTween_.Get();
    if (!tween) return;
    appliedShift = GetShiftAmount();
    if (moveShowPos) {
        tween->showPosition += appliedShift;
        tween->showPositionPortrait += appliedShift;
    }
    if (moveHidePos) {
        tween->hidePosition += appliedShift;
        tween->hidePositionPortrait += appliedShift;
    }
    // Called once both position pairs have moved. Remove doesn't call it; in CheckUpdateSafeArea
    // the Apply that follows does.
    tween->SnapUpdate();
}

void iPhoneXChangeShowHideTween::Remove() {
    UIShowHideTween* tween = showHideTween_.Get();
    if (!tween) return;
    if (moveShowPos) {
        tween->showPosition -= appliedShift;
        tween->showPositionPortrait -= appliedShift;
    }
    if (moveHidePos) {
        tween->hidePosition -= appliedShift;
        tween->hidePositionPortrait -= appliedShift;
    }
    appliedShift = engine::Vector2(0.0f);
}

void iPhoneXChangeTransform::Apply() {
    engine::Transform& t = transform();
    // Remove restores this position as a whole instead of subtracting the margin, so it has to be
    // saved before the shift.
    oldPos = t.localPosition;
    if (moveUp) t.localPosition.y += BottomMargin;
    if (doScale) t.localScale *= scaleMultiplier;
}

void iPhoneXChangeTransform::Remove() {
    engine::Transform& t = transform();
    t.localPosition = oldPos;
    if (doScale && scaleMultiplier != 0.0f) t.localScale /= scaleMultiplier;
}

}  // namespace sy

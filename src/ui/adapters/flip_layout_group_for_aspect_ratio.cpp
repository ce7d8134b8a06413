/*
 * Replaces a layout group with one of the other direction whenever the aspect ratio moves to the
 * other side of a threshold. Start records the original direction, and the size handler compares
 * the present one with it to decide whether a switch is due. Switch itself only toggles, so its
 * callers must make that decision first.
 */
#include "ui/adapters/flip_layout_group_for_aspect_ratio.h"

#include "core/device/screen_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace sy {

SY_REGISTER_COMPONENT(FlipLayoutGroupForAspectRatio);

void FlipLayoutGroupForAspectRatio::Read(const engine::FieldReader& r) {
    r.Read("switchWhenLessThan", switchWhenLessThan);
    r.Read("swapHeightWidthExpand", swapHeightWidthExpand);
    r.Read("customSpacing", customSpacing);
    r.Read("customVertSpacing", customVertSpacing);
    r.Read("customHorzSpacing", customHorzSpacing);
}

bool FlipLayoutGroupForAspectRatio::HasHorizontalGroup() const {
    return GetComponent<engine::ui::HorizontalLayoutGroup>() != nullptr;
}

void FlipLayoutGroupForAspectRatio::Start() {
    screenSize_ =
        ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float a) { OnScreenSizeChanged(a); });
    // The original direction has to be recorded before the first Switch, because later size
    // changes are judged against it.
    defaultIsHorizontal_ = isHorizontal_ = HasHorizontalGroup();
    if (ScreenManager::AspectRatio() <= switchWhenLessThan) Switch();
}

void FlipLayoutGroupForAspectRatio::OnDestroy() {
    // The handler captures this, so the subscription is dropped along with the component.
    screenSize_ = {};
}

void FlipLayoutGroupForAspectRatio::OnScreenSizeChanged(float aspect) {
    // With a threshold of 1.0, an aspect of 0.75 switches away from the default, 0.6 then changes
    // nothing, 1.0 still keeps the switched layout, and 1.2 switches back.
    isHorizontal_ = HasHorizontalGroup();
    if (isHorizontal_ == defaultIsHorizontal_) {
        if (aspect <= switchWhenLessThan) Switch();
    } else if (aspect > switchWhenLessThan) {
        Switch();
    }
}

void FlipLayoutGroupForAspectRatio::Switch() {
    engine::Log::Info(this, "switching layout group between horiz and vert!");
    engine::ui::HorizontalOrVerticalLayoutGroup* old =
        isHorizontal_ ? static_cast<engine::ui::HorizontalOrVerticalLayoutGroup*>(
                            GetComponent<engine::ui::HorizontalLayoutGroup>())
                      : GetComponent<engine::ui::VerticalLayoutGroup>();
    // These values stand when there is no old group: no spacing and both expand flags on.
    float spacing = 0.0f;
    engine::ui::RectOffset padding;
    bool expandWidth = true, expandHeight = true;
    if (old) {
        spacing = old->spacing;
        padding = old->padding;
        expandWidth = old->childForceExpandWidth;
        expandHeight = old->childForceExpandHeight;
        // Destroyed at once, after its settings are copied, since HasHorizontalGroup looks for the
        // live component and a lingering one would give the wrong direction.
        engine::DestroyImmediate(old);
    }
    if (auto* fitter = contentSizeFitter.Get()) std::swap(fitter->horizontalFit, fitter->verticalFit);
    engine::ui::HorizontalOrVerticalLayoutGroup* made = nullptr;
    // Until it is toggled below, isHorizontal_ still means the old direction, so true builds a
    // vertical group. Alignment comes from this component's fields and is not carried over.
    if (isHorizontal_) {
        made = &gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        made->spacing = customSpacing ? customVertSpacing : spacing;
        made->childAlignment = verticalChildAlignment;
    } else {
        made = &gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        made->spacing = customSpacing ? customHorzSpacing : spacing;
        made->childAlignment = horizontalChildAlignment;
    }
    made->padding = padding;
    // With the swap on, an old group expanding width but not height becomes one expanding height
    // but not width.
    made->childForceExpandHeight = swapHeightWidthExpand ? expandWidth : expandHeight;
    made->childForceExpandWidth = swapHeightWidthExpand ? expandHeight : expandWidth;
    isHorizontal_ = !isHorizontal_;
    // From here on isHorizontal_ holds the new direction, which the scroll view and tabs follow.
    if (auto* scroll = scrollRect.Get()) {
        scroll->horizontal = isHorizontal_;
        scroll->vertical = !isHorizontal_;
    }
    if (auto* tabs = customTabView.Get()) {
        tabs->scrollDirection = isHorizontal_ ? CustomTabView::ScrollDirection::HORIZONTAL
                                              : CustomTabView::ScrollDirection::VERTICAL;
        tabs->Rebuild();
    }
    if (auto* fix = fixTransform.Get()) fix->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace sy

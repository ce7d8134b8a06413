#pragma once
// FlipLayoutGroupForAspectRatio: swaps its object's horizontal layout group for a vertical one (and back)
// when the screen's aspect ratio crosses a threshold, carrying spacing, padding and the expand flags
// over, and turns a scroll view, a content size fitter and a tab view to match.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

class FlipLayoutGroupForAspectRatio : public engine::Behaviour {
  public:
    float switchWhenLessThan = 1.0f;
    bool swapHeightWidthExpand = false;
    engine::TextAnchor horizontalChildAlignment = engine::TextAnchor::UpperLeft;
    engine::TextAnchor verticalChildAlignment = engine::TextAnchor::UpperLeft;
    engine::Ref<engine::ui::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<CustomTabView> customTabView;
    engine::Ref<engine::ui::RectTransform> fixTransform;
    bool customSpacing = false;
    float customVertSpacing = 0.0f;
    float customHorzSpacing = 0.0f;

    bool isHorizontal() const { return isHorizontal_; }

    void Start() override;
    void OnDestroy() override;
    void OnScreenSizeChanged(float aspect);
    void Switch();
    void Read(const engine::FieldReader& r);

  private:
    bool HasHorizontalGroup() const;
    bool isHorizontal_ = false;
    bool defaultIsHorizontal_ = false;
    engine::Subscription screenSize_;
};

}  // namespace sy

#pragma once
// FitToTextSize: sizes a rectangle to its text plus padding whenever the text, its size or the padding
// changes. With neverGetSmaller the layout minimum only grows, so a counting number does not jitter.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"

namespace sy {

class FitToTextSize : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> targetText;
    engine::Ref<engine::ui::RectTransform> thisTransform;
    bool setWidth = false;
    bool setHeight = false;
    bool neverGetSmaller = false;
    engine::Vector2 padding{0.0f};
    engine::Ref<engine::ui::LayoutElement> layoutElement;

    void Awake() override;
    void Update() override;
    void Read(const engine::FieldReader& r);

  private:
    // What was fitted last: compared whole, so two different texts can never look the same.
    bool fitted_ = false;
    std::string lastText_;
    float lastFontSize_ = 0.0f;
    engine::Vector2 lastPadding_{0.0f};
    engine::Vector2 largestSizeSoFar_{0.0f};
};

}  // namespace sy

#pragma once
// ScaleLayoutForAspectRatio: gives a layout element its upright or lying size preferences (a value below
// zero leaves that size alone), at start, on enable when asked, and the frame after a screen-size change.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/layout/layout_element.h"

namespace sy {

class ScaleLayoutForAspectRatio : public engine::Behaviour {
  public:
    struct LayoutSettings {
        float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1,
              m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    };
    float switchWhenAspectLessThan = 1.0f;
    bool updateOnEnable = false;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    LayoutSettings landscape, portrait;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void UpdateLayout(float aspect);
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription screenSize_;
};

}  // namespace sy

#pragma once
// UIAnimatedUpdateLayout: while the legacy animation on its object plays, the graphic on the object is
// rebuilt every frame, so that values the animation writes straight into the graphic's fields show.
#include "engine/anim/animation.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

class UIAnimatedUpdateLayout : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Animation> animation_;
    engine::Ref<engine::ui::Graphic> graphic_;
};

}  // namespace sy

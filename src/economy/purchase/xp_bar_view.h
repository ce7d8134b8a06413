#pragma once
// XPBarView: draws an XP bar's state each frame: the banked and current fills as the widths of two filled
// images, and the counter's colour (bright while the count moves, pale when it rests).
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy::economy {

class AutoPurchaseXPBar;

class XPBarView : public engine::Behaviour {
  public:
    engine::Ref<AutoPurchaseXPBar> bar;
    engine::Ref<engine::ui::Image> bankedFill;
    engine::Ref<engine::ui::Image> currentFill;

  protected:
    void LateUpdate() override;
};

}  // namespace sy::economy

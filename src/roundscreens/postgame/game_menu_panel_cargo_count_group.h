#pragma once
// GameMenuPanelCargoCountGroup: one kind of cargo on an end-of-round screen: its icon, the count shown and
// the kind's total.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class GameMenuPanelCargoCountGroup : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Text> totalLabel;
    Cargo cargo;
    int total = 0;

    void SetCount(int shown);
    void SetTotal(int value);
};

}  // namespace sy

#pragma once
// TabbedShopTab: the button of one tab of the tabbed shop, coloured from its tab; a click shows its tab.
// The selected tab's button is lit and not pressable.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace sy::economy {

class TabbedShopControl;
class TabbedShopTabData;

class TabbedShopTab : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> tabButton;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> selectedTabImage;
    engine::Ref<TabbedShopControl> parentShop;
    std::shared_ptr<TabbedShopTabData> tabData;

    void SetData(TabbedShopControl& control, std::shared_ptr<TabbedShopTabData> tab);
    void OnClickedTab();
    void SelectTab();
    void DeselectTab();
    bool isSelected() const { return isSelected_; }

  protected:
    void OnDestroy() override { click_.Reset(); }

  private:
    void SetSelectedAlpha(float a);
    bool isSelected_ = false;
    engine::Subscription click_;
};

}  // namespace sy::economy

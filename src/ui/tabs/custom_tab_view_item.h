#pragma once
// CustomTabViewItem: one panel of a tab view, with the title the view shows while it is active and the
// priority that picks the panel the view opens on.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
class FieldReader;
}

namespace sy {

class CustomTabView;

enum class TabPriority { LOWEST = 0, NORMAL = 1, ABOVE_NORMAL = 2, HIGH = 3 };

class CustomTabViewItem : public engine::Behaviour {
  public:
    CustomTabViewItem() = default;
    /// Copies the authored settings; the copy has no listeners.
    CustomTabViewItem(const CustomTabViewItem& other)
        : Behaviour(other),
          parentView(other.parentView),
          layoutElement(other.layoutElement),
          title(other.title),
          priority(other.priority) {}

    engine::Ref<engine::ui::ScrollRect> parentView;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    std::string title;
    TabPriority priority = TabPriority::NORMAL;
    engine::Event<> OnPanelBecameFocused;

    void Start() override { Initialise(); }
    /// Fills the layout element and the scroll view when unset.
    void Initialise();
    /// Makes the panel as large as the scroll view's rectangle.
    void UpdateLayout();
    /// The nearest tab view from the panel's parent upward.
    CustomTabView* GetParentTabView() const;
    void OnEnterFocus() { OnPanelBecameFocused.Invoke(); }

    void Read(const engine::FieldReader& r);
};

}  // namespace sy

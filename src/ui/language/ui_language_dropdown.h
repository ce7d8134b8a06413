#pragma once
// UILanguageDropdown: drives a dropdown that lists the enabled languages by their own names; picking one
// stores the choice and switches every text at once. When the window that holds it begins to hide, the
// list closes and shows the language in use again.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/dropdown.h"

namespace sy {

class Localisation;
class UIWindowCanvas;

class UILanguageDropdown : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Dropdown> dropdown;  // the one on the same object when not set

    std::vector<engine::ui::Dropdown::OptionData> CreateOptions() const;
    /// The position of the UI table's language in the list; 0 when it is not there.
    int GetCurrentSelectedIndex() const;
    void OnDropdownValueChanged(int index);
    void HandleParentWillHideMe();

  protected:
    void Start() override;

  private:
    Localisation* localisation() const;

    engine::Subscription valueChanged_;
    engine::Subscription parentWillHide_;
};

}  // namespace sy

#pragma once
// LocalisedDropdown: a dropdown whose option texts are localisation keys; each shown row turns its key
// into the text of the language in use (its text carries a LocalisedUIText, added when missing). The
// caption is its owner's to set.
#include <vector>

#include "engine/ui/controls/dropdown.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

class LocalisedDropdown : public engine::ui::Dropdown {
  public:
    /// Replaces the options by one per key, in order.
    void AddLocalisedOptions(const std::vector<LocalisedString>& keys);

  protected:
    engine::ui::DropdownItem& CreateItem(engine::ui::DropdownItem& itemTemplate) override;
};

}  // namespace sy

/*
 * Stores localisation keys as the option texts and translates them row by row when the list is
 * built. The translation waits until the end of the frame, because a row receives its key after
 * CreateItem has returned.
 */
#include "ui/language/localised_dropdown.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/dropdown_item.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedDropdown);

void LocalisedDropdown::AddLocalisedOptions(const std::vector<LocalisedString>& keys) {
    std::vector<OptionData> options;
    for (const LocalisedString& k : keys) {
        OptionData o;
        // The key itself, not its translation; the delayed step in CreateItem relies on finding it
        // in the row.
        o.text = k.Key();
        options.push_back(std::move(o));
    }
    SetOptions(std::move(options));
}

engine::ui::DropdownItem& LocalisedDropdown::CreateItem(engine::ui::DropdownItem& itemTemplate) {
    engine::ui::DropdownItem& item = Dropdown::CreateItem(itemTemplate);
    // The row may be gone by the time the delayed call runs, so it is held by reference and
    // checked there.
    engine::Ref<engine::ui::DropdownItem> ref(&item);
    // The row's text is filled with the option's key after it is made: turn it into its text then.
    GameObjectUtils::ExecuteEndOfFrame(*this, [ref] {
        engine::ui::DropdownItem* row = ref.Get();
        engine::ui::Text* text = row ? row->text.Get() : nullptr;
        if (!text) return;
        auto* localised = text->GetComponent<LocalisedUIText>();
        // Added only when the text has none yet, so a template that already carries the component
        // does not end up with two.
        if (!localised) localised = &text->gameObject().AddComponent<LocalisedUIText>();
        // At this point the label's text is still the key, which is what UpdateString is given.
        localised->UpdateString(text->text());
    });
    return item;
}

}  // namespace sy

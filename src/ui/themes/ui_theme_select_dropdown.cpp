/*
 * Fills a dropdown with the dark-mode options and keeps the chosen one in the settings. Start adds
 * the rows, subscribes to picks and then selects the stored option. Start, a return from pause and
 * a pick by the player end in the same handler, which stores the value, raises the event and
 * updates the caption.
 */
#include "ui/themes/ui_theme_select_dropdown.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {

SY_REGISTER_COMPONENT(UIThemeSelectDropdown);

engine::Event<const std::string&>& UIThemeSelectDropdown::OnDarkModeChanged() {
    static engine::Event<const std::string&> event;
    return event;
}

std::string UIThemeSelectDropdown::StoredOption() {
    return engine::Settings::Main().GetString(DARK_MODE_KEY, "Default");
}

void UIThemeSelectDropdown::Read(const engine::FieldReader& r) {
    const auto entries = r.Array("Options");
    // A missing or empty array keeps the built-in options; otherwise the list read replaces them
    // all.
    if (entries.empty()) return;
    Options.clear();
    for (const engine::FieldReader& e : entries)
        Options.push_back(
            {e.Get<std::string>("value"), LocalisedString(e.Get<std::string>("label", std::string()))});
}

int UIThemeSelectDropdown::GetCurrentSelectedIndex() const {
    const std::string stored = StoredOption();
    for (std::size_t i = 0; i < Options.size(); ++i)
        if (Options[i].value == stored) return static_cast<int>(i);
    // An unknown stored value selects the first entry, and UpdateCurrentSelectedValue then writes
    // that entry's value over it.
    return 0;
}

void UIThemeSelectDropdown::Start() {
    // A dropdown that is already set wins over one found on the same object.
    if (!dropdown.IsAlive()) dropdown = GetComponent<LocalisedDropdown>();
    LocalisedDropdown* d = dropdown.Get();
    if (!d) return;
    // Added to what the list already holds; the rows turn the label keys into texts.
    std::vector<engine::ui::Dropdown::OptionData> added;
    for (const OptionData& o : Options)
        added.push_back({o.label.Key(), nullptr});
    d->AddOptions(added);
    changed_ = d->onValueChanged.Subscribe([this](int i) { OnDropdownValueChanged(i); });
    UpdateCurrentSelectedValue();
}

void UIThemeSelectDropdown::UpdateCurrentSelectedValue() {
    LocalisedDropdown* d = dropdown.Get();
    if (!d) return;
    // Set silently and followed by a direct call, so the handler runs once even when the index is
    // the one already shown.
    d->SetValueWithoutNotify(GetCurrentSelectedIndex());
    OnDropdownValueChanged(d->value());
}

void UIThemeSelectDropdown::OnDropdownValueChanged(int index) {
    // The chosen row names the entry: entries whose labels are alike (empty labels, say) stay apart.
    if (index < 0 || index >= static_cast<int>(Options.size())) return;
    const OptionData& entry = Options[static_cast<std::size_t>(index)];
    // Stored before the event is raised, so a listener that calls StoredOption reads the new
    // value.
    engine::Settings::Main().SetString(DARK_MODE_KEY, entry.value);
    OnDarkModeChanged().Invoke(entry.value);
    if (LocalisedDropdown* d = dropdown.Get()) {
        if (engine::ui::Text* caption = d->captionText.Get()) {
            if (auto* localised = caption->GetComponent<LocalisedUIText>())
                localised->UpdateString(entry.label.Key());
        }
    }
}

void UIThemeSelectDropdown::OnApplicationPause(bool paused) {
    if (!paused) UpdateCurrentSelectedValue();  // the device's dark mode may have changed meanwhile
}

}  // namespace sy

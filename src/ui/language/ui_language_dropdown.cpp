/*
 * Fills a dropdown with the enabled languages and keeps its selection matched to the language in
 * use. Rows are built in the order of enabledLanguages, so a row index and a list position mean
 * the same thing in both directions. Start fills the list, selects the current row and then
 * subscribes; a later pick goes to OnDropdownValueChanged, which stores the language and switches
 * the table.
 */
#include "ui/language/ui_language_dropdown.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "ui/localisation/language/language_codes.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

SY_REGISTER_COMPONENT(UILanguageDropdown);

Localisation* UILanguageDropdown::localisation() const {
    return Localisation::Current();
}

// One row per enabled language, with none skipped: leaving one out would shift the indices that
// OnDropdownValueChanged looks up. With no Localisation the list is empty.
std::vector<engine::ui::Dropdown::OptionData> UILanguageDropdown::CreateOptions() const {
    std::vector<engine::ui::Dropdown::OptionData> out;
    const Localisation* l = localisation();
    if (!l) return out;
    for (LanguageId language : l->enabledLanguages) {
        engine::ui::Dropdown::OptionData option;
        if (const LanguageIcon* icon = l->GetIcon(language)) {
            option.text = icon->localName;
            if (!icon->icon.empty()) option.image = engine::ui::UiSprites::Get(icon->icon);
        } else {
            // Without an icon entry the language still shows, under its name.
            option.text = std::string(LanguageName(language));
        }
        out.push_back(std::move(option));
    }
    return out;
}

int UILanguageDropdown::GetCurrentSelectedIndex() const {
    const Localisation* l = localisation();
    if (!l) return 0;
    const auto& list = l->enabledLanguages;
    const auto it = std::find(list.begin(), list.end(), Localisation::GetLanguage());
    // With English, French and German enabled and French in use, the distance is 1.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void UILanguageDropdown::Start() {
    if (!dropdown.IsSet()) dropdown = GetComponent<engine::ui::Dropdown>();
    if (!dropdown) return;
    dropdown->SetOptions(CreateOptions());
    // The options must be in place before an index can select one. Setting it without notifying
    // keeps the initial selection from counting as a pick by the player.
    dropdown->SetValueWithoutNotify(GetCurrentSelectedIndex());
    dropdown->RefreshShownValue();
    valueChanged_ = dropdown->onValueChanged.Subscribe([this](int index) { OnDropdownValueChanged(index); });
    // The menu window that holds the list; the nearest window above stands in for it.
    engine::Transform* parent = transform().parent();
    // The search begins at the parent, so a window on this very object is not considered. A root
    // object gets no subscription.
    if (UIWindowCanvas* window =
            parent ? parent->gameObject().GetComponentInParent<UIWindowCanvas>() : nullptr) {
        parentWillHide_ = window->OnWindowWillHideChildren.Subscribe([this] { HandleParentWillHideMe(); });
    }
}

void UILanguageDropdown::OnDropdownValueChanged(int index) {
    Localisation* l = localisation();
    // Checked against the list as it is now: with three languages, -1 and 3 are both ignored.
    if (!l || index < 0 || index >= static_cast<int>(l->enabledLanguages.size())) return;
    const LanguageId language = l->enabledLanguages[static_cast<std::size_t>(index)];
    Localisation::SetSelectedLanguage(language);
    // A refusal leaves the stored choice for the next start.
    l->SetLang(language);
}

void UILanguageDropdown::HandleParentWillHideMe() {
    if (!dropdown) return;
    dropdown->SetValue(GetCurrentSelectedIndex());
    dropdown->Hide();
}

}  // namespace sy

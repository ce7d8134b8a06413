/*
 * Fills a format string with the component's integers and shows the result, refreshed through
 * UpdateText on each language change.
 */
#include "ui/localisation/text/localised_ui_text_test.h"

#include "core/utils/string_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/currency_font_helper_hack.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedUITextTest);

void LocalisedUITextTest::Awake() {
    if (!text.IsSet()) text = GetComponent<engine::ui::Text>();
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
}

void LocalisedUITextTest::UpdateText() {
    engine::ui::Text* target = text.Get();
    if (localisedString.key.empty() || !target) return;
    // With the flag off, formatString keeps its value across language changes, yet a non-empty key
    // is still needed to get this far.
    if (updateFormatString) formatString = localisedString.ToString();
    std::vector<FormatArg> args(parameters.begin(), parameters.end());
    // Thirteen arguments are passed, so {0} to {12} resolve and {13} gives back the raw format;
    // {1:00} with 7 as the second value shows 07.
    std::string shown = LocalisedFormat::Format(formatString, args);
    if (stripRichTextTags) shown = StringUtils::StripRichTextTags(shown);
    target->SetText(std::move(shown));
    CurrencyFontHelperHack::FixTextContainingRupees(*target);
}

}  // namespace sy

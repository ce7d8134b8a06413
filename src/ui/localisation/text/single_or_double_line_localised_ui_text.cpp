/*
 * Spreads a localised text over one of two layouts by its number of lines: one line goes to the
 * single text, two go to the pair. Awake does not look the three targets up, so all must be
 * assigned before UpdateText does anything.
 */
#include "ui/localisation/text/single_or_double_line_localised_ui_text.h"

#include "core/utils/string_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(SingleOrDoubleLineLocalisedUIText);

void SingleOrDoubleLineLocalisedUIText::Awake() {
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
}

void SingleOrDoubleLineLocalisedUIText::UpdateString(std::string key) {
    localisedString.key = std::move(key);
    UpdateText();
}

void SingleOrDoubleLineLocalisedUIText::UpdateText() {
    engine::ui::Text* single = singleLineText.Get();
    engine::ui::Text* first = doubleLineText1.Get();
    engine::ui::Text* second = doubleLineText2.Get();
    if (localisedString.key.empty() || !single || !first || !second) return;
    std::string shown = localisedString.ToString();
    if (stripRichTextTags) shown = StringUtils::StripRichTextTags(shown);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "A\nB" is cut at index 1 into "A", start moves to 2, and the remainder "B" is added after
    // the loop. A trailing break counts too: "A\n" gives "A" and an empty second line.
    for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', start)) {
        lines.push_back(shown.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(shown.substr(start));
    // Each branch writes all three texts, so nothing stays from a previous key or language; three
    // or more lines leave all of them empty.
    if (lines.size() == 1) {
        single->SetText(lines[0]);
        first->SetText({});
        second->SetText({});
    } else if (lines.size() == 2) {
        single->SetText({});
        first->SetText(lines[0]);
        second->SetText(lines[1]);
    } else {
        single->SetText({});
        first->SetText({});
        second->SetText({});
    }
}

}  // namespace sy

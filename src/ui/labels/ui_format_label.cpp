/*
 * Each operation resolves the label reference and skips quietly when it is gone. The multi version
 * passes the same call to its entries one after another. The methods are const because they change
 * the label, not the record.
 */
#include "ui/labels/ui_format_label.h"

#include "engine/ui/text/text.h"
#include "ui/localisation/language/currency_font_helper_hack.h"

namespace sy {

engine::Color UIFormatLabel::color() const {
    const engine::ui::Text* text = label.Get();
    return text ? text->color() : engine::Color::White();
}

void UIFormatLabel::SetColor(const engine::Color& c) const {
    if (engine::ui::Text* text = label.Get()) text->SetColor(c);
}

void UIFormatLabel::SetText(const std::vector<FormatArg>& args) const {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    text->SetText(LocalisedFormat::Format(formatString, args));
    // Works on the label itself, so it must follow SetText. SetRawText does not go through this
    // step.
    CurrencyFontHelperHack::FixTextContainingRupees(*text);
}

void UIFormatLabel::SetRawText(std::string value) const {
    if (engine::ui::Text* text = label.Get()) text->SetText(std::move(value));
}

void UIFormatLabel::Hide() const {
    // Empties the text but leaves the object active, so a later SetText shows it again.
    if (engine::ui::Text* text = label.Get()) text->SetText({});
}

engine::Color UIFormatMultiLabel::color() const {
    // Only the first entry is asked: if it has no label the answer is white, even when a later
    // entry has one.
    return formatlabels.empty() ? engine::Color::White() : formatlabels.front().color();
}

void UIFormatMultiLabel::SetColor(const engine::Color& c) const {
    for (const UIFormatLabel& l : formatlabels)
        l.SetColor(c);
}

void UIFormatMultiLabel::SetText(const std::vector<FormatArg>& args) const {
    // The values are shared, but each entry fills its own format string.
    for (const UIFormatLabel& l : formatlabels)
        l.SetText(args);
}

void UIFormatMultiLabel::Hide() const {
    for (const UIFormatLabel& l : formatlabels)
        l.Hide();
}

}  // namespace sy

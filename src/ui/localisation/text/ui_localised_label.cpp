/*
 * Fills a localised format with the caller's values and writes it, or a raw or empty text, to the
 * label if there is one.
 */
#include "ui/localisation/text/ui_localised_label.h"

#include "engine/ui/text/text.h"

namespace sy {

void UILocalisedLabel::SetText(const std::vector<FormatArg>& args) const {
    if (!label) return;
    std::string shown = LocalisedFormat::Format(formatString.ToString(), args);
    // Stripping follows formatting, so tags brought in by the arguments go too.
    if (stripRichText) shown = StringUtils::StripRichTextTags(shown);
    label->SetText(std::move(shown));
}

void UILocalisedLabel::SetRawText(std::string text) const {
    if (label) label->SetText(std::move(text));
}

void UILocalisedLabel::Hide() const {
    if (label) label->SetText({});
}

}  // namespace sy

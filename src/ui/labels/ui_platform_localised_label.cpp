/*
 * Localised writes, plain or formatted, meet in one private method that may strip tags; raw writes
 * and hiding go straight to the label.
 */
#include "ui/labels/ui_platform_localised_label.h"

#include "core/utils/string_utils.h"
#include "engine/ui/text/text.h"

namespace sy {

void UIPlatformLocalisedLabel::Write(std::string text) const {
    engine::ui::Text* target = label.Get();
    if (!target) return;
    // Runs after formatting, so tags brought in by the values are removed as well.
    if (stripRichText) text = StringUtils::StripRichTextTags(text);
    target->SetText(std::move(text));
}

void UIPlatformLocalisedLabel::SetText() const {
    // Checked here too, so that no text is looked up when there is no label.
    if (label.Get()) Write(platformString.ToString());
}

void UIPlatformLocalisedLabel::SetText(const std::vector<FormatArg>& args) const {
    if (label.Get()) Write(LocalisedFormat::Format(platformString.ToString(), args));
}

void UIPlatformLocalisedLabel::SetRawText(std::string text) const {
    if (engine::ui::Text* target = label.Get()) target->SetText(std::move(text));
}

void UIPlatformLocalisedLabel::Hide() const {
    if (engine::ui::Text* target = label.Get()) target->SetText({});
}

}  // namespace sy

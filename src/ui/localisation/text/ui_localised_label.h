#pragma once
// UILocalisedLabel: a label record that other components embed to write a localised format with their own
// values ("{0} trains left") to a UI text. Without a label every operation does nothing.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine::ui {
class Text;
}

namespace sy {

struct UILocalisedLabel {
    LocalisedString formatString;
    engine::Ref<engine::ui::Text> label;
    bool stripRichText = false;

    /// The localised format filled with `args` (the raw text, logged, when the format is malformed).
    void SetText(const std::vector<FormatArg>& args) const;
    void SetRawText(std::string text) const;
    void Hide() const;
};

}  // namespace sy

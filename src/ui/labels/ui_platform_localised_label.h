#pragma once
// UIPlatformLocalisedLabel: a label record whose key depends on the store platform. It writes the
// localised text as it is or filled with values; it never switches the label's font.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "ui/localisation/language/localised_format.h"
#include "ui/localisation/language/platform_localised_string.h"

namespace engine::ui {
class Text;
}

namespace sy {

struct UIPlatformLocalisedLabel {
    using PlatformString = PlatformLocalisedString;

    PlatformString platformString;
    engine::Ref<engine::ui::Text> label;
    bool stripRichText = false;

    /// The key for the active platform.
    std::string formatString() const { return platformString.key(); }
    /// The localised text, not formatted.
    void SetText() const;
    void SetText(const std::vector<FormatArg>& args) const;
    void SetRawText(std::string text) const;
    void Hide() const;

  private:
    void Write(std::string text) const;
};

}  // namespace sy

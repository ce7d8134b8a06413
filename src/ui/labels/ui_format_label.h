#pragma once
// UIFormatLabel and UIFormatMultiLabel: label records that components embed to write a plain (not
// localised) format filled with their values to one UI text, or to several in order. Without a label
// (or without entries) every operation does nothing.
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_format.h"

namespace engine::ui {
class Text;
}

namespace sy {

struct UIFormatLabel {
    std::string formatString;
    engine::Ref<engine::ui::Text> label;

    /// The label's colour; white without a label.
    engine::Color color() const;
    void SetColor(const engine::Color& c) const;
    /// The format filled with `args`, then the currency-font fix.
    void SetText(const std::vector<FormatArg>& args) const;
    void SetRawText(std::string text) const;
    void Hide() const;
};

struct UIFormatMultiLabel {
    std::vector<UIFormatLabel> formatlabels;

    /// The first entry's colour; white when there is none.
    engine::Color color() const;
    void SetColor(const engine::Color& c) const;
    void SetText(const std::vector<FormatArg>& args) const;
    void Hide() const;
};

}  // namespace sy

#pragma once
// UIMultiLocalisedLabel: several localised label records written together, in order.
#include <vector>

#include "ui/localisation/text/ui_localised_label.h"

namespace sy {

struct UIMultiLocalisedLabel {
    std::vector<UILocalisedLabel> formatlabels;

    void SetText(const std::vector<FormatArg>& args) const {
        for (const UILocalisedLabel& l : formatlabels)
            l.SetText(args);
    }
    void Hide() const {
        for (const UILocalisedLabel& l : formatlabels)
            l.Hide();
    }
};

}  // namespace sy

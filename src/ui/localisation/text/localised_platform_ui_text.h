#pragma once
// LocalisedPlatformUIText: shows the store platform's text of its label record (without values) on the UI
// text of its object; filled once before the first frame and again on every language change.
#include "engine/object/component.h"
#include "ui/labels/ui_platform_localised_label.h"

namespace sy {

class LocalisedPlatformUIText : public engine::Behaviour {
  public:
    UIPlatformLocalisedLabel data;

    void UpdateText() { data.SetText(); }

  protected:
    void Start() override;
};

}  // namespace sy

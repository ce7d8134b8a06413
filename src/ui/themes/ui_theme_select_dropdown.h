#pragma once
// UIThemeSelectDropdown: the settings list of the dark-mode option ("Default", "UseGameCycle",
// "UseSystem", "AlwaysLight", "AlwaysDark"), stored under "ios_darkmode". Picking an entry stores its value
// and tells the weather to choose the time of day again; the caption shows the entry's label.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/language/localised_dropdown.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

class UIThemeSelectDropdown : public engine::Behaviour {
  public:
    static constexpr const char* DARK_MODE_KEY = "ios_darkmode";
    struct OptionData {
        std::string value;
        LocalisedString label;
    };

    engine::Ref<LocalisedDropdown> dropdown;
    std::vector<OptionData> Options{
        {"Default", {}}, {"UseGameCycle", {}}, {"UseSystem", {}}, {"AlwaysLight", {}}, {"AlwaysDark", {}}};

    /// The stored option changed (the weather recomputes the time of day and applies its theme).
    static engine::Event<const std::string&>& OnDarkModeChanged();
    static std::string StoredOption();

    int GetCurrentSelectedIndex() const;
    void UpdateCurrentSelectedValue();
    void OnDropdownValueChanged(int index);
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription changed_;
};

}  // namespace sy

#pragma once
// SettingsInfoPage: a text page of the settings screen (news, help): a heading and a body of localised
// text on a light card, and, for the moments the page is scrolled out of view, a large marker of the
// page (its `peekKey`) on the card's edge. It builds its two layers when it wakes and hands them to the
// SettingsSidePanel on its object, which cross-fades them, and the arrows beside the card that glide the
// view to the page before (`previousArrow`) and after it (`nextArrow`).
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class SettingsInfoPage : public engine::Behaviour {
  public:
    std::string titleKey;
    std::string bodyKey;
    std::string peekKey;
    engine::Color accentColor{0.96f, 0.70f, 0.20f, 1.0f};
    bool previousArrow = true;
    bool nextArrow = false;

    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
};

}  // namespace sy

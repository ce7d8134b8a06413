/*
 * Finds the label's text component in Start unless one was assigned, then leaves each fill, first
 * or after a language change, to the data record.
 */
#include "ui/localisation/text/localised_platform_ui_text.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedPlatformUIText);

void LocalisedPlatformUIText::Start() {
    if (!data.label.IsSet()) data.label = GetComponent<engine::ui::Text>();
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
    UpdateText();
}

}  // namespace sy

/*
 * Puts the key count into its text and hides the end-of-list object, passing over references that
 * are not set.
 */
#include "mapscreens/factory/factory_connection_key_count_break.h"

#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

void FactoryConnectionKeyCountBreak::SetKeyCount(int count) {
    // Stored first, so keyCount is right even with no text set.
    keyCount = count;
    if (engine::ui::Text* t = keyCountText.Get()) t->SetText(Localisation::Format(keyCountFormat, {count}));
}

void FactoryConnectionKeyCountBreak::SetAtListEnd() {
    if (engine::GameObject* o = hideIfAtEndOfList.Get()) o->SetActive(false);
}

}  // namespace sy

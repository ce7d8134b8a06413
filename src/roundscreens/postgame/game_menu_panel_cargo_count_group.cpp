/*
 * Writes a shown count and a total as formatted numbers; SetTotal also stores its value, even
 * without a label, while SetCount leaves total unchanged.
 */
#include "roundscreens/postgame/game_menu_panel_cargo_count_group.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/text/text.h"
#include "roundscreens/hud/counters/hud_number_format.h"

namespace sy {

SY_REGISTER_COMPONENT(GameMenuPanelCargoCountGroup);

void GameMenuPanelCargoCountGroup::SetCount(int shown) {
    if (engine::ui::Text* text = label.Get()) text->SetText(hud::FormatN0(shown));
}

void GameMenuPanelCargoCountGroup::SetTotal(int value) {
    total = value;
    if (engine::ui::Text* text = totalLabel.Get()) text->SetText(hud::FormatN0(value));
}

}  // namespace sy

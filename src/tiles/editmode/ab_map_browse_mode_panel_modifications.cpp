/*
 * Extends the browse panel's own list on the same object, leaving the entries already there in
 * place; outside the group, or without a panel, nothing changes.
 */
#include "tiles/editmode/ab_map_browse_mode_panel_modifications.h"

#include "engine/object/game_object.h"
#include "tiles/editmode/map_browse_mode_panel.h"

namespace sy {

void ABMapBrowseModePanelModifications::ModifyObject(bool groupIsEnabled) {
    if (!groupIsEnabled) return;
    MapBrowseModePanel* panel = gameObject().GetComponent<MapBrowseModePanel>();
    if (!panel) return;
    panel->showChildrenOnEnable.insert(panel->showChildrenOnEnable.end(), additionalChildrenToShow.begin(),
                                       additionalChildrenToShow.end());
}

}  // namespace sy

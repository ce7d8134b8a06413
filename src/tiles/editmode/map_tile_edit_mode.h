#pragma once
// MapTileEditMode: whether the player is editing the track layout, and the events of entering and leaving
// the editing (tiles, the drawer and the hover listen to them). The edit mode's screen sets them.
#include "engine/event/event.h"

namespace sy {

class MapTileEditMode {
  public:
    static inline bool isInEditingMode = false;
    static inline engine::Event<> OnEnterEditLayoutMode;
    static inline engine::Event<> OnExitEditLayoutMode;
    static inline engine::Event<> OnPressedUndo;

    static void EnterEditLayoutMode() {
        isInEditingMode = true;
        OnEnterEditLayoutMode.Invoke();
    }
    static void ExitEditLayoutMode() {
        isInEditingMode = false;
        OnExitEditLayoutMode.Invoke();
    }
};

}  // namespace sy

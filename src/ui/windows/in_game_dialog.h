#pragma once
// InGameDialog: the game's own message window, drawn over everything (a dimmed screen, a panel with the
// title, the message and up to three buttons left to right) for a dialog the platform's native one could
// not show. It holds every touch until a button is pressed, answers once with that button's index and
// goes away; it survives scene loads, so an answer is never lost to one.
#include "engine/platform/native_dialogs.h"

namespace sy {

class InGameDialog final : public engine::NativeDialogs {
  public:
    static constexpr int SORTING_ORDER = 950;  // above the game's screens and the cloud status line
    static constexpr const char* OBJECT_NAME = "InGameDialog";

    void Show(const engine::DialogRequest& request, Answer answer) override;
};

}  // namespace sy

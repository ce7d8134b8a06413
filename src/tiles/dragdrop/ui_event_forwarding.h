#pragma once
// UIEventForwarding: where drags go that a dragged object does not take (a blocked tile, a sideways move
// on a tile in the drawer): to the top of a stack of receivers, such as the drawer's scrolling strip while
// the map is being edited.
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/ui/events/pointer_event_data.h"

namespace sy {

class UIEventForwarding {
  public:
    static void Push(engine::GameObject& receiver);
    /// Removes the top receiver.
    static void Pop();
    static engine::GameObject* Top();
    static void Clear() { Stack().clear(); }

    static void ForwardInitializePotentialDrag(engine::ui::PointerEventData& e);
    static void ForwardBeginDrag(engine::ui::PointerEventData& e);
    static void ForwardDrag(engine::ui::PointerEventData& e);
    static void ForwardEndDrag(engine::ui::PointerEventData& e);

  private:
    static std::vector<engine::Ref<engine::GameObject>>& Stack();
};

}  // namespace sy

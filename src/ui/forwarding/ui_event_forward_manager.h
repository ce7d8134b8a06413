#pragma once
// UIEventForwardManager: the scene's forwarder of pointer events. It keeps a stack of receivers and hands
// every event given to it to the one on top (the map's panning lies at the bottom; a list that wants the
// drags for a while pushes itself above and pops itself afterwards). Callers do not learn whether the
// event was taken.
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui/forwarding/pinch_rotate_event_data.h"

namespace sy {

class IPointerForwardingHandler;

class UIEventForwardManager : public SingletonBehaviour<UIEventForwardManager> {
  public:
    void PushHandlerObject(IPointerForwardingHandler* receiver);
    /// The top receiver, removed; nullptr (and an error) on an empty stack.
    IPointerForwardingHandler* PopHandlerObject();
    /// The top receiver; nullptr (and an error) on an empty stack.
    IPointerForwardingHandler* GetHandlerObject() const;
    std::size_t depth() const { return objectHandlerStack_.size(); }

    void HandleOnPointerClickEvent(engine::ui::PointerEventData& e);
    void HandleOnPointerDownEvent(engine::ui::PointerEventData& e);
    void HandleOnPointerUpEvent(engine::ui::PointerEventData& e);
    void HandleOnBeginDragEvent(engine::ui::PointerEventData& e);
    void HandleOnDragEvent(engine::ui::PointerEventData& e);
    void HandleOnEndDragEvent(engine::ui::PointerEventData& e);
    void HandleOnPinchEvent(PinchRotateEventData& e);
    void HandleOnCancelEvent(engine::ui::BaseEventData& e);

  private:
    std::vector<IPointerForwardingHandler*> objectHandlerStack_;
};

}  // namespace sy

#pragma once
// The event data of a two-finger gesture and the handlers that hear it. The multi-touch input module fills
// one record per gesture and delivers it to the object under both fingers.
#include <array>

#include "engine/ui/events/pointer_event_data.h"

namespace sy {

struct PinchRotateEventData : engine::ui::PointerEventData {
    /// The pointer data of the two fingers, in the module's slot order.
    std::array<engine::ui::PointerEventData, 2> data{};
    /// Change of the distance between the fingers since the last frame, in pixels (apart: positive).
    float pinchDelta = 0.0f;
    /// Change of the angle of the line between the fingers since the last frame, in degrees
    /// (counter-clockwise on screen: positive).
    float rotateDelta = 0.0f;
};

class IPinchHandler {
  public:
    virtual ~IPinchHandler() = default;
    virtual void OnPinch(PinchRotateEventData& e) = 0;
};

class IRotateHandler {
  public:
    virtual ~IRotateHandler() = default;
    virtual void OnRotate(PinchRotateEventData& e) = 0;
};

/// The two gesture events as functions the event execution calls on each handler; the record's type is
/// checked where they are called.
struct MultiTouchModuleEvents {
    static void pinchHandler(IPinchHandler& h, PinchRotateEventData& e) { h.OnPinch(e); }
    static void rotateHandler(IRotateHandler& h, PinchRotateEventData& e) { h.OnRotate(e); }
};

}  // namespace sy

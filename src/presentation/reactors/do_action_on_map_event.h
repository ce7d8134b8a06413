#pragma once
// DoActionOnMapEvent: reacts to a world-map event configured on its stored hook (name, map state, tile
// filter). Enabling restarts the stored hook; OnInitialize runs after it has started.
#include "engine/object/component.h"
#include "presentation/events/notify_on_map_event.h"

namespace sy {

class DoActionOnMapEvent : public engine::Behaviour {
  public:
    NotifyOnMapEvent notifier;

    DoActionOnMapEvent() = default;
    DoActionOnMapEvent(const DoActionOnMapEvent& other) : Behaviour(other), notifier(other.notifier) {}

    void Initialize() {
        notifier.StopListening();  // an explicit second Initialize must not listen twice
        notifier.StartListening([this] { OnEvent(); });
        OnInitialize();
    }
    void Destroy() {
        notifier.StopListening();
        OnDeinitialize();
    }

    void OnEnable() override { Initialize(); }
    void OnDisable() override { Destroy(); }
    void OnDestroy() override { OnDeinitialize(); }

  protected:
    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    virtual void OnEvent() = 0;
};

}  // namespace sy

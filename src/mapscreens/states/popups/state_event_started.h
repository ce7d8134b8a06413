#pragma once
// State_EventStarted: the popup that announces a special event once each time it runs. Whether the window
// was seen is a stored setting ("HasSeenWindowFor_" and the event's name), reset while the event is off so
// that the window shows again the next time the event runs. Nothing shows before the remote configuration
// has synced.
//
// Fields: the popup fields, "eventType" (the event's name: "Christmas", "Easter", "BirthdayOfFerrovel",
// "Valentines").
#include <string>

#include "mapscreens/states/popups/state_show_popup_base.h"
#include "round/scoring/special_event.h"

namespace sy {

class State_EventStarted : public State_ShowPopupBase {
  public:
    SpecialEvent::Type eventType = SpecialEvent::Type::None;

    void Read(const engine::FieldReader& r);

    /// The event's name as authored ("Christmas"); empty for an unknown type.
    static std::string EventTypeName(SpecialEvent::Type type);
    const std::string& HasSeenSaveKey();
    bool HasSeenEventWindowForEvent();
    void SetHasSeenEventWindowForEvent(bool seen);

    void Init() override {}
    void Show() override { SetHasSeenEventWindowForEvent(true); }
    void Cleanup() override {}

  protected:
    bool CanShow() override;

  private:
    std::string _hasSeenSaveKey;
};

}  // namespace sy

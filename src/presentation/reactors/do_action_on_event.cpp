#include "presentation/reactors/do_action_on_event.h"

#include "engine/assets/field_reader.h"

namespace sy {

void DoActionOnEvent::ReadEventName(const engine::FieldReader& r) {
    if (!r.Has("notifyOnEvent")) return;
    const nlohmann::json& v = r.json().at("notifyOnEvent");
    if (v.is_string()) {
        const auto name = NotifyOnEvent::Parse(v.get<std::string>());
        if (!name) r.Fail("notifyOnEvent", "no game event is named \"" + v.get<std::string>() + "\"");
        notifyOnEvent = *name;
        return;
    }
    notifyOnEvent = static_cast<NotifyOnEvent::EventName>(r.Get<int>("notifyOnEvent"));
}

void DoActionOnEvent::Initialize() {
    if (notifier_) notifier_->StopListening();
    notifier_ = std::make_unique<NotifyOnEvent>();
    OnInitialize();
    notifier_->StartListening(notifyOnEvent, [this] { OnEvent(); });
}

void DoActionOnEvent::Destroy() {
    if (notifier_) notifier_->StopListening();
    OnDeinitialize();
}

}  // namespace sy

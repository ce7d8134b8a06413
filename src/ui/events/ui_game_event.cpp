/*
 * Connects hooks to named events through one replaceable source function, shared by the whole
 * program. A hook keeps only the function that ends its subscription, so replacing the source
 * affects later StartListening calls and not subscriptions already made.
 */
#include "ui/events/ui_game_event.h"

#include "engine/assets/field_reader.h"

namespace sy {

namespace {
UIGameEvents::Source& TheSource() {
    static UIGameEvents::Source source;
    return source;
}
}  // namespace

UIGameEventHook& UIGameEventHook::operator=(UIGameEventHook&& other) noexcept {
    if (this != &other) {
        StopListening();
        stop_ = std::move(other.stop_);
        other.stop_ = {};
    }
    return *this;
}

void UIGameEventHook::StartListening(std::string_view name, std::function<void()> callback,
                                     const engine::Component* host) {
    StopListening();
    // The numeric forms come from ReadName, which turns a stored number -1 into the text "-1".
    if (name.empty() || name == "None" || name == "-1") return;
    // Calls back before returning and stores no stop function, so listening() stays false.
    if (name == "Immediately" || name == "9") {
        if (callback) callback();
        return;
    }
    if (const UIGameEvents::Source& s = TheSource()) stop_ = s(name, std::move(callback), host);
}

void UIGameEventHook::StopListening() {
    // Emptied before the call, so a stop function that leads back here finds nothing to stop
    // twice.
    auto stop = std::move(stop_);
    stop_ = {};
    if (stop) stop();
}

void UIGameEvents::SetSource(Source source) {
    TheSource() = std::move(source);
}

bool UIGameEvents::HasSource() {
    return static_cast<bool>(TheSource());
}

const UIGameEvents::Source& UIGameEvents::source() {
    return TheSource();
}

void UIGameEvents::ReadName(const engine::FieldReader& r, std::string_view field, std::string& out) {
    if (!r.Has(field)) return;
    const nlohmann::json& v = r.json().at(std::string(field));
    if (v.is_string())
        out = v.get<std::string>();
    else
        out = std::to_string(r.Get<int>(field));
}

}  // namespace sy

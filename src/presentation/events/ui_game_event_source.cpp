// Lets the UI kit's event-driven components hear the named game events: each subscription they ask for is
// a NotifyOnEvent hook of its own, stopped when they stop listening. Installed when this library loads.
#include <charconv>
#include <memory>

#include "engine/log/log.h"
#include "presentation/events/notify_on_event.h"
#include "round/assembly/round_context.h"
#include "ui/events/ui_game_event.h"

namespace sy {
namespace {

std::optional<NotifyOnEvent::EventName> Resolve(std::string_view text) {
    if (auto name = NotifyOnEvent::Parse(text)) return name;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() &&
        NotifyOnEvent::Name(static_cast<NotifyOnEvent::EventName>(value)))
        return static_cast<NotifyOnEvent::EventName>(value);
    return std::nullopt;
}

const bool installed = [] {
    UIGameEvents::SetSource([](std::string_view text, std::function<void()> callback,
                               const engine::Component* host) -> std::function<void()> {
        const auto name = Resolve(text);
        if (!name) {
            engine::Log::Error("No game event is named \"{0}\"", text);
            return {};
        }
        auto hook = std::make_shared<NotifyOnEvent>();
        hook->ListenInRound(host ? RoundContext::Of(*host) : nullptr);
        hook->StartListening(*name, std::move(callback));
        return [hook] { hook->StopListening(); };
    });
    return true;
}();

}  // namespace
}  // namespace sy

#pragma once
// How the UI kit's components hear a named game event ("TrainSpawned", "OnTileDrawerScroll"). The names
// and the events behind them live above the UI kit, with the game-event hooks; those install a source here
// when the game loads, and each listening component asks it for a subscription. Without a source nothing
// is heard, except "Immediately", which calls back at once.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class FieldReader;
}  // namespace engine

namespace sy {

/// One subscription to a named game event; stops when stopped, replaced or destroyed.
class UIGameEventHook {
  public:
    UIGameEventHook() = default;
    UIGameEventHook(const UIGameEventHook&) = delete;
    UIGameEventHook& operator=(const UIGameEventHook&) = delete;
    UIGameEventHook(UIGameEventHook&& other) noexcept : stop_(std::move(other.stop_)) { other.stop_ = {}; }
    UIGameEventHook& operator=(UIGameEventHook&& other) noexcept;
    ~UIGameEventHook() { StopListening(); }

    /// Subscribes `callback` to the event named `name` (an earlier subscription of this hook ends first).
    /// An empty name or "None" listens to nothing. `host`, the listening component, tells the source which
    /// round's events it hears (none without one).
    void StartListening(std::string_view name, std::function<void()> callback,
                        const engine::Component* host = nullptr);
    void StopListening();
    bool listening() const { return static_cast<bool>(stop_); }

  private:
    std::function<void()> stop_;
};

class UIGameEvents {
  public:
    /// Subscribes the callback to the named event and returns how to end that subscription; an empty
    /// function when the name is unknown (the source logs it). The host is the listening component (or
    /// null).
    using Source = std::function<std::function<void()>(std::string_view name, std::function<void()> callback,
                                                       const engine::Component* host)>;

    static void SetSource(Source source);
    static bool HasSource();
    static const Source& source();

    /// An authored event name: a text ("TrainSpawned") or the stored number (kept as its decimal text,
    /// which the source reads too). An absent field leaves `out` as it is.
    static void ReadName(const engine::FieldReader& r, std::string_view field, std::string& out);
};

}  // namespace sy

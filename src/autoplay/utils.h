#pragma once
// Utils: what the automated player's parts share: its log lines (written only while logging is on),
// the buttons it may press, and places on its canvas.
#include <array>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "engine/log/log.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace sy {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

class Utils {
  public:
    static constexpr const char* IGNORE_TAGS[] = {"Autoplay/Ignore", "AutoplayIgnore"};

    template <typename... A>
    static void Log(fmt::format_string<A...> f, A&&... args) {
        Log(LogType::Log, f, std::forward<A>(args)...);
    }
    template <typename... A>
    static void Log(LogType type, fmt::format_string<A...> f, A&&... args) {
        if (!AutoPlayController::IsLoggingEnabled) return;
        const engine::LogLevel level = type == LogType::Error     ? engine::LogLevel::Error
                                       : type == LogType::Warning ? engine::LogLevel::Warning
                                                                  : engine::LogLevel::Info;
        engine::Log::Write(level, nullptr, fmt::format(f, std::forward<A>(args)...));
    }

    /// Every button in the loaded scenes that IsButtonInteractive.
    static std::vector<engine::ui::Button*> GetInteractiveButtons();
    /// Active in the hierarchy, interactable (with every canvas group above it), and not tagged with one of
    /// IGNORE_TAGS.
    static bool IsButtonInteractive(const engine::ui::Button& button);

    /// The centre of an element's world corners.
    static engine::Vector2 GetElementCentrePosition(const engine::ui::RectTransform& element);
    static engine::Vector2 GetElementCentrePosition(const std::array<engine::Vector3, 4>& corners);
    /// A random point inside an element.
    static engine::Vector2 GetRandomPositionInElement(const engine::ui::RectTransform& element);
    static engine::Vector2 GetRandomPositionInElement(const std::array<engine::Vector3, 4>& corners);
    /// A point of the canvas (corners bottom left, top left, top right, bottom right) at a viewport point.
    static engine::Vector2 ViewportToCanvas(const std::array<engine::Vector3, 4>& corners,
                                            engine::Vector2 viewport);
    /// The place on the canvas over a world position, seen through the main camera.
    static engine::Vector2 GetWorldPositionOnCanvas(const std::array<engine::Vector3, 4>& corners,
                                                    const engine::Vector3& worldPosition);
    /// The first active scene object with that tag (or any, with `includeInactive`), or null.
    static engine::GameObject* FindWithTag(const std::string& tag, bool includeInactive = false);
    /// The main camera's viewport point of a world position (x, y 0..1 across the screen).
    static engine::Vector3 MainCameraViewportPoint(const engine::Vector3& worldPosition);
};

}  // namespace sy

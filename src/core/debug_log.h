#pragma once
// D: development logging. It exists only in builds that define ZINTU_DEBUG; elsewhere the D_LOG macros
// vanish together with the evaluation of their arguments. Everything else logs through engine::Log.
//
//   D_LOG("Spawned {0} at {1}", name, t);          // information
//   D_LOG(&go, "Spawned {0}", name);                // pointing at a scene object
//   D_LOG_WARNING("Odd gate {0}", id);
//   D_LOG_ERROR("Lost train {0}", id);
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/log/log.h"

namespace sy {

class D {
  public:
    // Switches for debugging code.
    static constexpr bool extraDebug = false;
    static constexpr bool isDebug = false;

#ifdef ZINTU_DEBUG
    // Log(text, object) names a context object rather than a value to format.
    template <typename... A>
    static constexpr bool IsContextOnly = sizeof...(A) == 1 &&
                                          (std::is_convertible_v<A, const engine::Object*> && ...);

    /// The text unchanged.
    static void Log(std::string_view text) {
        Write(engine::LogLevel::Info, nullptr, std::string(text));
    }
    static void Log(std::string_view text, const engine::Object* context) {
        Write(engine::LogLevel::Info, context, std::string(text));
    }
    /// The format ({0}, {1} ...) filled with the values.
    template <typename... A>
    requires(!IsContextOnly<A...>) static void Log(std::string_view format, A&&... values) {
        Write(engine::LogLevel::Info, nullptr,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }
    template <typename... A>
    static void Log(const engine::Object* context, std::string_view format, A&&... values) {
        Write(engine::LogLevel::Info, context,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }
    template <typename... A>
    static void LogWarning(std::string_view format, A&&... values) {
        Write(engine::LogLevel::Warning, nullptr,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }
    template <typename... A>
    static void LogWarning(const engine::Object* context, std::string_view format, A&&... values) {
        Write(engine::LogLevel::Warning, context,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }
    template <typename... A>
    static void LogError(std::string_view format, A&&... values) {
        Write(engine::LogLevel::Error, nullptr,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }
    template <typename... A>
    static void LogError(const engine::Object* context, std::string_view format, A&&... values) {
        Write(engine::LogLevel::Error, context,
              engine::Log::FormatRuntime(format, std::forward<A>(values)...));
    }

  private:
    static void Write(engine::LogLevel level, const engine::Object* context, std::string message) {
        engine::Log::Write(level, context, std::move(message));
    }
#endif
};

}  // namespace sy

#ifdef ZINTU_DEBUG
#define D_LOG(...) ::sy::D::Log(__VA_ARGS__)
#define D_LOG_WARNING(...) ::sy::D::LogWarning(__VA_ARGS__)
#define D_LOG_ERROR(...) ::sy::D::LogError(__VA_ARGS__)
#else
#define D_LOG(...) ((void)0)
#define D_LOG_WARNING(...) ((void)0)
#define D_LOG_ERROR(...) ((void)0)
#endif

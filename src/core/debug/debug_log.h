#pragma once
// D: development logging. It exists only in builds that define ZINTU_DEBUG; elsewhere the D_LOG macros
// vanish together with the evaluation of their arguments. Everything else logs through engine::Log.
//
//   D_LOG("Spawned {0} at {1}", name, t);          // information
//   D_LOG(&go, "Spawned {0}", name);                // pointing at a scene object
//   D_LOG_WARNING("Odd gate {0}", id);
//   D_LOG_ERROR("Lost train {0}", id);
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/log/log.h"
#include "engine/math/types.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class D {
  public:
    // Switches for debugging code.
    static constexpr bool extraDebug = false;
    static constexpr bool isDebug = false;

    // Debug drawing (core/debug_draw.h): coloured meshes drawn in the next frame, only in a debug build
    // (NDEBUG not defined) and only while switched on (--debug-draw); otherwise every call does nothing.
#ifdef NDEBUG
    static constexpr bool debugDrawBuilt = false;
#else
    static constexpr bool debugDrawBuilt = true;
#endif
    class MeshHolder;
    static bool IsDebugDrawOn();
    static void SetDebugDrawOn(bool on);
    /// The vertex-colour material the coloured forms draw with, made on first use.
    static const std::shared_ptr<engine::Material>& debugMaterial();
    /// A copy of the mesh with every point in `colour`, drawn with the debug material.
    static void DebugDraw(const engine::Mesh& mesh, engine::Color colour, engine::Vector3 position,
                          engine::Quaternion rotation, engine::Vector3 scale);
    static void DebugDraw(const engine::Mesh& mesh, engine::Color colour, engine::Vector3 position);
    /// The mesh drawn with the material (which must live until the next frame is drawn).
    static void DebugDraw(const engine::Mesh& mesh, const engine::Material& material,
                          engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);
    static void DebugDraw(const engine::Mesh& mesh, const engine::Material& material,
                          engine::Vector3 position);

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

#pragma once
// Scenes: the game's five scenes by build index (the order of data/scenes/build.json).
#include <optional>
#include <string_view>

namespace engine {
class FieldReader;
}

namespace sy {

enum class Scenes : int {
    Preloader = 0,
    World = 1,
    Game = 2,
    Loading = 3,
    Bootstrap = 4,
};

inline constexpr int SCENE_COUNT = 5;

/// "Preloader", "World", …; "Unknown" for a value outside the list.
std::string_view SceneName(Scenes scene);
/// The scene of that name (exact letter case), or none.
std::optional<Scenes> SceneFromName(std::string_view name);
/// The scene of a build index, or none.
std::optional<Scenes> SceneFromBuildIndex(int buildIndex);
inline int BuildIndex(Scenes scene) {
    return static_cast<int>(scene);
}

/// Reads an authored scene field, given by name ("World") or build index (1); `fallback` when missing.
/// Throws the reader's AssetError for an unknown scene.
Scenes ReadScene(const engine::FieldReader& r, std::string_view key, Scenes fallback);

}  // namespace sy

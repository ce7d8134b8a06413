/*
 * Converts scenes between enum value, name and build index, one table serving both name
 * directions; ReadScene routes authored strings and integers through these lookups.
 */
#include "core/boot/scenes.h"

#include <array>
#include <string>

#include "engine/assets/field_reader.h"

namespace sy {
namespace {
// Position is the enum's value, so the order must match Scenes: Loading is 3 and reads NAMES[3].
constexpr std::array<std::string_view, SCENE_COUNT> NAMES = {"Preloader", "World", "Game", "Loading",
                                                             "Bootstrap"};
}

std::string_view SceneName(Scenes scene) {
    const int i = static_cast<int>(scene);
    if (i < 0 || i >= SCENE_COUNT) return "Unknown";
    return NAMES[static_cast<std::size_t>(i)];
}

std::optional<Scenes> SceneFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<Scenes>(i);
    }
    return std::nullopt;
}

std::optional<Scenes> SceneFromBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SCENE_COUNT) return std::nullopt;
    return static_cast<Scenes>(buildIndex);
}

Scenes ReadScene(const engine::FieldReader& r, std::string_view key, Scenes fallback) {
    // An explicit null counts as missing, not as an error.
    if (!r.Has(key) || r.json().at(std::string(key)).is_null()) return fallback;
    const nlohmann::json& v = r.json().at(std::string(key));
    std::optional<Scenes> scene;
    if (v.is_string()) {
        scene = SceneFromName(v.get<std::string>());
    } else if (v.is_number_integer()) {
        // An integer outside 0 to 4, such as 7, leaves `scene` empty.
        if (const std::optional<int> index = engine::ExactInt(v)) scene = SceneFromBuildIndex(*index);
    }
    // Every unmatched value ends here; Fail must throw, because dereferencing an empty optional is
    // undefined.
    if (!scene) r.Fail(key, "not a scene: " + v.dump());
    return *scene;
}

}  // namespace sy

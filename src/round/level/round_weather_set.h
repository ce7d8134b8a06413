#pragma once
// RoundWeatherSet: a city's weather objects for its rounds (rain, snow, night lights …), as the round's
// level controller needs them. Condition sets name the weather and hours they are for; the first set that
// holds is the one shown. The data asset that implements it lives with the scene look.
#include <optional>
#include <vector>

#include "engine/assets/data_asset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class LevelData;

class RoundWeatherSet : public engine::DataAsset {
  public:
    /// The index of the first condition set that holds now for a round of `level` (null: no level's
    /// overrides); -1 when none holds.
    virtual int ActiveSetIndex(const LevelData* level) const = 0;
    /// Creates the objects of the first set that holds under `parent`; none when no set holds.
    virtual std::optional<std::vector<engine::GameObject*>> TryCreatePrefabs(
        engine::Transform& parent, const LevelData* level) const = 0;
};

}  // namespace sy

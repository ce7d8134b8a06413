/*
 * Advances an angle with the frame time and rebuilds the tile's local rotation from it, so a
 * rotation set elsewhere is overwritten on the next update.
 */
#include "tiles/received/tile_cloud_spin.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace sy {

void TileCloudSpin::Update() {
    angle = std::fmod(angle + rotationSpeed * engine::Time::deltaTime(), 360.0f);
    // A zero axis cannot be normalised, so up stands in.
    const engine::Vector3 tilt =
        glm::length(primaryAxis) > 0.0f ? glm::normalize(primaryAxis) : engine::vec3::up;
    const engine::Vector3 around =
        glm::length(rotateAroundAxis) > 0.0f ? glm::normalize(rotateAroundAxis) : engine::vec3::up;
    // A fixed tilt towards the primary axis, turning about the other.
    transform().localRotation =
        glm::angleAxis(glm::radians(angle), around) * glm::angleAxis(glm::radians(20.0f), tilt);
}

}  // namespace sy

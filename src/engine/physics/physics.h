#pragma once
// Physics: the calls the game makes on the running engine's physics world (layers, gravity, ray casts).
// Without a running engine the queries find nothing.
#include <limits>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
  public:
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    /// The nearest collider on `layerMask` that the ray meets within `maxDistance` (triggers included).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    static bool Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              int layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The same hits written into `out` (cleared first), which keeps its room between casts.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& out,
                           float maxDistance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
};

}  // namespace engine

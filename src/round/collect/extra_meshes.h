#pragma once
// ExtraMeshes: the drawn shapes of the round's extras, modelled in code: a five-pointed star (stars on
// trains), a token (a ringed disc on a short post, for pickups) and a lamp post (night lights). Each stands
// on y = 0 round its local origin; ExtraMeshes::Show gives an object the mesh, a renderer and one material.
#include <memory>

#include "engine/math/types.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace sy {

class ExtraMeshes {
  public:
    /// A star of outer radius `radius`, `thickness` deep, lying flat (its points in the x–z plane).
    static engine::MeshData Star(float radius, float thickness);
    /// A disc of `radius` with a raised rim, `height` above the ground.
    static engine::MeshData Token(float radius, float height);
    /// A post `height` tall with a lamp head; the head carries white vertex colour, the post dark grey.
    static engine::MeshData LampPost(float height);

    /// Gives `go` the mesh (named `name`) and a material of `colour` ("Custom/VertexColour" when `unlit`,
    /// else "Standard"); returns the material so the caller can recolour it.
    static std::shared_ptr<engine::Material> Show(engine::GameObject& go, engine::MeshData mesh,
                                                  const char* name, const engine::Color& colour, bool unlit);

    /// Gives `go` the star of Star(radius, thickness), mesh and material shared with every star of that
    /// size and colour, so that a train spawning mid-round builds and allocates none; a caller that
    /// recolours one asks its renderer for its own copy (`Renderer::material`).
    static void ShowSharedStar(engine::GameObject& go, float radius, float thickness,
                               const engine::Color& colour);
    /// The same for the token of Token(radius, height).
    static void ShowSharedToken(engine::GameObject& go, float radius, float height,
                                const engine::Color& colour);
};

}  // namespace sy

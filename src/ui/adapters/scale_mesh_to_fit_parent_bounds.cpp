/*
 * Compares the mesh's bounds with a limit on each enabled axis and sets the local scale to the
 * default scale times the resulting factors, which never exceed 1 for positive limits.
 */
#include "ui/adapters/scale_mesh_to_fit_parent_bounds.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleMeshToFitParentBounds);

void ScaleMeshToFitParentBounds::Fit() {
    if (!myBounds.IsAlive()) myBounds = GetComponent<engine::MeshFilter>();
    const engine::MeshFilter* filter = myBounds.Get();
    if (!filter || !filter->mesh()) return;
    const engine::Vector3 size = filter->mesh()->bounds().size();
    const bool on[3] = {scaleX, scaleY, scaleZ};
    engine::Vector3 factor{1.0f};
    float smallest = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (on[i] && size[i] > limitBoundsOfMesh[i]) {
            factor[i] = limitBoundsOfMesh[i] / size[i];
            smallest = std::min(smallest, factor[i]);
        }
    }
    // With a limit of 1 on each axis, a 4 x 2 mesh gives 0.25 and 0.5; uniform makes both 0.25. A
    // switched-off axis keeps 1.
    if (uniformScale) {
        for (int i = 0; i < 3; ++i)
            if (on[i]) factor[i] = smallest;
    }
    // Starting from defaultScale, not the current scale, keeps repeated calls from compounding.
    transform().localScale = defaultScale * factor;
}

}  // namespace sy

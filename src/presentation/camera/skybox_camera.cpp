/*
 * Sets the local z to minus the authored distance on enabling, so 10 gives -10, and leaves local x
 * and y as they were.
 */
#include "presentation/camera/skybox_camera.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(SkyboxCamera);

void SkyboxCamera::Read(const engine::FieldReader& r) {
    r.Read("distanceBehindCamera", distanceBehindCamera);
}

void SkyboxCamera::OnEnable() {
    engine::Vector3 at = transform().localPosition;
    at.z = -distanceBehindCamera;
    transform().localPosition = at;
}

}  // namespace sy

#pragma once
// WorldSpaceFollow: a plain follower that sits on its target's screen point (viewport anchors), scaled
// with the camera's zoom when asked. FollowTransform: a world object that copies another's position plus
// an offset and, when asked, its scale.
#include "core/containers/ranges.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

class WorldSpaceFollow : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 worldSpaceOffset{0.0f};
    engine::Ref<engine::Camera> worldCamera;
    bool doScale = false;
    RangeCurve scaleOverDistanceCurve{1.0f, 1.0f};

    void Start() override;
    void LateUpdate() override;
};

class FollowTransform : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 worldSpaceOffset{0.0f};
    bool copyScale = false;

    void LateUpdate() override;
};

}  // namespace sy

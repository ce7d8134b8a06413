#pragma once
// CaptureObjectRender: draws an object template, placed at an attachment point, through its own camera
// into a small render texture that the interface shows. The placed object and all its children take the
// attachment point's layer, so only the capture camera (which sees that layer) draws it. Without a
// configured texture it makes a 128 by 128 one and keeps it; setting `setup` points the camera at it again.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
class GameObject;
class Prefab;
class RenderTexture;
class Transform;
}  // namespace engine

namespace sy {

class CaptureObjectRender : public engine::Behaviour {
  public:
    static constexpr int DEFAULT_TEXTURE_SIZE = 128;

    engine::Ref<engine::Transform> attachPosition;
    engine::Ref<engine::Camera> cameraToUse;
    std::shared_ptr<engine::RenderTexture> targetTexture;
    /// Set it to redo the camera's set-up on the next frame.
    bool setup = false;
    /// Placed (and cleared) on the next frame.
    std::shared_ptr<const engine::Prefab> attachPrefab;

    CaptureObjectRender() = default;
    /// A copy has the template and the set-up request; it makes its own texture.
    CaptureObjectRender(const CaptureObjectRender& other)
        : Behaviour(other), setup(other.setup), attachPrefab(other.attachPrefab) {}

    /// Authored: "attachPrefab" (resource path of an object template); one that is not there is an error
    /// naming the field.
    void Read(const engine::FieldReader& r);

    /// Makes the texture when there is none and points the camera at it.
    void Setup();
    /// Places an instance of `prefab` under the attachment point (keeping the template's local pose), on
    /// the attachment point's layer, then sets up; the instance, or null without an attachment point.
    engine::GameObject* CapturePrefab(const engine::Prefab& prefab);

  protected:
    void Awake() override { Setup(); }
    void Update() override;
};

}  // namespace sy

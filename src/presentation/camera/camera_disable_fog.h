#pragma once
// CameraDisableFog: draws its own camera without fog. Just before that camera draws it remembers whether
// fog is on and switches it off, and just after it puts the setting back, so the other cameras of the
// frame keep the scene's fog.
//
// Authored fields: none.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
}  // namespace engine

namespace sy {

class CameraDisableFog : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader&) {}

    /// Whether fog was on when its camera last began to draw.
    bool fogState = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BeforeRender(engine::Camera& camera);
    void AfterRender(engine::Camera& camera);

    engine::Ref<engine::Camera> camera_;
    bool switchedOff_ = false;  // between its camera's two notices
    engine::Subscription preRender_;
    engine::Subscription postRender_;
};

}  // namespace sy

#pragma once
// ScaleOnPressed: a press feedback for a clickable map object. While the object's tap box is pressed its
// target shrinks a little, and springs back on release; each change stops the running tween first, and
// destroying the component stops it too.
#include "core/display/tween_additions.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class ClickableCellObject;

class ScaleOnPressed : public engine::Behaviour {
  public:
    /// Puts the pointer input and the feedback on `clickable` (once each), tweening `target`.
    static ScaleOnPressed& AddTo(engine::GameObject& clickable, engine::Transform& target);

    GoTweenDataScale onPressed{0.0f, 0.08f, engine::EaseType::QuadOut, engine::Vector3(0.88f)};
    GoTweenDataScale onRelease{0.0f, 0.25f, engine::EaseType::BackOut, engine::Vector3(1.0f)};
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<ClickableCellObject> clickable;

    const engine::TweenHandle& activeTween() const { return activeTween_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Play(const GoTweenDataScale& settings);
    void StopTween();

    engine::TweenHandle activeTween_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy

/*
 * Turns the pressed and released events of a clickable into scale tweens on a target. AddTo sets
 * up the components, Start subscribes, and Play replaces the running tween.
 */
#include "worldmap/drawing/press/scale_on_pressed.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "worldmap/clickable_cell_object.h"

namespace sy {

ScaleOnPressed& ScaleOnPressed::AddTo(engine::GameObject& clickable, engine::Transform& target) {
    if (!clickable.GetComponent<ClickableCellObject>()) clickable.AddComponent<ClickableCellObject>();
    ScaleOnPressed* feedback = clickable.GetComponent<ScaleOnPressed>();
    if (!feedback) feedback = &clickable.AddComponent<ScaleOnPressed>();
    // Set on repeat calls too, so calling again redirects existing feedback to the new target.
    feedback->targetTransform = target;
    return *feedback;
}

void ScaleOnPressed::Start() {
    // A clickable assigned beforehand wins; otherwise the one on this object is used, which is
    // what AddTo relies on.
    if (!clickable.IsAlive())
        if (ClickableCellObject* events = GetComponent<ClickableCellObject>()) clickable = events;
    ClickableCellObject* events = clickable.Get();
    if (!events) return;
    subscriptions_.Add(events->OnPointerPressed.Subscribe([this] { Play(onPressed); }));
    subscriptions_.Add(events->OnPointerReleased.Subscribe([this] { Play(onRelease); }));
}

void ScaleOnPressed::Play(const GoTweenDataScale& settings) {
    engine::Transform* target = targetTransform.Get();
    if (!target) return;
    // Without this a quick release would leave two tweens driving the same scale.
    StopTween();
    activeTween_ = settings.GO(*target);
}

void ScaleOnPressed::StopTween() {
    if (activeTween_.IsAlive()) activeTween_.Destroy();
    activeTween_ = {};
}

void ScaleOnPressed::OnDestroy() {
    StopTween();
    subscriptions_.Clear();
}

}  // namespace sy

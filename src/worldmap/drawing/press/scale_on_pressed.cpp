#include "worldmap/drawing/press/scale_on_pressed.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "worldmap/drawing/press/cell_object_press_events.h"

namespace sy {

ScaleOnPressed& ScaleOnPressed::AddTo(engine::GameObject& clickable, engine::Transform& target) {
    if (!clickable.GetComponent<CellObjectPressEvents>()) clickable.AddComponent<CellObjectPressEvents>();
    ScaleOnPressed* feedback = clickable.GetComponent<ScaleOnPressed>();
    if (!feedback) feedback = &clickable.AddComponent<ScaleOnPressed>();
    feedback->targetTransform = target;
    return *feedback;
}

void ScaleOnPressed::Start() {
    if (!clickable.IsAlive())
        if (CellObjectPressEvents* events = GetComponent<CellObjectPressEvents>()) clickable = events;
    CellObjectPressEvents* events = clickable.Get();
    if (!events) return;
    subscriptions_.Add(events->OnPressed.Subscribe([this] { Play(onPressed); }));
    subscriptions_.Add(events->OnReleased.Subscribe([this] { Play(onRelease); }));
}

void ScaleOnPressed::Play(const GoTweenDataScale& settings) {
    engine::Transform* target = targetTransform.Get();
    if (!target) return;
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

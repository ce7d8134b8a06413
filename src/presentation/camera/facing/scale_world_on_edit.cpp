/*
 * Moves map objects between a browse pose and an edit pose as the map's layout editing opens and
 * closes. Enabling a component subscribes it to both events and applies the pose of the present
 * mode at once. A later event leads to SetEditMode, which replaces the running tween with a new
 * one, or for a box collider to Apply, which switches without a tween. The train version adds its
 * animator switching through ModifyTween and the two Force overrides.
 */
#include "presentation/camera/facing/scale_world_on_edit.h"

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleWorldOnEdit);
SY_REGISTER_COMPONENT(ScaleTrainOnEdit);
SY_REGISTER_COMPONENT(ScaleColliderOnEdit);

namespace scale_on_edit_detail {

/// Calls back when its tween starts animating (after the delay); animates nothing itself.
class OnTweenBegins : public engine::TweenProperty {
  public:
    explicit OnTweenBegins(std::function<void()> fn) : fn_(std::move(fn)) {}
    // Emptying the callback makes it run once at most and releases what it captured.
    void PrepareForUse() override {
        if (fn_) fn_();
        fn_ = nullptr;
    }
    void Tick(float) override {}

  private:
    std::function<void()> fn_;
};

engine::EaseType ReadEase(const engine::FieldReader& r, const char* key, engine::EaseType fallback) {
    return r.Has(key) ? engine::EaseTypeFromInt(r.Get<int>(key)) : fallback;
}

}  // namespace scale_on_edit_detail

// Copies the settings but not the tween handle or the subscriptions: those belong to the source,
// and a copy gets its own.
ScaleWorldOnEdit::ScaleWorldOnEdit(const ScaleWorldOnEdit& other)
    : Behaviour(other),
      doScale(other.doScale),
      scaleInBrowseMode(other.scaleInBrowseMode),
      scaleInEditMode(other.scaleInEditMode),
      doPosition(other.doPosition),
      positionInBrowseMode(other.positionInBrowseMode),
      positionInEditMode(other.positionInEditMode),
      delay(other.delay),
      duration(other.duration),
      easing(other.easing),
      easeReturn(other.easeReturn),
      useDistanceCurve(other.useDistanceCurve),
      delayForDistanceCurve(other.delayForDistanceCurve) {}

void ScaleWorldOnEdit::Read(const engine::FieldReader& r) {
    r.Read("doScale", doScale);
    r.Read("scaleInBrowseMode", scaleInBrowseMode);
    r.Read("scaleInEditMode", scaleInEditMode);
    r.Read("doPosition", doPosition);
    r.Read("positionInBrowseMode", positionInBrowseMode);
    r.Read("positionInEditMode", positionInEditMode);
    r.Read("delay", delay);
    r.Read("duration", duration);
    easing = scale_on_edit_detail::ReadEase(r, "easing", easing);
    easeReturn = scale_on_edit_detail::ReadEase(r, "easeReturn", easeReturn);
    r.Read("useDistanceCurve", useDistanceCurve);
    r.Read("delayForDistanceCurve", delayForDistanceCurve);
}

// The Force methods are virtual, so enabling a train also sets its animator. The jump corrects an
// object that missed mode changes while disabled.
void ScaleWorldOnEdit::OnEnable() {
    MapContext* map = MapContext::Of(*this);
    if (map) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { SetEditMode(true); });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { SetEditMode(false); });
    }
    if (MapContext::IsEditing(map))
        ForceToEditMode();
    else
        ForceToBrowseMode();
}

// Clearing the subscriptions keeps the next OnEnable from subscribing twice. An object stopped
// mid-tween stays as it is until that OnEnable jumps it to a pose.
void ScaleWorldOnEdit::OnDisable() {
    subscriptions_.Clear();
    ClearTween();
}

void ScaleWorldOnEdit::OnDestroy() {
    ClearTween();
}

void ScaleWorldOnEdit::ClearTween() {
    activeTween.Destroy();
    activeTween = {};
}

// The tween goes first, or it could write over the pose on its next step.
void ScaleWorldOnEdit::Jump(bool edit) {
    ClearTween();
    if (doScale) transform().localScale = edit ? scaleInEditMode : scaleInBrowseMode;
    if (doPosition) transform().localPosition = edit ? positionInEditMode : positionInBrowseMode;
}

void ScaleWorldOnEdit::ForceToEditMode() {
    Jump(true);
}

void ScaleWorldOnEdit::ForceToBrowseMode() {
    Jump(false);
}

// The new value counts from the next jump or tween; it does not alter one already running.
bool ScaleWorldOnEdit::OverrideScaling(bool scale) {
    const bool was = doScale;
    doScale = scale;
    return was;
}

float ScaleWorldOnEdit::GetDelay() const {
    if (!useDistanceCurve) return delay.RandomValue();
    const WorldPanning* panning = WorldPanning::instance();
    const engine::Vector3 focus = panning ? panning->GetFocusPosition() : engine::Vector3(0.0f);
    return delayForDistanceCurve.Evaluate(glm::length(transform().position() - focus));
}

void ScaleWorldOnEdit::ModifyTween(engine::TweenConfig&, bool) {}

void ScaleWorldOnEdit::SetEditMode(bool isEditMode) {
    activeTween.Destroy();
    engine::TweenConfig config;
    config.SetEaseType(isEditMode ? easing : easeReturn);
    config.SetDelay(GetDelay());
    if (doScale) config.Scale(isEditMode ? scaleInEditMode : scaleInBrowseMode);
    if (doPosition) config.LocalPosition(isEditMode ? positionInEditMode : positionInBrowseMode);
    // Called last, before the config is moved into the tween, so an override can add to it but
    // must not keep a reference to it.
    ModifyTween(config, isEditMode);
    activeTween = engine::Tween::To(transform(), duration.RandomValue(), std::move(config));
}

void ScaleTrainOnEdit::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void ScaleTrainOnEdit::SetAnimatorOn(bool on) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

// On the way to the edit pose the animator plays on through the delay and stops when the tween
// begins; on the way back it starts again once the tween completes. The callbacks hold a Ref and
// look it up when they run, since the component may be gone by then.
void ScaleTrainOnEdit::ModifyTween(engine::TweenConfig& config, bool isEditMode) {
    const engine::Ref<ScaleTrainOnEdit> self(this);
    if (isEditMode) {
        config.AddProperty(std::make_shared<scale_on_edit_detail::OnTweenBegins>([self] {
            if (ScaleTrainOnEdit* me = self.Get()) me->SetAnimatorOn(false);
        }));
    } else {
        config.OnComplete([self] {
            if (ScaleTrainOnEdit* me = self.Get()) me->SetAnimatorOn(true);
        });
    }
}

// A jump has no tween to carry the callbacks, so the animator is switched directly.
void ScaleTrainOnEdit::ForceToEditMode() {
    ScaleWorldOnEdit::ForceToEditMode();
    SetAnimatorOn(false);
}

void ScaleTrainOnEdit::ForceToBrowseMode() {
    ScaleWorldOnEdit::ForceToBrowseMode();
    SetAnimatorOn(true);
}

void ScaleColliderOnEdit::Read(const engine::FieldReader& r) {
    r.Read("doScale", doScale);
    r.Read("scaleInBrowseMode", scaleInBrowseMode);
    r.Read("scaleInEditMode", scaleInEditMode);
    r.Read("doPosition", doPosition);
    r.Read("positionInBrowseMode", positionInBrowseMode);
    r.Read("positionInEditMode", positionInEditMode);
}

void ScaleColliderOnEdit::OnEnable() {
    colliderToChange = GetComponent<engine::BoxCollider>();
    MapContext* map = MapContext::Of(*this);
    if (map) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { Apply(true); });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { Apply(false); });
    }
    Apply(MapContext::IsEditing(map));
}

void ScaleColliderOnEdit::OnDisable() {
    subscriptions_.Clear();
}

// The scale fields set the box's size and the position fields its centre; the object's transform
// is left alone.
void ScaleColliderOnEdit::Apply(bool edit) {
    engine::BoxCollider* box = colliderToChange.Get();
    if (!box) return;
    if (doScale) box->size = edit ? scaleInEditMode : scaleInBrowseMode;
    if (doPosition) box->center = edit ? positionInEditMode : positionInBrowseMode;
}

}  // namespace sy

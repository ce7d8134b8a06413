/*
 * Shows and animates the markers for trains under a finger, driven by the round's touch events. A
 * touch that begins creates the markers and records them in `held_`, one entry per train; moves
 * update the stored touch point, and an end or a cancel removes the entry. LateUpdate re-aims and
 * places the markers of the entries in `held_`, while Update runs the scale changes in `tweens_`.
 * A released marker is known only to `tweens_`, which shrinks it and then destroys it.
 */
#include "trains/feedback/touch/train_touch_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/time/time.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/components/look/train_indicator.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainTouchIndicator);

// Authored fields are listed by hand: a new one must be added here too, or copies silently get its
// default. Templates and materials are shared with the source, not duplicated.
TrainTouchIndicator::TrainTouchIndicator(const TrainTouchIndicator& other)
    : engine::Behaviour(other),
      selectedTrainIndicators(other.selectedTrainIndicators),
      indicatorInitialScale(other.indicatorInitialScale),
      indicatorScale(other.indicatorScale),
      anchorPointIndicator(other.anchorPointIndicator),
      anchorPointMaterials(other.anchorPointMaterials),
      anchorIndicatorScale(other.anchorIndicatorScale),
      anchorOffset(other.anchorOffset),
      trainAppearTime(other.trainAppearTime),
      trainAppearEase(other.trainAppearEase),
      trainDisappearTime(other.trainDisappearTime),
      trainDisappearEase(other.trainDisappearEase) {}

namespace {

// Replaces each renderer's whole material list, so the empty list that MaterialsFor gives for an
// unknown destination leaves the renderers without materials.
void GiveMaterials(engine::Transform& t, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    for (engine::MeshRenderer* r : t.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        r->sharedMaterials = materials;
}

}  // namespace

// A list named in the data replaces the present one outright instead of adding to it; a list that
// is not named stays as it was.
void TrainTouchIndicator::Read(const engine::FieldReader& r) {
    if (r.Has("selectedTrainIndicators")) {
        selectedTrainIndicators.clear();
        for (const engine::FieldReader& e : r.Array("selectedTrainIndicators")) {
            const auto d = e.Get<Destination>("destination", Destination::Wildcard());
            const std::string path = e.Get<std::string>("asset");
            auto prefab = engine::Resources::Load<engine::Prefab>(path);
            if (!prefab) e.Fail("asset", "no marker template at '" + path + "'");
            selectedTrainIndicators.emplace_back(d, std::move(prefab));
        }
    }
    if (r.Has("anchorPointIndicator")) {
        const std::string path = r.Get<std::string>("anchorPointIndicator");
        anchorPointIndicator = engine::Resources::Load<engine::Prefab>(path);
        if (!anchorPointIndicator) r.Fail("anchorPointIndicator", "no anchor template at '" + path + "'");
    }
    if (r.Has("anchorPointMaterials")) {
        anchorPointMaterials.clear();
        for (const engine::FieldReader& e : r.Array("anchorPointMaterials")) {
            const auto d = e.Get<Destination>("destination", Destination::Wildcard());
            auto m = std::make_shared<engine::Material>(e.Get<std::string>("shader", "Custom/VertexColour"));
            m->name = "TouchAnchor " + d.label;
            m->SetColor(e.Get<engine::Color>("color", engine::Color::White()));
            anchorPointMaterials.emplace_back(d, std::move(m));
        }
    }
    r.Read("indicatorInitialScale", indicatorInitialScale);
    r.Read("indicatorScale", indicatorScale);
    r.Read("anchorIndicatorScale", anchorIndicatorScale);
    r.Read("anchorOffset", anchorOffset);
    r.Read("trainAppearTime", trainAppearTime);
    r.Read("trainDisappearTime", trainDisappearTime);
    // Eases are stored as plain numbers and cast, so authored data depends on the numbering of
    // EaseType: reordering that enum changes the curves.
    if (r.Has("trainAppearEase"))
        trainAppearEase = static_cast<engine::EaseType>(r.Get<int>("trainAppearEase"));
    if (r.Has("trainDisappearEase"))
        trainDisappearEase = static_cast<engine::EaseType>(r.Get<int>("trainDisappearEase"));
}

void TrainTouchIndicator::OnEnable() {
    touches_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train& t, int f, const engine::Vector3& p) { HandleOnTouchBeganOnTrain(t, f, p); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainMoved.Subscribe(
        [this](Train& t, int f, const engine::Vector3& p) { HandleOnTouchOnTrainMoved(t, f, p); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { HandleOnTouchOnTrainEnded(t); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train& t) { HandleOnTouchOnTrainEnded(t); });
}

void TrainTouchIndicator::OnDisable() {
    touches_.Clear();
}

// The pointer leads into `held_`, so it must not be kept across a touch that begins or ends, nor
// across LateUpdate: these can move or erase entries.
const TrainTouchIndicator::TrainIndicatorObjects* TrainTouchIndicator::IndicatorsOf(
    const Train& train) const {
    for (const Held& h : held_)
        if (h.train.id() == train.id()) return &h.objects;
    return nullptr;
}

// An exact match comes first, so a wildcard entry of its own wins over the fallback. Without one,
// a wildcard destination borrows the first entry's material: with entries A and B it gets A's,
// while an unlisted destination C gets nothing.
std::vector<std::shared_ptr<engine::Material>> TrainTouchIndicator::MaterialsFor(const Destination& d) const {
    for (const DestinationMaterialPair& p : anchorPointMaterials)
        if (p.destination == d && p.component) return {p.component};
    if (d.IsWildcard() && !anchorPointMaterials.empty() && anchorPointMaterials.front().component)
        return {anchorPointMaterials.front().component};
    engine::Log::Error("Could not get material for destination '{0}'", d.label);
    return {};
}

// Tweens that end in destruction are spared: they are what removes a released marker, and dropping
// one would leave its object in the scene.
void TrainTouchIndicator::StopTweensOf(const engine::Ref<engine::Transform>& target) {
    std::erase_if(tweens_, [&](const ScaleTween& t) { return t.target == target && !t.destroyAtEnd; });
}

void TrainTouchIndicator::HandleOnTouchBeganOnTrain(Train& train, int, const engine::Vector3& position) {
    if (auto* indicator = train.GetTrainComponent<TrainIndicator>()) indicator->HideIndicators();
    Carriage* locomotive = train.Locomotive();
    const DestinationGameObjectPair* pair = nullptr;
    // The loop runs on after a match, so the last of several entries for one destination is used.
    for (const DestinationGameObjectPair& p : selectedTrainIndicators)
        if (p.destination == train.destination()) pair = &p;
    if (!pair && !selectedTrainIndicators.empty() && train.destination().IsWildcard())
        pair = &selectedTrainIndicators.front();
    TrainIndicatorObjects objects;
    objects.lastTouchPos = position;
    if (pair && pair->component && locomotive) {
        engine::GameObject& marker = engine::Instantiate(*pair->component, &locomotive->transform());
        marker.transform().localPosition = engine::Vector3(0.0f);
        marker.transform().localScale = engine::Vector3(indicatorInitialScale);
        GiveMaterials(marker.transform(), MaterialsFor(train.destination()));
        objects.trainIndicator = marker.transform();
    }
    // The anchor has no parent, unlike the marker, because it stands at a track end and not on the
    // train. It starts at scale zero and stays unseen until UpdateAnchor finds a connection to
    // show.
    if (anchorPointIndicator) {
        engine::GameObject& anchor = engine::Instantiate(*anchorPointIndicator);
        anchor.transform().localPosition = engine::Vector3(0.0f);
        anchor.transform().localScale = engine::Vector3(0.0f);
        GiveMaterials(anchor.transform(), MaterialsFor(train.destination()));
        objects.connectionAnchor = anchor.transform();
    }
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.train.id() == train.id(); });
    // A train touched again before its release keeps its single entry: the old markers are sent
    // off to shrink and the new ones take their place.
    if (it != held_.end()) {
        RemoveMarkers(it->objects);
        it->objects = objects;
    } else {
        held_.push_back({engine::Ref<Train>(train), objects});
    }
    // Only the marker is tweened in, by default from 40 down to 30 over 0.2 seconds. The anchor's
    // scale is set outright in UpdateAnchor, which would overwrite a tween.
    if (objects.trainIndicator.IsAlive())
        tweens_.push_back({objects.trainIndicator, indicatorInitialScale, indicatorScale, trainAppearTime,
                           0.0f, trainAppearEase, false});
}

void TrainTouchIndicator::HandleOnTouchOnTrainMoved(Train& train, int finger,
                                                    const engine::Vector3& position) {
    for (Held& h : held_) {
        if (h.train.id() != train.id()) continue;
        const auto* controller = train.GetTrainComponent<TrainController>();
        // Another finger's moves are ignored, so the marker follows just the touch that the
        // train's controller is tracking.
        if (!controller || controller->TouchId() != finger) return;
        // Kept because the locomotive can move under a finger that rests: LateUpdate aims at this
        // point again each frame.
        h.objects.lastTouchPos = position;
        engine::Transform* marker = h.objects.trainIndicator.Get();
        if (marker && train.Locomotive()) FacePoint(*marker, train.Locomotive()->transform(), position);
        return;
    }
}

void TrainTouchIndicator::HandleOnTouchOnTrainEnded(Train& train) {
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.train.id() == train.id(); });
    // A train with no entry is left before ShowIndicators, so ends without a recorded beginning
    // change nothing.
    if (it == held_.end()) return;
    if (auto* indicator = train.GetTrainComponent<TrainIndicator>()) indicator->ShowIndicators();
    StopTweensOf(it->objects.trainIndicator);
    RemoveMarkers(it->objects);
    // Erased last, as `it` is still read above. Once the entry is gone, LateUpdate no longer sets
    // the anchor's scale and cannot undo its shrinking.
    held_.erase(it);
}

// Shrinking starts from the present scale, so a release halfway through the appearance causes no
// jump; x alone will do because the scales set here are uniform. A hidden anchor goes from 0 to 0,
// which shows nothing but still gets it destroyed at the end.
void TrainTouchIndicator::RemoveMarkers(TrainIndicatorObjects& objects) {
    for (const engine::Ref<engine::Transform>& ref : {objects.trainIndicator, objects.connectionAnchor}) {
        engine::Transform* t = ref.Get();
        if (!t) continue;
        StopTweensOf(ref);
        tweens_.push_back({ref, t->localScale.x, 0.0f, trainDisappearTime, 0.0f, trainDisappearEase, true});
    }
}

void TrainTouchIndicator::Update() {
    AdvanceTweens(engine::Time::deltaTime());
}

void TrainTouchIndicator::AdvanceTweens(float seconds) {
    for (ScaleTween& t : tweens_) {
        t.elapsed += seconds;
        engine::Transform* target = t.target.Get();
        if (!target) continue;
        // Ease takes a start and a change, not an end: 40 to 30 is passed as 40 and -10. Elapsed
        // time is capped so that a long frame cannot overshoot. With a time of 0.15 and steps of
        // 0.1, the second step reaches 0.2, sets exactly `to` and ends the tween.
        const float v = engine::Ease(t.ease, std::min(t.elapsed, t.time), t.from, t.to - t.from, t.time);
        target->localScale = engine::Vector3(t.elapsed >= t.time ? t.to : v);
        if (t.elapsed >= t.time && t.destroyAtEnd) engine::Destroy(target->gameObject());
    }
    // Finished tweens are erased after the loop, since erasing inside it would invalidate the
    // iteration. Those whose target has died go too.
    std::erase_if(tweens_, [](const ScaleTween& t) { return t.elapsed >= t.time || !t.target.IsAlive(); });
}

void TrainTouchIndicator::LateUpdate() {
    // Must come before the loop, which dereferences each train without a check.
    std::erase_if(held_, [](const Held& h) { return !h.train.IsAlive(); });
    for (Held& h : held_) {
        Train& train = *h.train.Get();
        engine::Transform* marker = h.objects.trainIndicator.Get();
        if (marker && train.Locomotive())
            FacePoint(*marker, train.Locomotive()->transform(), h.objects.lastTouchPos);
        UpdateAnchor(train, h.objects);
    }
}

// Turns the marker about its own y axis towards `p`, starting each time from the locomotive's
// rotation, so that calls do not add up and the marker stays tilted with the locomotive.
void TrainTouchIndicator::FacePoint(engine::Transform& marker, const engine::Transform& locomotive,
                                    const engine::Vector3& p) {
    const engine::Vector3 up = locomotive.up();
    engine::Vector3 target(p.x, -p.y, p.z);
    // Removes the part of the point along `up`. On level ground, with up along +y, the height
    // drops out: (3, 2, 5) becomes (3, -2, 5) and then (3, 0, 5).
    target -= up * glm::dot(target, up);
    marker.SetRotation(locomotive.rotation());
    const engine::Vector3 d = target - marker.position();
    const engine::Vector3 forward = marker.forward();
    const float lengths = glm::length(d) * glm::length(forward);
    // A point at the marker itself gives no direction and would divide by zero; the marker then
    // keeps the locomotive's heading.
    if (lengths <= 1e-6f) return;
    // Rounding can push the ratio just past 1, where acos returns NaN, hence the clamp. The angle
    // has no sign, so the side comes from `right`: with forward +z and right +x, an offset of (-1,
    // 0, 1) gives 45 degrees and a turn of -45.
    const float alpha = glm::degrees(std::acos(std::clamp(glm::dot(d, forward) / lengths, -1.0f, 1.0f)));
    const float turn = glm::dot(marker.right(), d) < 0.0f ? -alpha : alpha;
    marker.SetRotation(marker.rotation() * engine::Euler(0.0f, turn, 0.0f));
}

void TrainTouchIndicator::UpdateAnchor(Train& train, TrainIndicatorObjects& objects) {
    engine::Transform* anchor = objects.connectionAnchor.Get();
    if (!anchor) return;
    const auto* controller = train.GetTrainComponent<TrainController>();
    const TrackConnection* connection = controller ? controller->GetConnectionInProgress() : nullptr;
    // The anchor is hidden by scale and not destroyed, so it can return when the drag reaches
    // another track. A non-null connection implies a controller, which makes the second test's
    // dereference valid.
    if (!connection || !controller->IsConnectingToDifferentTrack() || !connection->to().track.Get()) {
        anchor->localScale = engine::Vector3(0.0f);
        return;
    }
    const TrackConnection::ConnectionPoint& end = connection->to();
    anchor->localScale = engine::Vector3(anchorIndicatorScale);
    anchor->SetPosition(end.Position() + anchorOffset);
    // Without a spline the anchor is still placed but keeps its last rotation. Having no parent,
    // its local rotation is also its world rotation.
    if (const engine::Spline* spline = end.track->GetSplineOrNull())
        anchor->localRotation = spline->GetRotation(end.trackDistance) * engine::Euler(-90.0f, 0.0f, -90.0f);
    const TrackGate& gate = end.track->GetExitGate(connection->GetExitHeading());
    // A connection heading for an end that lets no train out leads to no destination: the anchor keeps the
    // held train's colours.
    if (gate.allowExit && !gate.destination.label.empty())
        GiveMaterials(*anchor, MaterialsFor(gate.destination));
}

}  // namespace sy

/*
 * Loads keyed clips from JSON, writes their curves into an object hierarchy and sends the events
 * that a stretch of playback crosses. Read fills the fields, then OnLoaded sorts the events and
 * derives a missing length, which looping playback and ClipTime depend on. Sample expects clip
 * time, so play time goes through ClipTime first; FireEventsOverPlayTime takes raw play time and
 * cuts it into loops for FireEvents. The clip keeps no playback position: callers hold it and pass
 * it in.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animated_properties.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace engine {

SY_REGISTER_DATA_ASSET(AnimationClip);

// An absent field gives `fallback`, while a present field with a bad value is an error. An integer
// that ExactInt rejects becomes -1 and so misses the range check. The final Fail must not return,
// as no value follows it.
WrapMode ReadWrapMode(const FieldReader& r, std::string_view key, WrapMode fallback) {
    if (!r.Has(key)) return fallback;
    const nlohmann::json& v = r.json().at(std::string(key));
    if (v.is_number_integer()) {
        const int i = ExactInt(v).value_or(-1);
        if (i >= 0 && i <= 2) return static_cast<WrapMode>(i);
    } else if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "Once") return WrapMode::Once;
        if (s == "Loop") return WrapMode::Loop;
        if (s == "ClampForever") return WrapMode::ClampForever;
    }
    r.Fail(key, "expected \"Once\", \"Loop\" or \"ClampForever\", got " + v.dump());
}

void AnimationClip::Read(const FieldReader& r) {
    // Zero also stands for "not given": OnLoaded replaces it.
    length = r.Get<float>("length", 0.0f);
    if (length < 0.0f) r.Fail("length", "must not be negative");
    wrapMode = ReadWrapMode(r, "wrapMode", WrapMode::Once);
    tracks.clear();
    for (const FieldReader& t : r.Array("tracks")) {
        AnimationTrack track;
        track.path = t.Get<std::string>("path", "");
        track.property = t.Get<std::string>("property");
        if (!AnimatedProperties::IsKnown(track.property)) {
            t.Fail("property", "unknown animated property '" + track.property + "'");
        }
        track.curve = t.Get<AnimationCurve>("curve");
        tracks.push_back(std::move(track));
    }
    events.clear();
    for (const FieldReader& e : r.Array("events")) {
        AnimationEvent ev;
        ev.time = e.Get<float>("time");
        ev.functionName = e.Get<std::string>("function");
        ev.floatParameter = e.Get<float>("floatParameter", 0.0f);
        ev.intParameter = e.Get<int>("intParameter", 0);
        ev.stringParameter = e.Get<std::string>("stringParameter", "");
        events.push_back(std::move(ev));
    }
}

void AnimationClip::OnLoaded() {
    // Stable, so events with the same time keep their authored order and fire in it.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (length > 0.0f) return;
    // The latest key or event wins: keys ending at 0.8 and an event at 1.2 give 1.2. Only the last
    // key of a curve is looked at, so keys must be in time order.
    for (const AnimationTrack& t : tracks) {
        if (!t.curve.keys.empty()) length = std::max(length, t.curve.keys.back().time);
    }
    for (const AnimationEvent& e : events)
        length = std::max(length, e.time);
}

void AnimationClip::Sample(GameObject& root, float time, float weight) const {
    for (const AnimationTrack& t : tracks) {
        GameObject* target = &root;
        if (!t.path.empty()) {
            Transform* child = root.transform().Find(t.path);
            if (!child) continue;  // the animated hierarchy lacks this part; its track does nothing
            target = &child->gameObject();
        }
        AnimatedProperties::Apply(*target, t.property, t.curve.Evaluate(time), weight);
    }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to, bool includeFrom) const {
    // Copy the ones due first: a receiver may destroy the object or change what plays.
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& e : events) {
        // The open start keeps back-to-back steps from sending an event twice: 0 to 0.5 sends one
        // at 0.5, 0.5 to 1 does not.
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(&e);
    }
    Ref<GameObject> alive(root);
    for (const AnimationEvent* e : due) {
        if (!alive.IsAlive() || root.IsMarkedForDestroy()) return;
        AnimationEventReceivers::Send(root, *e);
    }
}

void AnimationClip::FireEventsOverPlayTime(GameObject& root, float from, float to, bool includeFrom) const {
    if (events.empty() || to < from) return;
    if (!looping() || length <= 0.0f) {
        FireEvents(root, from, to, includeFrom);
        return;
    }
    Ref<GameObject> alive(root);
    // With length 1, going from 0.75 to 2.5 sends (0.75, 1], then [0, 1], then [0, 0.5].
    float loop = std::floor(from / length);
    float segmentFrom = from - loop * length;
    // A long frame may cross several loops; each loop's events fire once (bounded against huge steps).
    for (int guard = 0; guard < 1000 && alive.IsAlive(); ++guard) {
        const float loopEnd = (loop + 1.0f) * length;
        FireEvents(root, segmentFrom, std::min(to, loopEnd) - loop * length, includeFrom);
        // Landing exactly on a loop end goes round once more over [0, 0], so events at 0 fire now
        // and not in the next call.
        if (to < loopEnd) break;
        loop += 1.0f;
        segmentFrom = 0.0f;
        includeFrom = true;
    }
}

float AnimationClip::ClipTime(float t) const {
    if (length <= 0.0f) return 0.0f;
    if (looping()) {
        // fmod keeps the sign of `t`: -0.25 with length 1 becomes 0.75. Exactly one length wraps
        // to 0.
        const float w = std::fmod(t, length);
        return w < 0.0f ? w + length : w;
    }
    return std::clamp(t, 0.0f, length);
}

}  // namespace engine

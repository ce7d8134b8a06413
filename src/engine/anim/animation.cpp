/*
 * Plays animation clips on a game object, one named state per clip, each with its own time. Update
 * drives Step, which advances the enabled states, samples the pose and then fires the events
 * passed over. Event handlers may call back into this component, so Step checks its state again
 * after them. Resetting a state's time also marks it fresh, which makes its next step include
 * events at the very start.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(Animation);

namespace {

std::string ClipName(const AnimationClip& clip) {
    if (!clip.name.empty()) return clip.name;
    // A clip without a name takes the last part of its path: "props/door_open" becomes
    // "door_open".
    const auto slash = clip.resourcePath.find_last_of('/');
    return slash == std::string::npos ? clip.resourcePath : clip.resourcePath.substr(slash + 1);
}

}  // namespace

// Copies the setup but not the playback: time, enabled and fresh keep their defaults, so a copy
// does not start in the middle of a clip. The clips themselves are shared.
Animation::Animation(const Animation& other)
    : Behaviour(other), playAutomatically(other.playAutomatically), defaultClip_(other.defaultClip_) {
    for (const AnimationState& s : other.states_) {
        AnimationState copy;
        copy.name = s.name;
        copy.clip = s.clip;
        copy.speed = s.speed;
        copy.wrapMode = s.wrapMode;
        states_.push_back(std::move(copy));
    }
}

void Animation::Read(const FieldReader& r) {
    playAutomatically = r.Get<bool>("playAutomatically", playAutomatically);
    for (const std::string& path : r.Get<std::vector<std::string>>("clips", {})) {
        if (auto c = Resources::Load<AnimationClip>(path)) AddClip(c);
    }
    // Read after "clips", so a default clip already listed there is found by SetClip and gets no
    // second state.
    if (r.Has("clip")) {
        const std::string path = r.Get<std::string>("clip");
        if (auto c = Resources::Load<AnimationClip>(path)) SetClip(c);
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = ClipName(*clip);
    if (AnimationState* existing = GetState(name)) {
        // A state of the same name keeps its time, speed and enabled flag, so replacing the clip
        // does not stop it.
        existing->clip = clip;
        existing->wrapMode = clip->wrapMode;
        return;
    }
    AnimationState s;
    s.name = std::move(name);
    // Must come before the next line, which moves `clip` away.
    s.wrapMode = clip->wrapMode;
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    defaultClip_ = clip;
    if (!clip) return;
    for (const AnimationState& s : states_) {
        if (s.clip == clip) return;
    }
    AddClip(std::move(clip));
}

bool Animation::Play() {
    if (!defaultClip_) return false;
    for (const AnimationState& s : states_) {
        // The default is found by clip, not by name. If its state was since given another clip,
        // nothing matches and nothing plays.
        if (s.clip == defaultClip_) return Play(s.name);
    }
    return false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Warning(this, "The animation state {0} could not be played because it couldn't be found", name);
        return false;
    }
    for (AnimationState& s : states_) {
        // Other running states are stopped and reset, but the target keeps its time, so playing a
        // clip that already runs does not restart it.
        if (&s != target && s.enabled) {
            s.enabled = false;
            s.time = 0.0f;
            s.fresh = true;
        }
    }
    target->enabled = true;
    return true;
}

void Animation::Stop() {
    // Nothing is sampled here, so the object stays in the last pose applied.
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
        s.fresh = true;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
        s->fresh = true;
    }
}

void Animation::Rewind() {
    for (AnimationState& s : states_)
        Rewind(s.name);
}

void Animation::Rewind(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return;
    s->time = 0.0f;
    s->fresh = true;
    // A running clip shows its first frame at once; a stopped one is only reset and leaves the
    // pose alone.
    if (s->enabled) SampleState(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_) {
        if (s.name == name) return s.enabled;
    }
    return false;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Animation::Sample() {
    for (const AnimationState& s : states_) {
        if (s.enabled) SampleState(s);
    }
}

void Animation::SampleState(const AnimationState& s) {
    if (!s.clip) return;
    // A looping clip of length 2 at time 5 is sampled at 1. The small minimum keeps a clip of zero
    // length from giving NaN. The other modes hold the last pose past the end.
    const float t = s.wrapMode == WrapMode::Loop ? std::fmod(s.time, std::max(s.length(), 1e-6f))
                                                 : std::clamp(s.time, 0.0f, s.length());
    s.clip->Sample(gameObject(), t);
}

void Animation::Step(float dt) {
    // An event handler may destroy this component, and this reference lets the loop find out
    // before touching a member again.
    Ref<Animation> self(this);
    // Goes by index because handlers may add states. One that a handler enables further down the
    // list is stepped in this same pass.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || !s.clip) continue;
        const float from = s.time;
        const bool includeFrom = s.fresh;
        // Cleared before the events fire, so that a handler's rewind can set it again and have it
        // last until the next step.
        s.fresh = false;
        s.time += dt * s.speed;
        const bool ends = s.wrapMode == WrapMode::Once && s.time >= s.length();
        // Pinned to the end so that the last frame is sampled exactly, however far the step
        // overshot.
        if (ends) s.time = s.length();
        SampleState(s);
        const float to = s.time;
        const auto clip = s.clip;  // events may replace clips
        if (s.wrapMode == WrapMode::Loop) {
            // A looping state's time is never wrapped, so a step from 0.9 to 1.1 over a clip of
            // length 1 shows that it crossed the loop's end.
            clip->FireEventsOverPlayTime(gameObject(), from, to, includeFrom);
        } else {
            // Time may run on past the end in the modes that hold, so the range is cut at the
            // clip's length.
            clip->FireEvents(gameObject(), from, std::min(to, clip->length), includeFrom);
        }
        if (!self.IsAlive() || i >= states_.size()) return;
        // An event may have played, stopped or rewound this clip; only a clip still at its end stops.
        if (ends && states_[i].enabled && states_[i].time >= states_[i].length()) {
            states_[i].enabled = false;
            states_[i].time = 0.0f;
            states_[i].fresh = true;
        }
    }
}

void Animation::OnEnable() {
    // A state that is still enabled carries on from its time instead of giving way to the default
    // clip.
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Update() {
    Step(Time::deltaTime());
}

}  // namespace engine

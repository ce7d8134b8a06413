#pragma once
// AnimationClip: keyed property tracks and events over a length of time, authored as a data asset:
//
//   {"type": "AnimationClip", "length": 1, "wrapMode": "Once" | "Loop" | "ClampForever",
//    "tracks": [{"path": "Child/Grandchild", "property": "localPosition.y", "curve": {"keys": [...]}}],
//    "events": [{"time": 0.5, "function": "FireAnimationEvent", "floatParameter": 0, "intParameter": 0,
//                "stringParameter": ""}]}
//
// A track's path is relative to the animated object (empty: the object itself). Properties are those of
// AnimatedProperties. A missing length is the time of the last key or event.
#include <string>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/assets/data_asset.h"
#include "engine/math/animation_curve.h"

namespace engine {

class GameObject;

enum class WrapMode {
    Once = 0,          // stops at the end
    Loop = 1,          // starts again from the beginning
    ClampForever = 2,  // holds the last pose and keeps playing
};

struct AnimationTrack {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public DataAsset {
  public:
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    void Read(const FieldReader& r) override;
    /// Fills in a missing length and sorts the events; call after building a clip in code.
    void OnLoaded() override;

    bool looping() const { return wrapMode == WrapMode::Loop; }
    /// Writes every track's value at `time` into `root` and its descendants, blended in by `weight`.
    void Sample(GameObject& root, float time, float weight = 1.0f) const;
    /// Sends the events whose time lies in (from, to], or [from, to] with `includeFrom`.
    void FireEvents(GameObject& root, float from, float to, bool includeFrom = false) const;
    /// The same over play time that may run past the length: a looping clip's events fire on every loop.
    void FireEventsOverPlayTime(GameObject& root, float from, float to, bool includeFrom = false) const;
    /// The clip time shown at play time `t`: wrapped for a looping clip, else held at the ends.
    float ClipTime(float t) const;
};

/// Reads "Once" / "Loop" / "ClampForever" (or 0 / 1 / 2) from field `key`.
WrapMode ReadWrapMode(const FieldReader& r, std::string_view key, WrapMode fallback);

}  // namespace engine

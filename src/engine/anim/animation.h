#pragma once
// Animation: the legacy clip player. Holds named clips; Play runs one of them over the object's keyed
// properties on scaled time, Rewind puts it back to the start, isPlaying tells whether it still runs.
//
// Authored: {"type": "Animation", "clip": "anim/pulse", "clips": ["anim/pulse", "anim/spin"],
//            "playAutomatically": true}
// A clip's name is the last part of its resource path (or the name given with AddClip).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/object/component.h"

namespace engine {

class FieldReader;

/// One clip's playback on an Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;  // seconds of play; past the length for looping and clamped clips
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }

  private:
    friend class Animation;
    bool fresh = true;  // events at `time` itself are still due (just started or rewound)
};

class Animation : public Behaviour {
  public:
    Animation() = default;
    Animation(const Animation& other);

    bool playAutomatically = true;

    void Read(const FieldReader& r);

    /// Adds (or replaces) a clip under `name` (empty: the clip's own name).
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    /// The default clip, played by Play().
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip() const { return defaultClip_.get(); }
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    /// Plays the default clip (stopping others); false when there is none.
    bool Play();
    /// Plays the named clip and stops the others; a clip that already plays keeps its time.
    bool Play(std::string_view name);
    /// Stops every clip and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    /// Puts every clip back to its start (playing ones go on from there).
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// The named clip's state, or nullptr.
    AnimationState* GetState(std::string_view name);
    /// Writes the pose of every playing clip at its current time.
    void Sample();

    /// Advances the playing clips by `dt` seconds (Update does this with the scaled frame time).
    void Step(float dt);

    void OnEnable() override;
    void Update() override;

  private:
    void SampleState(const AnimationState& s);

    std::vector<AnimationState> states_;
    std::shared_ptr<const AnimationClip> defaultClip_;
};

}  // namespace engine

#pragma once
// Tween: the calls that start, make and stop tweens of the running engine.
//
// A tween's target is a transform (a game object stands for its transform) or any other object whose life
// bounds the tween: when the target is destroyed, its tweens end silently. Tweens advance once a frame
// after Update, on scaled time unless their configuration says unscaled.
#include "engine/object/object.h"
#include "engine/tween/tween_chain.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Tween {
  public:
    /// Starts a tween of `target` over `duration` seconds.
    static TweenHandle To(const Object& target, float duration, TweenConfig config);
    /// The same for a target that may be nullptr (a tween of values only, ended by nothing but itself).
    static TweenHandle To(const Object* target, float duration, TweenConfig config);
    /// Builds a tween without starting it: for a chain, or for TweenHandle::Play later.
    static TweenHandle Make(const Object& target, float duration, TweenConfig config);
    static TweenHandle Make(const Object* target, float duration, TweenConfig config);
    /// Destroys every tween of `target`, leaving other targets' tweens running.
    static void KillAll(const Object& target);
    /// Destroys every tween and chain.
    static void StopAll();
    /// Tweens and chains alive (made, running or waiting in a chain).
    static int Count();
};

}  // namespace engine

#pragma once
// Easing kinds of random draws from a float range, numbered as authored data stores them: Linear 0, then
// for the quadratic, exponential, cubic, quartic, quintic, circular, sine, elastic, bounce and back curves
// in that order, the ease-out, ease-in, ease-in-out and ease-out-in variants.
//
// This numbering is not the tweens' (engine/tween/ease.h): the same curve has another number there. The
// curves themselves are the tweens' Penner equations over a change of 1 in a duration of 1; an ease-out-in
// curve is the ease-out curve over the first half and the ease-in curve over the second.
#include <string_view>

namespace sy {

enum class EasingKind : int {
    Linear = 0,
    QuadEaseOut = 1,
    QuadEaseIn = 2,
    QuadEaseInOut = 3,
    QuadEaseOutIn = 4,
    ExpoEaseOut = 5,
    ExpoEaseIn = 6,
    ExpoEaseInOut = 7,
    ExpoEaseOutIn = 8,
    CubicEaseOut = 9,
    CubicEaseIn = 10,
    CubicEaseInOut = 11,
    CubicEaseOutIn = 12,
    QuartEaseOut = 13,
    QuartEaseIn = 14,
    QuartEaseInOut = 15,
    QuartEaseOutIn = 16,
    QuintEaseOut = 17,
    QuintEaseIn = 18,
    QuintEaseInOut = 19,
    QuintEaseOutIn = 20,
    CircEaseOut = 21,
    CircEaseIn = 22,
    CircEaseInOut = 23,
    CircEaseOutIn = 24,
    SineEaseOut = 25,
    SineEaseIn = 26,
    SineEaseInOut = 27,
    SineEaseOutIn = 28,
    ElasticEaseOut = 29,
    ElasticEaseIn = 30,
    ElasticEaseInOut = 31,
    ElasticEaseOutIn = 32,
    BounceEaseOut = 33,
    BounceEaseIn = 34,
    BounceEaseInOut = 35,
    BounceEaseOutIn = 36,
    BackEaseOut = 37,
    BackEaseIn = 38,
    BackEaseInOut = 39,
    BackEaseOutIn = 40,
};

inline constexpr int EASING_KIND_COUNT = 41;

/// The curve of `kind` at u in 0..1 (0 at 0 and 1 at 1; the elastic and back curves overshoot between).
/// An unknown kind is logged and gives Linear.
float EvaluateEasing(EasingKind kind, float u);
/// The kind's name as written above ("QuadEaseOutIn"); "Unknown" for other values.
std::string_view EasingKindName(EasingKind kind);

}  // namespace sy

#pragma once
// Easing functions of the tweens, numbered as settings records store them.
//
// Every function has the tweening signature (t elapsed time, b start value, c change, d duration) and gives
// the value at t; the standard curves are Robert Penner's equations. Tweens call them with b = 0, c = 1 and
// interpolate by the result, which overshoots 0..1 for the back, elastic and punch curves.
//
// This numbering belongs to the tweens only; the easing kinds of float ranges are numbered separately.
#include <string_view>

namespace engine {

enum class EaseType : int {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuintIn = 13,
    QuintOut = 14,
    QuintInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    ElasticIn = 22,
    ElasticOut = 23,
    ElasticInOut = 24,
    Punch = 25,  // out and back: starts and ends at b, swinging towards b + c in a decaying wave
    BackIn = 26,
    BackOut = 27,
    BackInOut = 28,
    BounceIn = 29,
    BounceOut = 30,
    BounceInOut = 31,
    // The game's step curves: 0 before the split of the duration, then 1, whatever b and c are.
    Square_50_50 = 32,
    Square_70_30 = 33,
    Square_30_70 = 34,
};

inline constexpr int EASE_TYPE_COUNT = 35;

using EaseFunction = float (*)(float t, float b, float c, float d);

/// The function of an ease type; an unknown value is logged and gives Linear.
EaseFunction GetEaseFunction(EaseType type);
/// The ease type's value at t of a tween from b by c over d seconds. A duration of 0 or less is finished.
float Ease(EaseType type, float t, float b, float c, float d);
/// The normalised curve: b = 0, c = 1, d = 1, at t in 0..1.
inline float Ease(EaseType type, float t) {
    return Ease(type, t, 0.0f, 1.0f, 1.0f);
}
/// The name of an ease type as written above ("QuadInOut"); "Unknown" for other values.
std::string_view EaseTypeName(EaseType type);
/// The ease type stored as `value`; an unknown value is logged and gives Linear.
EaseType EaseTypeFromInt(int value);

}  // namespace engine

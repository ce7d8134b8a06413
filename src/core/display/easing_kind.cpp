/*
 * Evaluates easing curves by looking up the stored kind number in a constant table that names the
 * tween curve or curves to use. EvaluateEasing and EasingKindName both index the table directly,
 * so they check the number with Known first, and a compile-time check keeps the rows in number
 * order. A new kind needs its enum value, the raised count and a row at the matching position.
 */
#include "core/display/easing_kind.h"

#include "engine/log/log.h"
#include "engine/tween/ease.h"

namespace sy {

namespace {

using engine::EaseType;

// Tells EvaluateEasing how to combine a row's two curves.
enum class Shape {
    Single,     // the tween curve `first` over the whole range
    OutThenIn,  // `first` (ease-out) squeezed into the first half, `second` (ease-in) into the second
};

// One table row. The name is returned by EasingKindName as it stands here, so it has to match the
// enum member by hand; the order check does not look at it.
struct EasingRow {
    EasingKind kind;
    std::string_view name;
    Shape shape;
    EaseType first;
    // Read only for OutThenIn; rows of shape Single just repeat the first curve here.
    EaseType second;
};

// Indexed by the stored value; the static_assert below keeps each row on its number.
constexpr EasingRow EASINGS[EASING_KIND_COUNT] = {
    {EasingKind::Linear, "Linear", Shape::Single, EaseType::Linear, EaseType::Linear},
    {EasingKind::QuadEaseOut, "QuadEaseOut", Shape::Single, EaseType::QuadOut, EaseType::QuadOut},
    {EasingKind::QuadEaseIn, "QuadEaseIn", Shape::Single, EaseType::QuadIn, EaseType::QuadIn},
    {EasingKind::QuadEaseInOut, "QuadEaseInOut", Shape::Single, EaseType::QuadInOut, EaseType::QuadInOut},
    {EasingKind::QuadEaseOutIn, "QuadEaseOutIn", Shape::OutThenIn, EaseType::QuadOut, EaseType::QuadIn},
    {EasingKind::ExpoEaseOut, "ExpoEaseOut", Shape::Single, EaseType::ExpoOut, EaseType::ExpoOut},
    {EasingKind::ExpoEaseIn, "ExpoEaseIn", Shape::Single, EaseType::ExpoIn, EaseType::ExpoIn},
    {EasingKind::ExpoEaseInOut, "ExpoEaseInOut", Shape::Single, EaseType::ExpoInOut, EaseType::ExpoInOut},
    {EasingKind::ExpoEaseOutIn, "ExpoEaseOutIn", Shape::OutThenIn, EaseType::ExpoOut, EaseType::ExpoIn},
    {EasingKind::CubicEaseOut, "CubicEaseOut", Shape::Single, EaseType::CubicOut, EaseType::CubicOut},
    {EasingKind::CubicEaseIn, "CubicEaseIn", Shape::Single, EaseType::CubicIn, EaseType::CubicIn},
    {EasingKind::CubicEaseInOut, "CubicEaseInOut", Shape::Single, EaseType::CubicInOut, EaseType::CubicInOut},
    {EasingKind::CubicEaseOutIn, "CubicEaseOutIn", Shape::OutThenIn, EaseType::CubicOut, EaseType::CubicIn},
    {EasingKind::QuartEaseOut, "QuartEaseOut", Shape::Single, EaseType::QuartOut, EaseType::QuartOut},
    {EasingKind::QuartEaseIn, "QuartEaseIn", Shape::Single, EaseType::QuartIn, EaseType::QuartIn},
    {EasingKind::QuartEaseInOut, "QuartEaseInOut", Shape::Single, EaseType::QuartInOut, EaseType::QuartInOut},
    {EasingKind::QuartEaseOutIn, "QuartEaseOutIn", Shape::OutThenIn, EaseType::QuartOut, EaseType::QuartIn},
    {EasingKind::QuintEaseOut, "QuintEaseOut", Shape::Single, EaseType::QuintOut, EaseType::QuintOut},
    {EasingKind::QuintEaseIn, "QuintEaseIn", Shape::Single, EaseType::QuintIn, EaseType::QuintIn},
    {EasingKind::QuintEaseInOut, "QuintEaseInOut", Shape::Single, EaseType::QuintInOut, EaseType::QuintInOut},
    {EasingKind::QuintEaseOutIn, "QuintEaseOutIn", Shape::OutThenIn, EaseType::QuintOut, EaseType::QuintIn},
    {EasingKind::CircEaseOut, "CircEaseOut", Shape::Single, EaseType::CircOut, EaseType::CircOut},
    {EasingKind::CircEaseIn, "CircEaseIn", Shape::Single, EaseType::CircIn, EaseType::CircIn},
    {EasingKind::CircEaseInOut, "CircEaseInOut", Shape::Single, EaseType::CircInOut, EaseType::CircInOut},
    {EasingKind::CircEaseOutIn, "CircEaseOutIn", Shape::OutThenIn, EaseType::CircOut, EaseType::CircIn},
    {EasingKind::SineEaseOut, "SineEaseOut", Shape::Single, EaseType::SineOut, EaseType::SineOut},
    {EasingKind::SineEaseIn, "SineEaseIn", Shape::Single, EaseType::SineIn, EaseType::SineIn},
    {EasingKind::SineEaseInOut, "SineEaseInOut", Shape::Single, EaseType::SineInOut, EaseType::SineInOut},
    {EasingKind::SineEaseOutIn, "SineEaseOutIn", Shape::OutThenIn, EaseType::SineOut, EaseType::SineIn},
    {EasingKind::ElasticEaseOut, "ElasticEaseOut", Shape::Single, EaseType::ElasticOut, EaseType::ElasticOut},
    {EasingKind::ElasticEaseIn, "ElasticEaseIn", Shape::Single, EaseType::ElasticIn, EaseType::ElasticIn},
    {EasingKind::ElasticEaseInOut, "ElasticEaseInOut", Shape::Single, EaseType::ElasticInOut,
     EaseType::ElasticInOut},
    {EasingKind::ElasticEaseOutIn, "ElasticEaseOutIn", Shape::OutThenIn, EaseType::ElasticOut,
     EaseType::ElasticIn},
    {EasingKind::BounceEaseOut, "BounceEaseOut", Shape::Single, EaseType::BounceOut, EaseType::BounceOut},
    {EasingKind::BounceEaseIn, "BounceEaseIn", Shape::Single, EaseType::BounceIn, EaseType::BounceIn},
    {EasingKind::BounceEaseInOut, "BounceEaseInOut", Shape::Single, EaseType::BounceInOut,
     EaseType::BounceInOut},
    {EasingKind::BounceEaseOutIn, "BounceEaseOutIn", Shape::OutThenIn, EaseType::BounceOut,
     EaseType::BounceIn},
    {EasingKind::BackEaseOut, "BackEaseOut", Shape::Single, EaseType::BackOut, EaseType::BackOut},
    {EasingKind::BackEaseIn, "BackEaseIn", Shape::Single, EaseType::BackIn, EaseType::BackIn},
    {EasingKind::BackEaseInOut, "BackEaseInOut", Shape::Single, EaseType::BackInOut, EaseType::BackInOut},
    {EasingKind::BackEaseOutIn, "BackEaseOutIn", Shape::OutThenIn, EaseType::BackOut, EaseType::BackIn},
};

// Also catches a row left out at the end: the array would be filled up with zeroed rows, whose
// kind 0 does not match their position. It compares only the kinds, so a wrong curve or shape in a
// row passes.
constexpr bool RowsInOrder() {
    for (int i = 0; i < EASING_KIND_COUNT; ++i)
        if (static_cast<int>(EASINGS[i].kind) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "every easing row must sit at its stored value");

// An enum with a fixed underlying type can hold any int, for example one cast from stored data, so
// both ends of the range are checked before indexing.
bool Known(EasingKind kind) {
    const int v = static_cast<int>(kind);
    return v >= 0 && v < EASING_KIND_COUNT;
}

}  // namespace

float EvaluateEasing(EasingKind kind, float u) {
    if (!Known(kind)) {
        engine::Log::Error("Unknown easing kind {0}; using Linear", static_cast<int>(kind));
        // Linear over 0..1 gives back its input, so no table lookup is needed.
        return u;
    }
    const EasingRow& row = EASINGS[static_cast<int>(kind)];
    if (row.shape == Shape::Single) return engine::Ease(row.first, u);
    // Doubling u stretches the first half to the curve's full 0..1, and the change of 0.5 scales
    // the result to end at 0.5. QuadEaseOutIn at u = 0.25 evaluates QuadOut at 0.5, which is 0.75,
    // and gives 0.375.
    if (u < 0.5f) return engine::Ease(row.first, u * 2.0f, 0.0f, 0.5f, 1.0f);
    // The second half starts at 0.5, where the first one ends, so the two meet without a jump.
    // QuadEaseOutIn at u = 0.75 evaluates QuadIn at 0.5, which is 0.25, and gives 0.5 + 0.125 =
    // 0.625.
    return engine::Ease(row.second, u * 2.0f - 1.0f, 0.5f, 0.5f, 1.0f);
}

// Unlike EvaluateEasing, this does not log an unknown kind. The view points at a string literal,
// so it stays valid for the whole run.
std::string_view EasingKindName(EasingKind kind) {
    return Known(kind) ? EASINGS[static_cast<int>(kind)].name : std::string_view("Unknown");
}

}  // namespace sy

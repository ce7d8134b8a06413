#pragma once
// The stored forms that the editor's field attributes fix in authored data. The drawing belongs to the
// authoring tools; the game needs only these values and conversions.
#include <type_traits>

namespace sy {

enum class PropertyFlags : int { NONE = 0, DISABLED = 1 };

/// Flags.
enum class LabelTypes : int {
    All = 0,
    Int = 1,
    Float = 2,
    String = 4,
    Bool = 8,
    Color = 16,
    Other = 32,
    AmbiguousOnly = 47,
};

/// Flags.
enum class DisabledFlags : int { NONE = 0, INVERSE = 1, HIDE = 2, INVERSE_AND_HIDE = 3 };

/// Flags.
enum class EditorListOption : int {
    None = 0,
    ListSize = 1,
    ListLabel = 2,
    NoElementLabels = 3,
    ElementLabels = 4,
    Default = 7,
    Buttons = 8,
    All = 15,
};

/// Flags.
enum class ReorderableListOptions : int { Default = 0, NoRemoveButton = 1, NoAddButton = 2 };

template <typename E>
concept FlagEnum =
    std::is_same_v<E, PropertyFlags> || std::is_same_v<E, LabelTypes> || std::is_same_v<E, DisabledFlags> ||
    std::is_same_v<E, EditorListOption> || std::is_same_v<E, ReorderableListOptions>;

template <FlagEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

struct CustomEditorUtils {
    /// True when every bit of flag is set in flags, so NONE and All are set in anything.
    static constexpr bool IsSet(PropertyFlags flags, PropertyFlags flag) { return (flags & flag) == flag; }
    static constexpr bool IsSet(LabelTypes flags, LabelTypes flag) { return (flags & flag) == flag; }
};

/// An optional float as authored with a check box: a negative value means unset, 0 or more is set (an
/// attribute with allowZero false keeps 0 out in the editor, which does not change the test).
struct CheckedFloat {
    static constexpr float UNSET = -1.0f;
    static constexpr bool IsSet(float value) { return value >= 0.0f; }
};

/// A float shown in the editor through a function of the stored value.
struct FloatFunctionAttribute {
    enum class FloatFunction : int { NONE = 0, SQUARE = 1, SQUAREROOT = 2, INVERSE = 3 };

    FloatFunction func = FloatFunction::NONE;

    /// The value stored for a shown value d: SQUARE d², SQUAREROOT √d, INVERSE 1 / d, NONE d.
    static float ToStored(FloatFunction func, float shown);
    /// The value shown for a stored value s: SQUARE √s, SQUAREROOT s², INVERSE 1 / s, NONE s.
    static float ToShown(FloatFunction func, float stored);
};

}  // namespace sy

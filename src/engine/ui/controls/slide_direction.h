#pragma once
// SlideDirection: which way a slider's or scrollbar's value grows along it.
namespace engine::ui {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for horizontal, 1 for vertical.
inline int SlideAxis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}

/// Whether the value grows towards the axis's low end.
inline bool SlideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace engine::ui

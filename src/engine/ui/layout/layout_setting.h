#pragma once
// LayoutSetting: a plain setting of a layout part (a spacing, a padding, a preferred size) that reads as
// its value and, when assigned a different value, marks the layout for a pass. Callers keep writing
// `group.spacing = 8`; the layout never has to look at every part each frame to find out.
#include <type_traits>
#include <utility>

#include "engine/math/types.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

template <typename T>
class LayoutSetting {
  public:
    LayoutSetting() = default;
    LayoutSetting(T value) : value_(std::move(value)) {}  // NOLINT: reads and writes as a T
    /// A copy is a new part's value: the new part (a new component) moves the hierarchy stamp anyway.
    LayoutSetting(const LayoutSetting&) = default;

    LayoutSetting& operator=(const T& value) {
        if (!(value == value_)) {
            value_ = value;
            LayoutRebuilder::MarkLayoutForRebuild();
        }
        return *this;
    }
    LayoutSetting& operator=(const LayoutSetting& other) { return *this = other.value_; }
    LayoutSetting& operator+=(const T& d) { return *this = value_ + d; }
    LayoutSetting& operator-=(const T& d) { return *this = value_ - d; }

    operator const T&() const { return value_; }  // NOLINT: reads as a T
    const T& get() const { return value_; }

  private:
    T value_{};
};

/// A two-component setting (a grid's cell size) whose parts read and write one by one.
struct LayoutVector2 {
    LayoutSetting<float> x, y;

    LayoutVector2(float x0, float y0) : x(x0), y(y0) {}
    LayoutVector2(const LayoutVector2&) = default;
    /// Part by part, each marking the layout when it changes (also for `cellSize = {100, 50}`).
    LayoutVector2& operator=(const LayoutVector2& v) = default;
    template <typename V>
    requires std::is_convertible_v<const V&, Vector2> LayoutVector2& operator=(const V& value) {
        const Vector2 v = value;
        x = v.x;
        y = v.y;
        return *this;
    }
    operator Vector2() const { return {x.get(), y.get()}; }  // NOLINT: reads as a Vector2
    friend bool operator==(const LayoutVector2& a, const LayoutVector2& b) {
        return Vector2(a) == Vector2(b);
    }
    friend bool operator==(const LayoutVector2& a, const Vector2& b) { return Vector2(a) == b; }
};

}  // namespace engine::ui

#pragma once
// Physics layers: 32 of them, a mask of layers as a 32-bit set, and the matrix of which layers collide.
#include <array>
#include <cstdint>

namespace engine {

inline constexpr int LAYER_COUNT = 32;

/// A set of physics layers; bit n stands for layer n.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    /// The mask of one layer; the layer is taken modulo 32, as the game's shifts are.
    static constexpr LayerMask FromLayer(int layer) {
        return LayerMask(static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)));
    }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }
    bool operator==(const LayerMask&) const = default;
};

/// Which pairs of layers may touch. Every pair collides until told otherwise; the matrix is symmetric.
class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { rows_.fill(~0u); }

    /// Out-of-range layers are ignored (false for the getter).
    void SetIgnore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, !ignore);
        Set(b, a, !ignore);
    }
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (rows_[a] >> b & 1u) != 0; }
    bool operator==(const LayerCollisionMatrix&) const = default;

    static bool Valid(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

  private:
    void Set(int a, int b, bool collide) {
        if (collide) {
            rows_[a] |= 1u << b;
        } else {
            rows_[a] &= ~(1u << b);
        }
    }
    std::array<std::uint32_t, LAYER_COUNT> rows_{};
};

}  // namespace engine

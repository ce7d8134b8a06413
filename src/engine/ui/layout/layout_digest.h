#pragma once
// LayoutDigest: folds the plain fields of a layout part into one number (FNV-1a over their bytes), so
// the layout pass can tell whether any of them changed since it last ran.
#include <bit>
#include <cstdint>
#include <type_traits>

namespace engine::ui {

class LayoutDigest {
  public:
    template <typename T>
    LayoutDigest& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ull;
        }
        return *this;
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine::ui

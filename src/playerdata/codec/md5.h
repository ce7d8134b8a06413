#pragma once
// MD5 digest (RFC 1321). The back end recognises an uploaded save by the MD5 of its JSON text, so the
// digest must be the standard one; it is not used for anything that needs to be secure.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sy {

class Md5 {
  public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    void Update(std::string_view bytes);
    /// The digest of everything given so far; the object must not be updated afterwards.
    Digest Finish();

    static Digest Of(std::string_view bytes);
    /// 32 lower-case hexadecimal digits, two per byte in byte order.
    static std::string Hex(std::string_view bytes);
    static std::string ToHex(const Digest& digest);

  private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::uint64_t length_ = 0;  // bytes given so far
};

}  // namespace sy

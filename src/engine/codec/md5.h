#pragma once
// MD5 digest (RFC 1321), computed by OpenSSL. The back end recognises an uploaded save by the MD5 of its
// JSON text, so the digest must be the standard one; it is not used for anything that needs to be secure.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
  public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(std::string_view bytes);
    /// The digest of everything given so far; the object must not be updated afterwards.
    Digest Finish();

    static Digest Of(std::string_view bytes);
    /// 32 lower-case hexadecimal digits, two per byte in byte order.
    static std::string Hex(std::string_view bytes);
    static std::string ToHex(const Digest& digest);

  private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace engine

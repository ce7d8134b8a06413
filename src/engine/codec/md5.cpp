/*
 * Wraps one OpenSSL digest context per object: the constructor starts it, Update feeds it in
 * pieces and Finish closes it. Each step turns an OpenSSL failure into std::runtime_error, so no
 * partial digest gets out. Of runs the three in order on one text, and Hex prints what Of returns.
 */
#include "engine/codec/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

struct Md5::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Md5::Md5() : context_(std::make_unique<Context>()) {
    // Only an allocation failure can make these fail; a digest of half the input must never be used.
    if (!context_->ctx || EVP_DigestInit_ex(context_->ctx, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest could not be started");
}

Md5::~Md5() = default;

void Md5::Update(std::string_view bytes) {
    // Empty input leaves the digest as it is, and its data pointer, which may be null, never
    // reaches OpenSSL.
    if (!bytes.empty() && EVP_DigestUpdate(context_->ctx, bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("MD5 digest could not be updated");
}

Md5::Digest Md5::Finish() {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->ctx, digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("MD5 digest could not be finished");
    return digest;
}

Md5::Digest Md5::Of(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.Finish();
}

std::string Md5::Hex(std::string_view bytes) {
    return ToHex(Of(bytes));
}

std::string Md5::ToHex(const Digest& digest) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (std::uint8_t b : digest) {
        // High half first: byte 0x3F becomes "3f".
        out += HEX[b >> 4];
        out += HEX[b & 0xF];
    }
    return out;
}

}  // namespace engine

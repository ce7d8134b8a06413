/*
 * Checks MD5 digests against published vectors, and that text fed in two pieces hashes the same as
 * in one call.
 */
#include "engine/codec/md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test suite of RFC 1321, appendix A.5.
TEST(Md5, RfcTestSuite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(engine::Md5::Hex(text), digest) << '"' << text << '"';
}

TEST(Md5, PiecewiseUpdatesGiveTheSameDigestAcrossBlockEdges) {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>('a' + i % 26);
    // MD5 works on 64-byte blocks, and its padding needs one marker byte and eight length bytes,
    // so 55 bytes are the most that still fit in a single block with them. The splits fall on both
    // sides of these edges, and 299 leaves one byte for the second piece.
    for (std::size_t split : {1u, 55u, 56u, 63u, 64u, 65u, 128u, 299u}) {
        engine::Md5 md5;
        md5.Update(std::string_view(text).substr(0, split));
        md5.Update(std::string_view(text).substr(split));
        EXPECT_EQ(engine::Md5::ToHex(md5.Finish()), engine::Md5::Hex(text)) << split;
    }
}

}  // namespace

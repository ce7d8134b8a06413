// A time server's reply: the 48 bytes read as the SNTP client reads a reply to its own request. The
// request's transmit time is taken from the reply's originate field (else nearly every input would stop at
// that check), and the device's send and receive times from the bytes after the packet, when there are any.
#include <cstring>

#include "engine/net/sntp_client.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::SntpClient;
    const std::size_t packet = size < SntpClient::PACKET_SIZE ? size : SntpClient::PACKET_SIZE;
    SntpClient::Packet reply{};
    std::memcpy(reply.data(), data, packet);
    const engine::NtpTimestamp sent = SntpClient::ReadTimestamp(reply, 24);
    std::int64_t sentMs = SntpClient::ReadTimestamp(reply, 40).ToUnixMs();
    std::int64_t receivedMs = sentMs + 20;
    if (size >= SntpClient::PACKET_SIZE + 16) {
        std::memcpy(&sentMs, data + SntpClient::PACKET_SIZE, 8);
        std::memcpy(&receivedMs, data + SntpClient::PACKET_SIZE + 8, 8);
    }
    const engine::SntpResult r = SntpClient::ReadReply(reply, packet, sent, sentMs, receivedMs);
    if (r.ok && !r.error.empty()) fuzz::Fail("a reply taken with an error:", r.error);
    if (!r.ok && r.error.empty()) fuzz::Fail("a reply refused without a reason");
    return 0;
}

#include "playerdata/device/install_id.h"

#include <random>

#include "engine/settings/settings.h"

namespace sy {

InstallID::InstallID() {
    engine::Settings& settings = engine::Settings::Main();
    installId = settings.GetString(INSTALL_ID, "");
    if (installId.empty()) {
        installId = NewGuid();
        settings.SetString(INSTALL_ID, installId);
    }
    PerDeviceInt::SetInstallIDProvider(this);
}

InstallID::~InstallID() {
    PerDeviceInt::SetInstallIDProvider(nullptr);
}

std::string InstallID::NewGuid() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t hi = generator();
    std::uint64_t lo = generator();
    // Version 4 (random), variant 1.
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        const std::uint64_t word = i < 16 ? hi : lo;
        const int shift = 60 - 4 * (i % 16);
        out += HEX[(word >> shift) & 0xF];
    }
    return out;
}

}  // namespace sy

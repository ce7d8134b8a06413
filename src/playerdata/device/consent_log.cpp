#include "playerdata/device/consent_log.h"

#include <algorithm>

#include "core/time/zintu_time.h"
#include "playerdata/device/build_versions_data.h"

namespace sy {

ConsentStatus ConsentLog::GetConsentStatus() const {
    if (entries.empty()) return ConsentStatus::None;
    return entries.back().consentStatus ? ConsentStatus::Given : ConsentStatus::Revoked;
}

DateTime ConsentLog::GetGuaranteedLatestConsentTime() const {
    const DateTime now = ZintuTime::UtcNow();
    if (!entries.empty() && entries.back().consentTime > now)
        return entries.back().consentTime + std::chrono::seconds(1);
    return now;
}

int ConsentLog::Compare(const ConsentEntry& a, const ConsentEntry& b) {
    if (a.consentTime < b.consentTime) return -1;
    if (b.consentTime < a.consentTime) return 1;
    return 0;
}

void ConsentLog::Sort() {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ConsentEntry& a, const ConsentEntry& b) { return Compare(a, b) < 0; });
}

void ConsentLog::Append(bool given) {
    const DateTime time = GetGuaranteedLatestConsentTime();
    entries.push_back({time, BuildVersionsData::VERSION_STRING, given});
    Sort();
}

void ConsentLog::Merge(const ConsentLog& local, const ConsentLog& server) {
    std::vector<ConsentEntry> merged = local.entries;
    for (const ConsentEntry& entry : server.entries) {
        const bool known = std::any_of(merged.begin(), merged.end(), [&](const ConsentEntry& e) {
            return e.consentTime.ticks == entry.consentTime.ticks;
        });
        if (!known) merged.push_back(entry);
    }
    entries = std::move(merged);
    Sort();
}

}  // namespace sy

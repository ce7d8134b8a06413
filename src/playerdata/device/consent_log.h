#pragma once
// The player's data-processing consent as a log of dated decisions, so that two saves merge into one
// history and the latest decision wins.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "playerdata/records/objective_save_records.h"
#include "playerdata/save/save_codec.h"

namespace sy {

enum class ConsentStatus : std::int32_t { None = 0, Given = 1, Revoked = 2 };

struct ConsentEntry {
    DateTime consentTime = SaveMinDate();  // UTC
    std::string version;
    bool consentStatus = false;  // true: given
    friend bool operator==(const ConsentEntry&, const ConsentEntry&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("cnsnttm", "consentTime", &ConsentEntry::consentTime),
                          SavedField("vsn", "version", &ConsentEntry::version),
                          SavedField("stts", "consentStatus", &ConsentEntry::consentStatus)};
    }
};

struct ConsentLog {
    std::vector<ConsentEntry> entries;  // oldest first

    ConsentStatus GetConsentStatus() const;
    void GrantConsent() { Append(true); }
    void RevokeConsent() { Append(false); }
    /// Now in UTC, or one second after the last entry when that lies later (a clock set back).
    DateTime GetGuaranteedLatestConsentTime() const;
    static int Compare(const ConsentEntry& a, const ConsentEntry& b);
    /// This log becomes the local entries plus each server entry whose time no entry has yet, sorted.
    void Merge(const ConsentLog& local, const ConsentLog& server);

    friend bool operator==(const ConsentLog&, const ConsentLog&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("entries", &ConsentLog::entries)}; }

  private:
    void Append(bool given);
    void Sort();
};

struct ConsentUtils {
    /// Everyone but a player who revoked consent.
    static bool Allowed(ConsentStatus status) { return status != ConsentStatus::Revoked; }
};

}  // namespace sy

#pragma once
// UnbiasedTime: the clock the game trusts for real time. It corrects the device clock by an offset in
// whole seconds (positive: the device is ahead), learnt from a network time query at each session start
// and kept as a stored correction for sessions without network. ZintuTime reads through it.
//
// The query runs on a background thread; its answer is taken on the main thread by a routine that looks
// once a frame. An answer that arrives after its session ended is dropped, so a slow query of an earlier
// session never overrides the current one.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/time/zintu_time.h"
#include "engine/net/sntp_client.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/time/seconds_per_day.h"

namespace sy {

class UnbiasedTime : public engine::Behaviour {
  public:
    static constexpr const char* UBT_TIME_FIX_KEY = "UBT_TIME_FIX_KEY";
    static constexpr const char* OBJECT_NAME = "UnbiasedTimeSingleton";
    static constexpr const char* DEFAULT_TIME_SERVER = "pool.ntp.org";
    /// The stored setting naming the time server ("host" or "host:port"); unset, the default applies.
    static constexpr const char* TIME_SERVER_SETTING = "TimeServer";
    /// A measured offset beyond a day either way is taken only when a second query agrees with it.
    static constexpr std::int64_t MAX_UNCONFIRMED_OFFSET = engine::SECONDS_PER_DAY;
    /// An answer further than this from the device clock, and from the last trusted time plus the
    /// monotonic time since, is refused (a server that lies consistently passes any confirmation); a
    /// stored correction beyond it is dropped at load.
    static constexpr std::int64_t MAX_TRUSTED_DISTANCE = 30LL * engine::SECONDS_PER_DAY;

    /// The clock; made on first use on its own object, kept across scene loads.
    static UnbiasedTime& Instance();
    /// The clock when one exists, else null.
    static UnbiasedTime* instance() { return _instance.Get(); }

    /// The time server asked at each session start. Without one set here or in the setting
    /// TIME_SERVER_SETTING, a windowed game asks DEFAULT_TIME_SERVER and a headless or offscreen run asks
    /// nobody (its runs must not depend on a network).
    static void SetTimeServer(std::optional<engine::SntpConfig> server);
    static engine::SntpConfig TimeServer();

    DateTime UtcNow() const { return clock_->UtcNow(); }
    DateTime Now() const { return clock_->Now(); }
    /// Device time to corrected time, and back, with the offset in force now.
    DateTime ConvertToUnbiasedTime(const DateTime& t) const;
    DateTime ConvertToBiasedTime(const DateTime& t) const;

    void SessionStart();
    void SessionEnd();
    /// Starts a query (replacing a wait that still runs).
    void UpdateNetworkTimeOffset();
    /// The platform clock's offset: the desktop has no trusted clock of its own, so 0.
    std::int64_t GetPlatformTimeOffset() const { return 0; }
    void UpdateTimeOffset();
    void UpdateTimeOffsetAndroid();

    /// The stored correction (what the platform offset did not explain at the last successful query).
    static std::int64_t fixedupOffsetForNetworkTime();
    /// The stored correction when the time it gives is one the network could have (else it is removed,
    /// with a warning, and 0 is used): a stored correction outlives the build that measured it.
    static std::int64_t CheckedStoredCorrection();
    static void SetFixedupOffsetForNetworkTime(std::int64_t seconds);

    void Log(const std::string& heading) const;

    std::int64_t timeOffset() const { return timeOffset_; }
    std::optional<std::int64_t> ntpTimeOffset() const { return ntpTimeOffset_; }
    std::int64_t EffectiveOffset() const { return ntpTimeOffset_ ? *ntpTimeOffset_ : timeOffset_; }
    /// A query has been started and its answer not yet taken.
    bool IsWaitingForNetworkTime() const { return waiting_ != nullptr; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    struct Query {
        std::atomic<bool> done{false};
        engine::SntpResult result;  // written before `done` is set
    };
    engine::Routine WaitForNetworkTime(std::shared_ptr<Query> query);
    void TakeAnswer(const engine::SntpResult& result);
    /// An offset near the device clock, or one whose time is near the last trusted time plus the
    /// monotonic time since.
    bool IsTrustworthy(std::int64_t offsetSeconds) const;
    void StopWaiting();
    /// Hands the offsets to the clock ZintuTime reads.
    void Apply();

    std::shared_ptr<SystemUnbiasedClock> clock_;
    std::int64_t timeOffset_ = 0;
    std::optional<std::int64_t> ntpTimeOffset_ = 0;  // present and 0 until the first answer
    std::shared_ptr<Query> waiting_;
    // The network's UTC (ms since 1970) at the last answer taken, and when that was on the monotonic clock.
    std::optional<std::int64_t> lastTrustedUtcMs_;
    std::chrono::steady_clock::time_point lastTrustedAt_;
    bool firstQueryStarted_ = false;
    engine::RoutineHandle waitingForNTPResponse_;
    static inline engine::Ref<UnbiasedTime> _instance;
};

}  // namespace sy

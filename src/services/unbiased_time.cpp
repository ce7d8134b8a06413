/*
 * Keeps two offsets in whole seconds, one for network time and one built from the platform offset
 * and the stored correction, and pushes both into the clock. A session start recomputes the second
 * and launches a detached query thread; a routine polls that query once a frame and passes its
 * result to TakeAnswer, which either refuses it or stores and publishes it. The thread works on
 * its shared Query and a copy of the server settings, so the other members stay on the main
 * thread. A changed offset reaches the clock only through Apply.
 */
#include "services/unbiased_time.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

#include "core/boot/boot_core_singletons.h"
#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/settings/settings.h"

namespace sy {
namespace {

std::optional<engine::SntpConfig>& configuredServer() {
    static std::optional<engine::SntpConfig> server;  // set by tests and tools
    return server;
}

std::int64_t DeviceNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TimeSpan Seconds(std::int64_t s) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(s));
}

}  // namespace

UnbiasedTime& UnbiasedTime::Instance() {
    if (UnbiasedTime* t = _instance.Get(); t && !t->IsMarkedForDestroy()) return *t;
    engine::GameObject& go = engine::GameObject::Create(OBJECT_NAME);
    UnbiasedTime& made = go.AddComponent<UnbiasedTime>();
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
    return made;
}

void UnbiasedTime::SetTimeServer(std::optional<engine::SntpConfig> server) {
    configuredServer() = std::move(server);
}

// The first source present wins: the server set in code, then the stored setting, then the
// default. The first two apply to headless and offscreen runs as well.
engine::SntpConfig UnbiasedTime::TimeServer() {
    if (configuredServer()) return *configuredServer();
    engine::SntpConfig c;
    const std::string named = engine::Settings::Main().GetString(TIME_SERVER_SETTING, "");
    if (!named.empty()) {
        c.host = named;
        const auto colon = named.rfind(':');
        // A port is split off only when there is exactly one colon, so a bare IPv6 address, which
        // has several, stays whole as the host. "host:123" gives host "host" and port 123, while
        // "host:", "host:123x" and "host:70000" fail the checks below.
        if (colon != std::string::npos && named.find(':') == colon) {
            int port = 0;
            const char* first = named.data() + colon + 1;
            const char* last = named.data() + named.size();
            const auto [end, ec] = std::from_chars(first, last, port);
            if (ec != std::errc() || end != last || port < 1 || port > 65535) {
                engine::Log::Warning(
                    "The setting \"{0}\" has no port from 1 to 65535 after its colon; the "
                    "default time server is asked",
                    TIME_SERVER_SETTING);
                c.host = DEFAULT_TIME_SERVER;
            } else {
                c.host = named.substr(0, colon);
                c.port = static_cast<std::uint16_t>(port);
            }
        }
        return c;
    }
    // Only a game in a real window goes on the network: headless and offscreen runs (tests, CI, tools)
    // must give the same results on a machine without one.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreen = driver && std::string(driver) == "offscreen";
    if (!engine::Application::isHeadless() && !offscreen) c.host = DEFAULT_TIME_SERVER;
    return c;
}

void UnbiasedTime::Awake() {
    if (!_instance.Get() || _instance.Get()->IsMarkedForDestroy()) _instance = this;
    // Feed the clock ZintuTime reads; a clock a test set by hand is left alone.
    clock_ = std::dynamic_pointer_cast<SystemUnbiasedClock>(ZintuTime::SharedClock());
    // A shared clock of another type fails the cast. The offsets then go to a private clock, which
    // keeps clock_ usable by Apply and the conversions.
    if (!clock_) clock_ = std::make_shared<SystemUnbiasedClock>();
    timeOffset_ = GetPlatformTimeOffset() + CheckedStoredCorrection();
    Apply();
}

void UnbiasedTime::OnEnable() {
    // The creation's session start: its query needs an enabled object to wait on.
    if (!firstQueryStarted_) UpdateNetworkTimeOffset();
}

void UnbiasedTime::OnDestroy() {
    StopWaiting();
    if (_instance.Get() == this) _instance.Reset();
}

void UnbiasedTime::OnApplicationPause(bool paused) {
    if (paused) {
        SessionEnd();
    } else {
        SessionStart();
    }
}

void UnbiasedTime::OnApplicationQuit() {
    SessionEnd();
}

// A positive offset means the device is ahead, so it is subtracted here: with an offset of 90, a
// device time of 12:01:30 becomes 12:00:00. ConvertToBiasedTime undoes this only while the offset
// stays the same.
DateTime UnbiasedTime::ConvertToUnbiasedTime(const DateTime& t) const {
    return t - Seconds(EffectiveOffset());
}

DateTime UnbiasedTime::ConvertToBiasedTime(const DateTime& t) const {
    return t + Seconds(EffectiveOffset());
}

void UnbiasedTime::SessionStart() {
    timeOffset_ = GetPlatformTimeOffset() + CheckedStoredCorrection();
    Apply();
    UpdateNetworkTimeOffset();
}

// Dropping the network offset makes EffectiveOffset fall back to timeOffset_. TakeAnswer copies an
// accepted answer there too, so ending a session after a successful query does not make the
// corrected time jump.
void UnbiasedTime::SessionEnd() {
    ntpTimeOffset_.reset();
    StopWaiting();
    Apply();
}

void UnbiasedTime::UpdateNetworkTimeOffset() {
    StopWaiting();
    firstQueryStarted_ = true;
    auto query = std::make_shared<Query>();
    // Set before the routine starts, because the routine takes an answer only if waiting_ still
    // points at its own query.
    waiting_ = query;
    // The thread owns its share of the query: it may outlive this object (a session end does not wait
    // for it, and the process does not wait for it at exit).
    std::thread([query, server = TimeServer()] {
        // The result must be complete before the release store below. The routine's acquire load
        // then guarantees that it sees the whole result once it sees done as true.
        query->result = engine::SntpClient::QueryConfirmed(server, MAX_UNCONFIRMED_OFFSET);
        query->done.store(true, std::memory_order_release);
    }).detach();
    waitingForNTPResponse_ = engine::StartRoutine(*this, WaitForNetworkTime(query));
}

engine::Routine UnbiasedTime::WaitForNetworkTime(std::shared_ptr<Query> query) {
    while (!query->done.load(std::memory_order_acquire))
        co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Only the query of the current session is taken; a stopped wait leaves its query's answer unread.
    if (waiting_ == query) {
        waiting_.reset();
        // The handle is cleared before the answer is taken, so a later StopWaiting does not try to
        // stop a routine that has already done its work.
        waitingForNTPResponse_ = {};
        TakeAnswer(query->result);
    }
}

void UnbiasedTime::TakeAnswer(const engine::SntpResult& result) {
    if (!result.ok) {
        // Without a server to ask (headless runs) there is nothing worth saying.
        if (!TimeServer().host.empty()) engine::Log::Info("Network time unavailable: {0}", result.error);
        ntpTimeOffset_.reset();
    } else if (!IsTrustworthy(result.offsetSeconds)) {
        engine::Log::Warning(
            "Network time offset {0} s is more than {1} s from both the device clock and the last trusted "
            "time; ignored",
            result.offsetSeconds, MAX_TRUSTED_DISTANCE);
        ntpTimeOffset_.reset();
    } else {
        engine::Log::Info("Network time offset: {0} s", result.offsetSeconds);
        // Turns the offset back into network UTC: a device time of 1,000,000 ms with an offset of
        // 40 s gives 960,000 ms. It is paired with a monotonic reading so that IsTrustworthy can
        // project it forward later.
        lastTrustedUtcMs_ = DeviceNowMs() - result.offsetSeconds * 1000;
        lastTrustedAt_ = std::chrono::steady_clock::now();
        ntpTimeOffset_ = result.offsetSeconds;
        // Only the part beyond the platform offset is stored, since SessionStart adds the platform
        // offset again. Storing the whole value would count that part twice if the platform offset
        // were not 0.
        SetFixedupOffsetForNetworkTime(result.offsetSeconds - GetPlatformTimeOffset());
        timeOffset_ = result.offsetSeconds;
    }
    Apply();
}

bool UnbiasedTime::IsTrustworthy(std::int64_t offsetSeconds) const {
    if (offsetSeconds >= -MAX_TRUSTED_DISTANCE && offsetSeconds <= MAX_TRUSTED_DISTANCE) return true;
    // The last trusted time lives in memory only, so until this object has accepted an answer, the
    // device clock is the sole reference.
    if (!lastTrustedUtcMs_) return false;
    // The device clock may have been moved since the last answer; the monotonic clock was not.
    const std::int64_t sinceMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - lastTrustedAt_)
                                     .count();
    const std::int64_t expectedMs = *lastTrustedUtcMs_ + sinceMs;
    // If the device clock was moved 40 days ahead after a trusted answer, the new offset of
    // 3,456,000 s fails the first test. Subtracting it from the device time lands close to
    // expectedMs, so the answer is still accepted.
    const std::int64_t answerMs = DeviceNowMs() - offsetSeconds * 1000;
    const std::int64_t distanceMs = answerMs > expectedMs ? answerMs - expectedMs : expectedMs - answerMs;
    return distanceMs <= MAX_TRUSTED_DISTANCE * 1000;
}

// Stops the routine but not the thread, which finishes by writing into its own share of the query.
// Calling this with nothing running is harmless.
void UnbiasedTime::StopWaiting() {
    if (waitingForNTPResponse_ != engine::RoutineHandle{}) engine::StopRoutine(waitingForNTPResponse_);
    waitingForNTPResponse_ = {};
    waiting_.reset();
}

void UnbiasedTime::UpdateTimeOffset() {
    timeOffset_ = GetPlatformTimeOffset() + CheckedStoredCorrection();
    Apply();
}

// Leaves the stored correction out, unlike UpdateTimeOffset. While a network offset is present,
// that one still takes precedence.
void UnbiasedTime::UpdateTimeOffsetAndroid() {
    timeOffset_ = GetPlatformTimeOffset();
    Apply();
}

std::int64_t UnbiasedTime::fixedupOffsetForNetworkTime() {
    const engine::Settings& s = engine::Settings::Main();
    // Stored as 64 bits; a correction stored by an older build as a 32-bit int still reads.
    return s.GetInt64(UBT_TIME_FIX_KEY, s.GetInt(UBT_TIME_FIX_KEY, 0));
}

std::int64_t UnbiasedTime::CheckedStoredCorrection() {
    const std::int64_t stored = fixedupOffsetForNetworkTime();
    if (stored == 0) return 0;
    const bool fits = stored <= MAX_TRUSTED_DISTANCE && stored >= -MAX_TRUSTED_DISTANCE;
    // The range test comes first and short-circuits, so a huge stored value is never multiplied by
    // 1000, which could overflow.
    if (fits && engine::SntpClient::IsPlausibleNetworkTime(DeviceNowMs() - stored * 1000)) return stored;
    engine::Log::Warning(
        "The stored time correction of {0} s is more than {1} s or gives an implausible time; it is dropped",
        stored, MAX_TRUSTED_DISTANCE);
    // Reading has a side effect here: a rejected correction is deleted and the settings saved, so
    // later calls find 0 and do not warn again.
    engine::Settings::Main().DeleteKey(UBT_TIME_FIX_KEY);
    engine::Settings::Main().Save();
    return 0;
}

void UnbiasedTime::SetFixedupOffsetForNetworkTime(std::int64_t seconds) {
    engine::Settings::Main().SetInt64(UBT_TIME_FIX_KEY, seconds);
    engine::Settings::Main().Save();
}

void UnbiasedTime::Log(const std::string& heading) const {
    const DateTime device = clock_->DeviceUtcNow().ToLocalTime();
    engine::Log::Info("{0}: {1} + off+fix({2} + {3}) or ntp:({4}) -> {5}", heading, device.ToString(),
                      GetPlatformTimeOffset(), fixedupOffsetForNetworkTime(),
                      ntpTimeOffset_ ? std::to_string(*ntpTimeOffset_) : std::string("none"),
                      Now().ToString());
}

void UnbiasedTime::Apply() {
    clock_->SetPlatformOffset(static_cast<double>(timeOffset_));
    if (ntpTimeOffset_) {
        clock_->SetNetworkOffset(static_cast<double>(*ntpTimeOffset_));
    } else {
        // Without clearing, the clock would keep using the network offset of an earlier answer.
        clock_->ClearNetworkOffset();
    }
}

SY_REGISTER_CORE_SINGLETON("UnbiasedTime", [] { UnbiasedTime::Instance(); });

}  // namespace sy

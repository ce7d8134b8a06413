/*
 * Keeps one process-wide log state behind a single mutex and passes messages on to sinks, stderr
 * and an optional file. Log::Write builds the entry, hands it to the registered sinks, then
 * applies the level before printing. The setters take the same mutex, so a change never lands in
 * the middle of a write. LogCapture is a sink that registers itself for its lifetime and guards
 * its entries with a second mutex. The order is log mutex first, capture mutex second, so nothing
 * holding a capture's mutex may call into Log.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>

#include "engine/object/object.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool stderrEnabled = true;
    // Not owned: a sink must be removed before it is destroyed.
    std::vector<LogSink*> sinks;
    FILE* file = nullptr;
};

LogState& LogStateInstance() {
    // Built on the first call, so logging from another static object's constructor already finds a
    // ready state.
    static LogState state;  // the process's one log
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "info";
}

bool ParseLogLevel(std::string_view text, LogLevel& out) {
    // Compares against LogLevelName, so the accepted spellings are exactly the printed ones, case
    // included. On failure `out` keeps its old value.
    for (LogLevel l : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, const Object* ctx, std::string message) {
    LogState& s = LogStateInstance();
    LogEntry entry{level, std::move(message), ctx ? ctx->name : std::string()};
    // Held while the sinks run, and std::mutex is not recursive: a sink's Write must not call Log.
    std::lock_guard lock(s.mutex);
    // Capturing sinks see everything; the level only filters what is printed.
    for (LogSink* sink : s.sinks)
        sink->Write(entry);
    // Info (0) against a level of Warning (1) stops here, after the sinks had it but before stderr
    // and the file.
    if (level < s.level) return;
    std::string line = entry.context.empty()
                           ? fmt::format("[{}] {}\n", LogLevelName(level), entry.message)
                           : fmt::format("[{}] {} ({})\n", LogLevelName(level), entry.message, entry.context);
    if (s.stderrEnabled) std::fputs(line.c_str(), stderr);
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        // Flushed per line, so lines already written are not left in the stdio buffer if the
        // process crashes.
        std::fflush(s.file);
    }
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(LogStateInstance().mutex);
    LogStateInstance().level = level;
}

LogLevel Log::GetLevel() {
    std::lock_guard lock(LogStateInstance().mutex);
    return LogStateInstance().level;
}

void Log::AddSink(LogSink* sink) {
    std::lock_guard lock(LogStateInstance().mutex);
    LogStateInstance().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    std::lock_guard lock(LogStateInstance().mutex);
    auto& sinks = LogStateInstance().sinks;
    // Erases every match: a sink added twice receives each entry twice, yet one call removes both
    // registrations.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(LogStateInstance().mutex);
    LogStateInstance().stderrEnabled = enabled;
}

bool Log::SetLogFile(const std::string& path) {
    std::lock_guard lock(LogStateInstance().mutex);
    LogState& s = LogStateInstance();
    // The old file is closed before the new one is opened, so a failed open leaves no log file at
    // all.
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

LogCapture::LogCapture() {
    Log::AddSink(this);
}
LogCapture::~LogCapture() {
    // Waits for the log's mutex, so a Write in progress finishes before the members are destroyed.
    Log::RemoveSink(this);
}

void LogCapture::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    // The copy is made under the lock, so callers can walk it while other threads keep logging.
    return entries_;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && (text.empty() || e.message.find(text) != std::string::npos);
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine

#pragma once
// The engine's log: three levels, fmt positional formats ("Calling {0}"), pluggable sinks.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

std::string_view LogLevelName(LogLevel level);
/// Parses "info", "warning" or "error"; returns false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  // name of the context object, empty when none
};

/// Receives every entry at or above the log's level. Called under the log's lock.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
  public:
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, nullptr, fmt::format(f, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, nullptr, fmt::format(f, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, nullptr, fmt::format(f, std::forward<A>(args)...));
    }
    // With a context object, as the game's messages often name the object they are about.
    template <typename... A>
    static void Info(const Object* ctx, fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, ctx, fmt::format(f, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Warning(const Object* ctx, fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, ctx, fmt::format(f, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Error(const Object* ctx, fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, ctx, fmt::format(f, std::forward<A>(args)...));
    }

    /// Formats a message whose format text is only known at run time (authored data).
    /// A malformed format is logged as it stands instead of throwing.
    template <typename... A>
    static std::string FormatRuntime(std::string_view f, A&&... args) {
        try {
            return fmt::vformat(f, fmt::make_format_args(args...));
        } catch (const fmt::format_error&) {
            return std::string(f);
        }
    }

    static void Write(LogLevel level, const Object* ctx, std::string message);

    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    /// The stderr sink is on by default; tests may turn it off to keep output short.
    static void SetStderrEnabled(bool enabled);
    /// Appends every entry to a file as well; an empty path stops it.
    static bool SetLogFile(const std::string& path);
};

/// A sink that keeps every entry while it lives; what tests assert on.
class LogCapture : public LogSink {
  public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    /// Number of entries of `level` whose message contains `text` (all when `text` is empty).
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine

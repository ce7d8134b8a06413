/*
 * Turns the debug panel's switches and log export into calls on the parts that own the state,
 * keeping no copy of either switch here. Log entries pass through FromLog into console entries,
 * then through DeviceLogText into one text that ExportDeviceLog hands to the caller's share
 * function.
 */
#include "backend/debug/sr_options.h"

#include <fmt/format.h>

#include "backend/back_end_log.h"
#include "backend/screens/backend_debug_canvas.h"

namespace sy {

SROptions& SROptions::Current() {
    static SROptions options;  // the panel's one container of the game's entries
    return options;
}

bool SROptions::BackendLoggingEnabled() const {
    return BackEndLog::Configuration()->loggingEnabled;
}

void SROptions::SetBackendLoggingEnabled(bool enabled) {
    // The configurations are shared, so every reader sees the switch.
    BackEndLog::Configuration()->loggingEnabled = enabled;
}

bool SROptions::ShowIPhoneEdgeProtection() const {
    return BackendDebugCanvas::ShowEdgeProtectionDebug();
}

void SROptions::SetShowIPhoneEdgeProtection(bool show) {
    BackendDebugCanvas::SetShowEdgeProtectionDebug(show);
}

std::string SROptions::DeviceLogText(const std::vector<ConsoleEntry>& console) {
    std::string text;
    // The message is a format argument, so braces inside it are copied as they are. An entry of
    // type "Info" with message "hi" and no stack trace becomes " - [Info] hi" followed by three
    // line breaks.
    for (const ConsoleEntry& e : console)
        text += fmt::format(" - [{0}] {1}\n", e.logType, e.message) + e.stackTrace + "\n\n";
    return text;
}

void SROptions::ExportDeviceLog(const std::vector<ConsoleEntry>& console,
                                const std::function<void(const std::string&)>& share) {
    // Calling an empty std::function throws, so without a share function nothing is built or sent.
    if (share) share(DeviceLogText(console));
}

std::vector<SROptions::ConsoleEntry> SROptions::FromLog(const std::vector<engine::LogEntry>& entries) {
    std::vector<ConsoleEntry> console;
    // The stack trace is left empty for each entry, and the order of the log is kept.
    for (const engine::LogEntry& e : entries)
        console.push_back({std::string(engine::LogLevelName(e.level)), e.message, ""});
    return console;
}

}  // namespace sy

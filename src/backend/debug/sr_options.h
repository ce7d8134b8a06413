#pragma once
// SROptions: the game's own entries on the testers' debug options panel: the back end's logging switch,
// the edge-protection markers of the back-end overlay, and the export of the device log. The panel itself
// (and its console) is a platform component this machine lacks; the entries work on their own, and the
// log export takes the console's entries and a share function from whoever shows them.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/log/log.h"

namespace sy {

class SROptions {
  public:
    /// A console entry: its log type, message and stack trace.
    struct ConsoleEntry {
        std::string logType;
        std::string message;
        std::string stackTrace;
    };

    /// The one instance, made on first use.
    static SROptions& Current();

    engine::Event<SROptions&, const std::string&> PropertyChanged;

    bool BackendLoggingEnabled() const;
    void SetBackendLoggingEnabled(bool enabled);
    bool ShowIPhoneEdgeProtection() const;
    void SetShowIPhoneEdgeProtection(bool show);
    /// The console's entries as one text (" - [type] message\n", the stack trace, "\n\n" each), handed to
    /// the share function.
    void ExportDeviceLog(const std::vector<ConsoleEntry>& console,
                         const std::function<void(const std::string&)>& share);
    static std::string DeviceLogText(const std::vector<ConsoleEntry>& console);
    /// The console's entries from a capture of the game's log.
    static std::vector<ConsoleEntry> FromLog(const std::vector<engine::LogEntry>& entries);

    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Invoke(*this, propertyName); }
};

}  // namespace sy

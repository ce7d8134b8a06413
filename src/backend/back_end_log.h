#pragma once
// The back end's log lines, "BackEnd:[frame] message", written only when the build's back-end
// configuration has logging on.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "playerdata/device/build_versions_data.h"

namespace sy {

class BackEndLog {
  public:
    /// The configuration of the active build configuration; the invalid one when the build has none.
    static std::shared_ptr<BackEndConfiguration> Configuration();
    static bool Enabled() { return Configuration()->loggingEnabled; }

    template <typename... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        if (Enabled())
            engine::Log::Info("BackEnd:[{0}] {1}", engine::Time::frameCount(),
                              fmt::format(format, std::forward<A>(args)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        if (Enabled())
            engine::Log::Warning("BackEnd:[{0}] {1}", engine::Time::frameCount(),
                                 fmt::format(format, std::forward<A>(args)...));
    }
};

}  // namespace sy

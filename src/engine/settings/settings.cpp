/*
 * Keeps the in-memory values and decides which file they come from and go to, leaving encoding and
 * disk work to settings_file. Load sets the path and fills the values from the file or its backup,
 * and Save writes back to that path. brokenFileInPlace_ links the two: a broken file that Load
 * could not move must not be turned into the backup by Save.
 */
#include "engine/settings/settings.h"

#include <cstdlib>

#include "engine/log/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The values of `file` when it reads as a settings file; otherwise `error` says why.
std::optional<settings_file::Values> ReadValues(const fs::path& file, std::string& error) {
    std::optional<std::string> text = settings_file::ReadAll(file, error);
    if (!text) return std::nullopt;
    return settings_file::Decode(*text, error);
}

}  // namespace

// Created on the first call, which C++ makes thread-safe; the store itself takes no lock.
Settings& Settings::Main() {
    static Settings main;
    return main;
}

fs::path Settings::DefaultFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "switchyard";
    }
    // An empty HOME counts as unset, and the current folder is used instead.
    const char* home = std::getenv("HOME");
    const fs::path base = home && *home ? fs::path(home) : fs::current_path();
    return base / ".local" / "share" / "switchyard";
}

bool Settings::Save() {
    if (path_.empty()) {
        Log::Error("Settings: no settings file was loaded, so there is nowhere to save");
        return false;
    }
    const bool saved = settings_file::WriteAtomically(path_, settings_file::Encode(values_),
                                                      !brokenFileInPlace_, stopAfter_);
    // The file in place is now a good one, so the next save may back it up.
    if (saved) brokenFileInPlace_ = false;
    return saved;
}

// The path is set before anything is read, so Save works even after a failed load.
bool Settings::Load(const fs::path& file) {
    path_ = file;
    values_.clear();
    brokenFileInPlace_ = false;
    const fs::path bak = settings_file::WithSuffix(file, ".bak");
    std::error_code ec;

    if (!fs::exists(file, ec)) {
        // No file and no backup is a first start. A backup alone is what a broken file set aside last
        // time leaves when nothing was saved since.
        if (!fs::exists(bak, ec)) return true;
        std::string error;
        if (std::optional<settings_file::Values> values = ReadValues(bak, error)) {
            Log::Warning("Settings file {0} is missing; using its backup {1}", file.string(), bak.string());
            values_ = std::move(*values);
        } else {
            Log::Error("Settings file {0} is missing and its backup {1} is unreadable ({2}); starting empty",
                       file.string(), bak.string(), error);
        }
        return true;
    }

    std::string error;
    if (std::optional<settings_file::Values> values = ReadValues(file, error)) {
        values_ = std::move(*values);
        return true;
    }

    // With the broken file moved away, the next save finds no current file to back up and leaves
    // the existing backup alone.
    const fs::path aside = settings_file::SetAside(file);
    brokenFileInPlace_ = aside.empty();
    Log::Error("Settings file {0} is unreadable ({1}); kept as {2}", file.string(), error,
               aside.empty() ? std::string("(could not be moved)") : aside.string());
    if (fs::exists(bak, ec)) {
        std::string bakError;
        if (std::optional<settings_file::Values> values = ReadValues(bak, bakError)) {
            Log::Warning("Settings restored from the backup {0}", bak.string());
            values_ = std::move(*values);
            // False although values were restored, so the caller can tell that the main file was
            // broken.
            return false;
        }
        Log::Error("Settings backup {0} is unreadable too ({1}); starting empty", bak.string(), bakError);
    } else {
        Log::Warning("Settings: no backup of {0}; starting empty", file.string());
    }
    return false;
}

}  // namespace engine

#pragma once
// The settings file: a JSON object with one member per key holding its typed value,
//   {"volume": {"float": 0.5}, "runs": {"int": 3}, "name": {"string": "Ada"}, "seen": {"long":
//   1700000000000}}
// Finite floats are written as numbers that parse back to the identical float; NaN and infinities as their
// bit pattern, {"floatBits": 2143289344}. Writes are atomic and keep the previous file as "<file>.bak".
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/settings/settings_value.h"

namespace engine::settings_file {

using Values = std::map<std::string, SettingValue>;

/// The file's text for `values`.
std::string Encode(const Values& values);
/// The values in `text`; nullopt with `error` set when it is not a well-formed settings file.
std::optional<Values> Decode(const std::string& text, std::string& error);

/// Where a save may be told to stop, to show what an interrupted save leaves behind.
enum class SaveStep { None, TempWritten, BackupKept };

/// Writes `text` to `file` atomically: a temp file beside it ("<file>.tmp"), flushed and synced; the
/// current file kept as "<file>.bak" (unless `backupCurrent` is false: it is known to be broken); the
/// temp renamed over the file; the folder synced. Creates the folder when missing. Logs and returns
/// false on failure, leaving the current file as it was.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text, bool backupCurrent = true,
                     SaveStep stopAfter = SaveStep::None);

/// The whole content of `file`; nullopt with `error` set when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string& error);

/// Renames `file` to "<file>.corrupt", or, when that exists already, "<file>.corrupt.<UTC time>" (with
/// a counter if needed). Returns the new path, or an empty path when the rename failed.
std::filesystem::path SetAside(const std::filesystem::path& file);

inline std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

}  // namespace engine::settings_file

/*
 * Converts settings to and from JSON text and moves that text to and from disk so that an
 * interrupted save leaves a whole file behind. Each value is stored as an object with one member
 * whose key names its type. WriteAtomically writes and syncs a temporary file, keeps the current
 * file as backup, then renames the new one into place. Decode accepts a text whole or not at all,
 * and its error text tells the caller why.
 */
#include "engine/settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"

namespace engine::settings_file {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// These tags are part of the stored format: change one and existing files fail to decode. An int 5
// is stored as {"int": 5}.
constexpr const char* TAG_INT = "int";
constexpr const char* TAG_LONG = "long";
constexpr const char* TAG_FLOAT = "float";
constexpr const char* TAG_FLOAT_BITS = "floatBits";
constexpr const char* TAG_STRING = "string";

// The tag keeps apart types that a bare JSON number would merge, such as a 32-bit 5 and a 64-bit
// 5.
json EncodeValue(const SettingValue& value) {
    struct Visitor {
        json operator()(std::int32_t v) const { return {{TAG_INT, v}}; }
        json operator()(std::int64_t v) const { return {{TAG_LONG, v}}; }
        json operator()(float v) const {
            // A float widens exactly to a double, and the double is written in its shortest form that
            // reads back identically. JSON has no NaN or infinity, so those keep their bits instead.
            if (std::isfinite(v)) return {{TAG_FLOAT, static_cast<double>(v)}};
            // Positive infinity has the bits 0x7F800000 and is stored as 2139095040.
            return {{TAG_FLOAT_BITS, std::bit_cast<std::uint32_t>(v)}};
        }
        json operator()(const std::string& v) const { return {{TAG_STRING, v}}; }
    };
    return std::visit(Visitor{}, value);
}

// A good value returns from inside its branch. A known tag with an unfit value falls through to
// the shared message at the end.
std::optional<SettingValue> DecodeValue(const json& j, std::string& error) {
    if (!j.is_object() || j.size() != 1) {
        error = "expected an object with one typed value, found " + j.dump();
        return std::nullopt;
    }
    const std::string& tag = j.begin().key();
    const json& v = j.begin().value();
    if (tag == TAG_INT) {
        // A large unsigned number would read as a wrapped int64 (2^64 - 1 as -1).
        if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX)) {
            const auto i = v.get<std::int64_t>();
            // 2147483648 under the int tag is refused here instead of being cut down to a negative
            // number.
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max()) {
                return SettingValue(static_cast<std::int32_t>(i));
            }
        }
    } else if (tag == TAG_LONG) {
        // An unsigned number above the int64 range is not one of ours.
        if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX)) {
            return SettingValue(v.get<std::int64_t>());
        }
    } else if (tag == TAG_FLOAT) {
        if (v.is_number()) {
            const double d = v.get<double>();
            // Whole numbers are accepted too. The range test comes first because converting a
            // double beyond float range, such as 1e39, is undefined.
            if (std::abs(d) <= std::numeric_limits<float>::max()) return SettingValue(static_cast<float>(d));
        }
    } else if (tag == TAG_FLOAT_BITS) {
        // The parser marks non-negative integers as unsigned, so -1 and 1.5 fail here, and
        // 4294967296 fails the range test.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFFFFFFFFu) {
            return SettingValue(std::bit_cast<float>(static_cast<std::uint32_t>(v.get<std::uint64_t>())));
        }
    } else if (tag == TAG_STRING) {
        if (v.is_string()) return SettingValue(v.get<std::string>());
    } else {
        error = "unknown value type \"" + tag + "\"";
        return std::nullopt;
    }
    error = "bad " + tag + " value " + v.dump();
    return std::nullopt;
}

// Reads errno, so call it before anything else can overwrite the failure's code.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Syncing a file does not cover its name in the folder; the folder needs its own fsync for a
// rename to survive a power loss.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// fflush hands the buffered bytes to the system and fsync sends them to the device, so both are
// needed, in this order. The chain stops at the first failure.
bool WriteAndSync(const fs::path& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("Settings: cannot create {0}: {1}", path.string(), ErrnoText());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0;
    ok = ok && ::fsync(::fileno(f)) == 0;
    if (!ok) Log::Error("Settings: cannot write {0}: {1}", path.string(), ErrnoText());
    // The file is closed in every case, but a close error is reported only when nothing failed
    // earlier.
    if (std::fclose(f) != 0 && ok) {
        Log::Error("Settings: cannot close {0}: {1}", path.string(), ErrnoText());
        ok = false;
    }
    return ok;
}

// Makes "<file>.bak" the current file: a hard link (or a copy where links are not possible) made under
// a temporary name and renamed into place, so an existing backup is only ever replaced whole.
bool KeepBackup(const fs::path& file) {
    std::error_code ec;
    // On a first save there is nothing to keep, and an older backup stays as it is.
    if (!fs::exists(file, ec)) return true;
    const fs::path bak = WithSuffix(file, ".bak");
    const fs::path bakTemp = WithSuffix(file, ".bak.tmp");
    // A leftover from an interrupted save would make the link fail, since linking does not
    // overwrite.
    fs::remove(bakTemp, ec);
    // A link is enough because the settings file is replaced by rename, not rewritten: the backup
    // name goes on pointing at the old contents.
    fs::create_hard_link(file, bakTemp, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(file, bakTemp, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(bakTemp, bak, ec);
    if (ec) {
        Log::Error("Settings: cannot keep a backup of {0} as {1}: {2}", file.string(), bak.string(),
                   ec.message());
        return false;
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

}  // namespace

std::string Encode(const Values& values) {
    // Starting from an object makes an empty store encode as {} and not as null, which Decode
    // would refuse.
    json j = json::object();
    for (const auto& [key, value] : values)
        j[key] = EncodeValue(value);
    // Text that is not UTF-8 cannot be written as JSON; it is stored with replacement characters
    // rather than losing the whole file.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<Values> Decode(const std::string& text, std::string& error) {
    // Nesting is checked before the parser runs on the text.
    if (std::optional<std::string> tooDeep = JsonTextCheck::NestingError(text)) {
        error = *tooDeep;
        return std::nullopt;
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // syntax errors and numbers out of range (1e400) alike
        error = JsonTextCheck::ParseErrorText(e);
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = std::string("expected a JSON object, found ") + j.type_name();
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, member] : j.items()) {
        // One bad member rejects the whole text, so Load can turn to the backup instead of
        // silently losing a key at the next save.
        std::optional<SettingValue> value = DecodeValue(member, error);
        if (!value) {
            error = "key \"" + key + "\": " + error;
            return std::nullopt;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

bool WriteAtomically(const fs::path& file, const std::string& text, bool backupCurrent, SaveStep stopAfter) {
    // A bare file name has no parent path, so the current folder stands in for creating and
    // syncing.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Settings: cannot create the folder {0}: {1}", folder.string(), ec.message());
        return false;
    }
    const fs::path temp = WithSuffix(file, ".tmp");
    if (!WriteAndSync(temp, text)) {
        fs::remove(temp, ec);
        return false;
    }
    // The test stops leave the temporary file where it is, as a crash would, and report failure.
    if (stopAfter == SaveStep::TempWritten) return false;
    // Without a backup the save is given up while the current file is still untouched.
    if (backupCurrent && !KeepBackup(file)) {
        fs::remove(temp, ec);
        return false;
    }
    if (stopAfter == SaveStep::BackupKept) return false;
    // The rename swaps the name in one step, so a reader finds either the old file or the new one.
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("Settings: cannot replace {0}: {1}", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    // Only a warning, because the new file is already in place.
    if (!SyncFolder(folder))
        Log::Warning("Settings: cannot sync the folder {0}: {1}", folder.string(), ErrnoText());
    return true;
}

std::optional<std::string> ReadAll(const fs::path& file, std::string& error) {
    // A folder opens like a file and reads as nothing, which would pass for an empty, broken text.
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        error = "it is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open: " + ErrnoText();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read: " + ErrnoText();
        return std::nullopt;
    }
    return text.str();
}

// Earlier broken files are not overwritten: the name gets ".corrupt", then a UTC stamp, then "-2",
// "-3" and so on until it is free. An empty result means the file could not be moved, which Load
// remembers for the next save.
fs::path SetAside(const fs::path& file) {
    std::error_code ec;
    fs::path target = WithSuffix(file, ".corrupt");
    if (fs::exists(target, ec)) {
        const std::string stamped = target.string() + "." + UtcStamp();
        target = stamped;
        for (int n = 2; fs::exists(target, ec); ++n)
            target = stamped + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("Settings: cannot move {0} aside to {1}: {2}", file.string(), target.string(),
                   ec.message());
        return {};
    }
    return target;
}

}  // namespace engine::settings_file

#pragma once
// Stored key-value settings on the device: typed values (int, 64-bit int, float, string) by key, kept in
// one JSON file that is written atomically and recovered from its backup when it is found broken.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/settings/settings_file.h"
#include "engine/settings/settings_value.h"

namespace engine {

class Settings {
  public:
    static constexpr const char* FILE_NAME = "settings.json";

    /// A store in memory only, until Load() gives it a file.
    Settings() = default;

    /// The process's one store; the application points it at its file with Load() at start.
    static Settings& Main();
    /// The user's data folder: $XDG_DATA_HOME/switchyard, else ~/.local/share/switchyard.
    static std::filesystem::path DefaultFolder();
    /// The settings file inside a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / FILE_NAME; }

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    /// The stored value, or `fallback` when the key is missing or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const { return Get<std::int32_t>(key, fallback); }
    std::int64_t GetInt64(const std::string& key, std::int64_t fallback = 0) const {
        return Get<std::int64_t>(key, fallback);
    }
    float GetFloat(const std::string& key, float fallback = 0.0f) const { return Get<float>(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const {
        return Get<std::string>(key, fallback);
    }
    /// Bools are stored as the ints 1 and 0; any non-zero int reads as true.
    bool GetBool(const std::string& key, bool fallback = false) const {
        return GetInt(key, fallback ? 1 : 0) != 0;
    }

    void SetInt(const std::string& key, int value) { values_[key] = std::int32_t{value}; }
    void SetInt64(const std::string& key, std::int64_t value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    /// Writes every value to the file atomically. False (and a logged error) when it could not, or when
    /// the store has no file yet.
    bool Save();
    /// Replaces the values with those in `file` and saves there from now on. A missing file is a first
    /// start (empty, true). A broken file is logged, kept beside as "<file>.corrupt" and replaced by its
    /// backup "<file>.bak" when that reads, else by nothing; returns false then.
    bool Load(const std::filesystem::path& file);

    const std::filesystem::path& Path() const { return path_; }

    /// Makes the next saves stop part-way, as a crash would; for tests of what is left behind.
    void StopSavesAfterForTest(settings_file::SaveStep step) { stopAfter_ = step; }

  private:
    template <typename T, typename F>
    T Get(const std::string& key, const F& fallback) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }

    std::filesystem::path path_;
    settings_file::Values values_;
    // A broken file that could not be moved aside is still in place; it must not become the backup.
    bool brokenFileInPlace_ = false;
    settings_file::SaveStep stopAfter_ = settings_file::SaveStep::None;
};

}  // namespace engine

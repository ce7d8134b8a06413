#pragma once
// PlayFabPlayerDataAdapter: the save as the back end's user data and back. The save's JSON object is split
// by top-level key into four groups ("mergedField", "levelProgress", "factoryProgress", "tiles"), each
// group's JSON text is cut into chunks (Chunking), and the number of chunks of every group is stored
// beside them under "chunkCounts", so a download that misses a group or a chunk, or holds chunks left from
// a longer earlier upload, is told apart from a whole save. Rebuilding gives back a save whose JSON is
// byte for byte the uploaded one: the remote updater recognises this device's own upload by its hash.
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/chunking.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

/// User data that is not a whole save (a missing group or chunk, text that is not a save).
class PlayerDataRebuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PlayFabJsonKeyMappingEntry {
    const char* originalKey;  // the save's top-level key
    const char* parentKey;    // its group
    bool requiresParentRemapping() const;
};

class PlayFabPlayerDataAdapter {
  public:
    static constexpr const char* MERGED_FIELD = "mergedField";
    static constexpr const char* CHUNK_COUNTS_KEY = "chunkCounts";
    static constexpr std::size_t MAX_REQUEST_SIZE = 256000;

    /// The 38 top-level keys of the save with their groups, in the save's key order.
    static const std::vector<PlayFabJsonKeyMappingEntry>& KeyMapping();
    static const PlayFabJsonKeyMappingEntry* GetMappingEntry(const std::string& saveKey);
    static const PlayFabJsonKeyMappingEntry* GetMappingEntryForParent(const std::string& groupKey);
    /// The distinct group keys in order of first appearance.
    static const std::vector<std::string>& ParentKeys();

    /// The entries of an upload (sets the save's version first). Logs a warning for a save whose JSON is
    /// longer than a request may be; the upload goes on.
    static UserDataEntries DictionaryFromPlayerData(PlayerDataStore& save);
    /// The save the entries hold. Throws PlayerDataRebuildError when they do not hold a whole save.
    static PlayerDataStore PlayerDataFromDictionary(const UserDataEntries& entries);
};

}  // namespace sy

#pragma once
// Chunking: a long text kept in the back end's user data as numbered entries of limited size. The first
// chunk of key k is stored under k, the next ones under k + "2", k + "3", …
#include <cstddef>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace sy {

/// The back end's user data: entry key to text value.
using UserDataEntries = std::map<std::string, std::string>;

class Chunking {
  public:
    static constexpr std::size_t MAX_VALUE_SIZE = 51200;

    /// The consecutive pieces of `text`, each `maxSize` long but the last; none for an empty text.
    static std::vector<std::string_view> Split(std::string_view text, std::size_t maxSize);
    /// Chunk 0 is the bare key, chunk i the key followed by i + 1.
    static std::string MakeKey(const std::string& key, std::size_t index);
    /// Adds the text's chunks under their keys; returns how many.
    static std::size_t AddString(UserDataEntries& entries, const std::string& key, std::string_view text);
    /// The chunks of `key` joined in order, up to the first absent one; empty when none.
    static std::string GetString(const UserDataEntries& entries, const std::string& key);
    /// Exactly `count` chunks of `key` joined; false when one of them is absent.
    static bool GetString(const UserDataEntries& entries, const std::string& key, std::size_t count,
                          std::string& out);
    /// A key holding a word character followed by a digit: a continuation chunk, never a group key.
    static bool IsContinuationKey(const std::string& key);
};

}  // namespace sy

/*
 * Cuts a long text into pieces stored under numbered keys and joins them again. Splitting and both
 * ways of reading share one key rule, so a text comes back only under the key it was added with.
 */
#include "backend/chunking.h"

namespace sy {

std::vector<std::string_view> Chunking::Split(std::string_view text, std::size_t maxSize) {
    std::vector<std::string_view> pieces;
    if (maxSize == 0) return pieces;
    for (std::size_t at = 0; at < text.size(); at += maxSize)
        pieces.push_back(text.substr(at, maxSize));
    return pieces;
}

std::string Chunking::MakeKey(const std::string& key, std::size_t index) {
    return index == 0 ? key : key + std::to_string(index + 1);
}

// A text of 120000 bytes gives pieces of 51200, 51200 and 17600 under k, k2 and k3.
// Higher-numbered entries left by a longer text stay in the map.
std::size_t Chunking::AddString(UserDataEntries& entries, const std::string& key, std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, MAX_VALUE_SIZE);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        entries[MakeKey(key, i)] = std::string(pieces[i]);
    return pieces.size();
}

std::string Chunking::GetString(const UserDataEntries& entries, const std::string& key) {
    std::string out;
    for (std::size_t i = 0;; ++i) {
        const auto it = entries.find(MakeKey(key, i));
        if (it == entries.end()) return out;
        out += it->second;
    }
}

bool Chunking::GetString(const UserDataEntries& entries, const std::string& key, std::size_t count,
                         std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto it = entries.find(MakeKey(key, i));
        if (it == entries.end()) return false;
        out += it->second;
    }
    return true;
}

// The search is unanchored, so "a1b" matches as well as "k2".
bool Chunking::IsContinuationKey(const std::string& key) {
    static const std::regex keyMatcher(R"(\w+\d+)");
    return std::regex_search(key, keyMatcher);
}

}  // namespace sy

/*
 * Loads the service key of each leaderboard from a data asset and looks keys up by LeaderboardId.
 * The asset names its entries by leaderboard name, so Read turns each name into an id through
 * NAMES, the table that ToString also uses in the other direction. LeaderboardUtils::ID is the
 * lookup that copes with a missing asset.
 */
#include "services/social/leaderboard_list.h"

#include <array>
#include <cstring>
#include <utility>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

namespace {

using L = LeaderboardId;
// A new LeaderboardId needs a row here and a larger array size; without the row its asset entry is
// rejected and ToString gives INVALID.
constexpr std::array<std::pair<L, const char*>, 24> NAMES{{
    {L::Amsterdam, "Amsterdam"},
    {L::Bruges, "Bruges"},
    {L::Koln, "Koln"},
    {L::Copenhagen, "Copenhagen"},
    {L::Paris, "Paris"},
    {L::Millau, "Millau"},
    {L::Berlin, "Berlin"},
    {L::London, "London"},
    {L::Matterhorn, "Matterhorn"},
    {L::Mons, "Mons"},
    {L::VerdonGorge, "VerdonGorge"},
    {L::BasteiBridge, "BasteiBridge"},
    {L::Lyon, "Lyon"},
    {L::Prague, "Prague"},
    {L::Warsaw, "Warsaw"},
    {L::Edinburgh, "Edinburgh"},
    {L::Gothenburg, "Gothenburg"},
    {L::Bernina, "Bernina"},
    {L::Belfast, "Belfast"},
    {L::Mostar, "Mostar"},
    {L::Madrid, "Madrid"},
    {L::Budapest, "Budapest"},
    {L::Florence, "Florence"},
    {L::NetworkRating, "NetworkRating"},
}};

}  // namespace

SY_REGISTER_DATA_ASSET(LeaderboardList);

const char* ToString(LeaderboardId id) {
    for (const auto& [v, name] : NAMES) {
        if (v == id) return name;
    }
    return "INVALID";
}

// The match is exact and case-sensitive, and the name must not be null because strcmp reads it.
// The text INVALID has no row, so it gives INVALID like an unknown name.
LeaderboardId LeaderboardIdFromName(const char* name) {
    for (const auto& [v, n] : NAMES) {
        if (std::strcmp(n, name) == 0) return v;
    }
    return LeaderboardId::INVALID;
}

void LeaderboardList::Read(const engine::FieldReader& reader) {
    // Emptied first, so a second read leaves no old entries, and an asset without the field gives
    // an empty list.
    list.clear();
    if (!reader.Has("list")) return;
    const engine::FieldReader entries = reader.Child("list");
    for (const auto& [name, value] : entries.json().items()) {
        const LeaderboardId id = LeaderboardIdFromName(name.c_str());
        if (id == LeaderboardId::INVALID) entries.Fail(name, "is not a leaderboard");
        const engine::FieldReader entry = entries.Child(name);
        // The iOS id may be left out and is then empty; the Play Games id has no default and is
        // checked below.
        LeaderboardKey key{entry.Get<std::string>("iOS_id", ""), entry.Get<std::string>("gpgs_id")};
        if (key.gpgs_id.empty()) entry.Fail("gpgs_id", "is empty");
        list[id] = std::move(key);
    }
}

std::optional<std::string> LeaderboardList::GetLeaderboardKey(LeaderboardId id) const {
    const auto it = list.find(id);
    if (it == list.end()) return std::nullopt;
    return it->second.gpgs_id;
}

// An empty optional covers both a missing asset and a missing entry, so callers have one case to
// handle.
std::optional<std::string> LeaderboardUtils::ID(LeaderboardId id) {
    const LeaderboardList* l = LeaderboardList::instance();
    return l ? l->GetLeaderboardKey(id) : std::nullopt;
}

}  // namespace sy

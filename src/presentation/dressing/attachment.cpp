/*
 * Turns written attachment ids and decoration set names into enum values, and a set type back into
 * text. Two constant tables hold the names, and an entry's position is its enum value, so a lookup
 * is a linear search whose index is cast to the enum. Nothing here throws for an unknown name: the
 * caller gets an empty optional and decides how to report it.
 */
#include "presentation/dressing/attachment.h"

#include <array>
#include <charconv>

namespace sy::EventDressing {

namespace {

// Each id's name is its group ("UI" for screens, "Level" for a round's scenery), an underscore and its
// part name, as "Level_RoofRidges"; listed in value order.
struct AttachmentIdName {
    std::string_view group;
    std::string_view part;
};
// Position is the only link to Attachment::Id: index 9 must stay Level_RoofRidges because the enum
// says 9. Inserting or sorting entries would silently give names other ids.
constexpr std::array<AttachmentIdName, 20> kAttachmentIdNames{{
    {"UI", "TopBadge"},
    {"UI", "BottomFringe"},
    {"UI", "LargeCluster"},
    {"UI", "BottomScreen"},
    {"UI", "TopScreen"},
    {"Level", "Hangings"},
    {"Level", "MediumObjects"},
    {"Level", "LargeObjects"},
    {"Level", "BigGroups"},
    {"Level", "RoofRidges"},
    {"Level", "Gutter"},
    {"Level", "GroundPiles"},
    {"Level", "TreeSphereWraps"},
    {"Level", "TreePineWraps"},
    {"UI", "SmallCluster"},
    {"UI", "EditTrackClusterLeft"},
    {"UI", "EditTrackClusterRight"},
    {"Level", "GroundDecoration"},
    {"UI", "CircleDetail"},
    {"Level", "WindSock"},
}};

constexpr std::array<std::string_view, 6> kDecorationSetTypeNames{
    "None", "WindyObjective", "BirthdayEvent", "EasterEvent", "XmasEvent", "Valentines"};

}  // namespace

std::optional<Attachment::Id> Attachment::IdNamed(std::string_view name) {
    for (std::size_t i = 0; i < kAttachmentIdNames.size(); ++i) {
        const AttachmentIdName& n = kAttachmentIdNames[i];
        // The length test comes first so that the underscore index and the second substr stay
        // inside the name. "Level_Gutter" passes with 5 + 1 + 6 = 12 characters.
        if (name.size() == n.group.size() + 1 + n.part.size() && name.substr(0, n.group.size()) == n.group &&
            name[n.group.size()] == '_' && name.substr(n.group.size() + 1) == n.part)
            return static_cast<Id>(i);
    }
    // A name that matched nothing may still be a number. The whole text must parse and lie within
    // the table: "9" gives Level_RoofRidges, while "", "9x", "-1" and "20" give none.
    int value = -1;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (err == std::errc() && end == name.data() + name.size() && value >= 0 &&
        value < static_cast<int>(kAttachmentIdNames.size()))
        return static_cast<Id>(value);
    return std::nullopt;
}

std::optional<DecorationSetType> DecorationSetTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDecorationSetTypeNames.size(); ++i)
        if (kDecorationSetTypeNames[i] == name) return static_cast<DecorationSetType>(i);
    return std::nullopt;
}

std::string DecorationSetTypeName(DecorationSetType type) {
    // A negative value becomes a huge unsigned one here, so one comparison rejects both ends and
    // the number itself is written instead, 7 as "7".
    const auto i = static_cast<std::size_t>(type);
    return i < kDecorationSetTypeNames.size() ? std::string(kDecorationSetTypeNames[i])
                                              : std::to_string(static_cast<int>(type));
}

}  // namespace sy::EventDressing

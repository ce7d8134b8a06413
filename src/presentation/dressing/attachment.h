#pragma once
// Where event decorations go: the kinds of attachment point a decorated object names, and the decoration
// sets, each a theme that fills those points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace sy::EventDressing {

struct Attachment {
    enum class Id : int {
        UI_TopBadge = 0,
        UI_BottomFringe = 1,
        UI_LargeCluster = 2,
        UI_BottomScreen = 3,
        UI_TopScreen = 4,
        Level_Hangings = 5,
        Level_MediumObjects = 6,
        Level_LargeObjects = 7,
        Level_BigGroups = 8,
        Level_RoofRidges = 9,
        Level_Gutter = 10,
        Level_GroundPiles = 11,
        Level_TreeSphereWraps = 12,
        Level_TreePineWraps = 13,
        UI_SmallCluster = 14,
        UI_EditTrackClusterLeft = 15,
        UI_EditTrackClusterRight = 16,
        Level_GroundDecoration = 17,
        UI_CircleDetail = 18,
        Level_WindSock = 19,
    };

    Id id = Id::UI_TopBadge;
    /// Where decorations are attached; may be empty.
    std::vector<engine::Ref<engine::Transform>> transforms;

    /// The id named `name` ("Level_RoofRidges") or by its number; none when unknown.
    static std::optional<Id> IdNamed(std::string_view name);
};

enum class DecorationSetType : int {
    None = 0,
    WindyObjective = 1,
    BirthdayEvent = 2,
    EasterEvent = 3,
    XmasEvent = 4,
    Valentines = 5,
};

/// The set named `name` ("XmasEvent"); none when unknown.
std::optional<DecorationSetType> DecorationSetTypeNamed(std::string_view name);
std::string DecorationSetTypeName(DecorationSetType type);

}  // namespace sy::EventDressing

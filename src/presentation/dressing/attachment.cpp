#include "presentation/dressing/attachment.h"

#include <array>
#include <charconv>
#include <utility>

namespace sy::EventDressing {

namespace {

constexpr std::array<std::pair<std::string_view, Attachment::Id>, 20> kAttachmentIdNames{{
    {"UI_TopBadge", Attachment::Id::UI_TopBadge},
    {"UI_BottomFringe", Attachment::Id::UI_BottomFringe},
    {"UI_LargeCluster", Attachment::Id::UI_LargeCluster},
    {"UI_BottomScreen", Attachment::Id::UI_BottomScreen},
    {"UI_TopScreen", Attachment::Id::UI_TopScreen},
    {"Level_Hangings", Attachment::Id::Level_Hangings},
    {"Level_MediumObjects", Attachment::Id::Level_MediumObjects},
    {"Level_LargeObjects", Attachment::Id::Level_LargeObjects},
    {"Level_BigGroups", Attachment::Id::Level_BigGroups},
    {"Level_RoofRidges", Attachment::Id::Level_RoofRidges},
    {"Level_Gutter", Attachment::Id::Level_Gutter},
    {"Level_GroundPiles", Attachment::Id::Level_GroundPiles},
    {"Level_TreeSphereWraps", Attachment::Id::Level_TreeSphereWraps},
    {"Level_TreePineWraps", Attachment::Id::Level_TreePineWraps},
    {"UI_SmallCluster", Attachment::Id::UI_SmallCluster},
    {"UI_EditTrackClusterLeft", Attachment::Id::UI_EditTrackClusterLeft},
    {"UI_EditTrackClusterRight", Attachment::Id::UI_EditTrackClusterRight},
    {"Level_GroundDecoration", Attachment::Id::Level_GroundDecoration},
    {"UI_CircleDetail", Attachment::Id::UI_CircleDetail},
    {"Level_WindSock", Attachment::Id::Level_WindSock},
}};

constexpr std::array<std::string_view, 6> kDecorationSetTypeNames{
    "None", "WindyObjective", "BirthdayEvent", "EasterEvent", "XmasEvent", "Valentines"};

}  // namespace

std::optional<Attachment::Id> Attachment::IdNamed(std::string_view name) {
    for (const auto& [text, id] : kAttachmentIdNames)
        if (text == name) return id;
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
    const auto i = static_cast<std::size_t>(type);
    return i < kDecorationSetTypeNames.size() ? std::string(kDecorationSetTypeNames[i])
                                              : std::to_string(static_cast<int>(type));
}

}  // namespace sy::EventDressing

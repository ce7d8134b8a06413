#pragma once
// CityObjectiveDescriptions (data/objectives/CityObjectiveDescriptions.json): the name lookups the
// objectives' tables use (rewards, trains and boosts, levels, tutorials), the givers' faces, the names of
// the four difficulties, and the one-sentence description of an objective in the language in use.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "objectives/objective_lookup_data.h"

namespace sy::objectives {

class CityObjective;

class CityObjectiveDescriptions : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "objectives/CityObjectiveDescriptions";
    /// The number of values a description is filled with ({0} to {7}).
    static constexpr int DESCRIPTION_ARGUMENTS = 8;

    ObjectiveScriptableObjectLookupData rewardsLookup;
    ObjectiveScriptableObjectLookupData scriptableObjectsLookup;
    ObjectiveScriptableObjectLookupData levelDataLookup;
    ObjectiveScriptableObjectLookupData tutorialLookup;
    std::vector<std::string> objectiveFaces;
    std::vector<std::string> objectiveFacesHighlighted;
    std::string defaultObjectiveFace;
    std::vector<std::string> objectiveFacesLarge;
    std::vector<std::string> difficultyStrings;  // one key per difficulty, Normal first

    void Read(const engine::FieldReader& r) override;

    /// The loaded asset; null (logged once by the resources) when it cannot be loaded.
    static std::shared_ptr<CityObjectiveDescriptions> Load();

    /// The objective's description: its flavour text, else the text under its kind's name, filled with X,
    /// Y, home, target, X progress, Y progress, what is missing and the cargo noun.
    static std::string GetDescriptionText(const CityObjective& objective);
    /// The format text of a row: its flavour key's text, else its kind's default text.
    static std::string FormatTextFor(const std::string& flavourText, std::string_view typeName);
    std::string GetFaceSprite(const std::string& texture, bool highlightedVersion) const;
    std::string GetSpriteFromArray(const std::string& texture, const std::vector<std::string>& sprites) const;
    std::string GetLargeFaceSprite(const std::string& texture) const;
};

}  // namespace sy::objectives

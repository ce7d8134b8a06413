/*
 * Turns objective rows into display text and giver faces. Read() fills the lookups and sprite
 * lists from the asset, while the static text methods use the localisation tables and need no
 * asset instance. The face methods search the lists by the last part of the sprite path; a miss
 * gives the default face, or an empty string for the large picture.
 */
#include "objectives/city_objective_descriptions.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/type_registry.h"
#include "objectives/city_objective.h"
#include "objectives/text_compare.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/language/localised_format.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(CityObjectiveDescriptions);

namespace {

std::vector<std::string> Strings(const engine::FieldReader& r, std::string_view field) {
    return r.Get<std::vector<std::string>>(field, {});
}

std::string DisplayName(const CityLocation* city) {
    if (!city) return {};
    // A city without a translated noun shows its raw name.
    return Localisation::HasNounString(city->name()) ? Localisation::GetNounString(city->name())
                                                     : city->name();
}

}  // namespace

void CityObjectiveDescriptions::Read(const engine::FieldReader& r) {
    rewardsLookup.Read(r, "rewardsLookup");
    scriptableObjectsLookup.Read(r, "scriptableObjectsLookup");
    levelDataLookup.Read(r, "levelDataLookup");
    tutorialLookup.Read(r, "tutorialLookup");
    objectiveFaces = Strings(r, "objectiveFaces");
    objectiveFacesHighlighted = Strings(r, "objectiveFacesHighlighted");
    defaultObjectiveFace = r.Get<std::string>("defaultObjectiveFace", "");
    objectiveFacesLarge = Strings(r, "objectiveFacesLarge");
    difficultyStrings = Strings(r, "difficultyStrings");
    // An empty list passes; any other length than four is reported, since a key belongs to its
    // difficulty by position.
    if (!difficultyStrings.empty() && difficultyStrings.size() != 4)
        r.Fail("difficultyStrings", "one key per difficulty: Normal, Hard, Chaos, ChaosPlus");
}

std::shared_ptr<CityObjectiveDescriptions> CityObjectiveDescriptions::Load() {
    return engine::Resources::Load<CityObjectiveDescriptions>(RESOURCE);
}

std::string CityObjectiveDescriptions::FormatTextFor(const std::string& flavourText,
                                                     std::string_view typeName) {
    std::string text = flavourText.empty() ? std::string() : Localisation::GetString(flavourText);
    // Catches both a row with no flavour key and a key whose text is empty.
    if (text.empty()) text = Localisation::GetString(typeName);
    return text;
}

std::string CityObjectiveDescriptions::GetDescriptionText(const CityObjective& objective) {
    const CityObjectiveData& row = objective.data();
    const std::string format = FormatTextFor(row.flavourText, Name(row.objective));
    const int x = objective.progress() ? objective.progress()->get().varXProgress : 0;
    const int y = objective.progress() ? objective.progress()->get().varYProgress : 0;
    const std::string cargo =
        row.cargoType.IsValid() ? Localisation::GetNounString(row.cargoType.name()) : "";
    // A value's position is the placeholder number used in the translated texts, so the order must
    // stay. With X = 10 and 4 done, {4} is 4 and {6} is 6; with 12 done, the missing part stops at
    // 0 and does not become -2.
    return LocalisedFormat::Format(
        format, {row.X, row.Y, DisplayName(row.fromLocation.get()), DisplayName(row.targetLocation.get()), x,
                 y, std::max(0, row.X - x), cargo});
}

std::string CityObjectiveDescriptions::GetFaceSprite(const std::string& texture,
                                                     bool highlightedVersion) const {
    if (texture.empty()) return defaultObjectiveFace;
    // The texture "mayor" is looked up as "mayor_highlight" in the highlighted list and as "mayor"
    // in the plain one.
    return highlightedVersion ? GetSpriteFromArray(texture + "_highlight", objectiveFacesHighlighted)
                              : GetSpriteFromArray(texture, objectiveFaces);
}

std::string CityObjectiveDescriptions::GetSpriteFromArray(const std::string& texture,
                                                          const std::vector<std::string>& sprites) const {
    if (texture.empty()) return defaultObjectiveFace;
    for (const std::string& sprite : sprites) {
        // A face is named by its sprite path's last part.
        const std::string_view name = std::string_view(sprite).substr(sprite.find_last_of('/') + 1);
        // The path "faces/mayor" matches "Mayor". A path without a slash is compared whole,
        // because npos + 1 wraps to 0.
        if (EqualsIgnoreCase(name, texture)) return sprite;
    }
    engine::Log::Warning("Unable to find objective giver sprite [{0}]", texture);
    return defaultObjectiveFace;
}

// Unlike GetSpriteFromArray(), an unnamed or unknown face gives an empty string here, so a caller
// can tell that there is no large picture.
std::string CityObjectiveDescriptions::GetLargeFaceSprite(const std::string& texture) const {
    if (texture.empty()) return {};
    for (const std::string& sprite : objectiveFacesLarge) {
        const std::string_view name = std::string_view(sprite).substr(sprite.find_last_of('/') + 1);
        if (EqualsIgnoreCase(name, texture)) return sprite;
    }
    engine::Log::Warning("Unable to find objective giver sprite [{0}]", texture);
    return {};
}

}  // namespace sy::objectives

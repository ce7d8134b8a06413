/*
 * Writes a city's name and a level number into a HUD text. Start draws once and subscribes to
 * language changes, and each change runs UpdateText again, which looks up both the name and the
 * format afresh.
 */
#include "roundscreens/hud/level_label.h"

#include <fmt/format.h>

#include "core/string_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "round/level/level_controller.h"
#include "ui/localisation/localisation.h"
#include "worldmap/city_location.h"

namespace sy {

SY_REGISTER_COMPONENT(LevelLabel);

// The format can come from a translation and is parsed at run time, so a malformed one throws
// here; the label then shows the city alone. With "{0} - {1}", city "Harbour" and level 3 the
// result is "Harbour - 3".
std::string LevelLabel::TextFor(const std::string& format, const std::string& city, int level) {
    try {
        return fmt::format(fmt::runtime(format), StringUtils::StripRichTextTags(city), level);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("LevelLabel: bad format \"{0}\": {1}", format, e.what());
        return StringUtils::StripRichTextTags(city);
    }
}

void LevelLabel::Start() {
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
    UpdateText();
}

void LevelLabel::UpdateText() {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    const LevelLaunchConfig& config = LevelController::StaticLaunchConfiguration();
    const LaunchCity* city = config.CityLocation().get();
    // A level opened by its path stands for no city: there is no city and level to name.
    const bool named = city && city->keepsProgress();
    // Set both ways and before the return, so a later update can bring the object back.
    if (engine::GameObject* pill = hideWhenEmpty.Get()) pill->SetActive(named);
    if (!named) return;
    const auto* mapCity = dynamic_cast<const CityLocation*>(city);
    const std::string name = city->name();
    const std::string shown = Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
    const std::string format =
        Localisation::HasString(formatKey) ? Localisation::GetString(formatKey) : "{0} - {1}";
    text->SetText(TextFor(format, shown, LevelNumber(config, mapCity)));
}

// Level indices count from 0 and -1 means not found, which falls back to the city's current
// objective. Index 0 shows 1; index -1 with objective level 4 shows 5.
int LevelLabel::LevelNumber(const LevelLaunchConfig& config, const CityLocation* city) {
    if (!city) return 1;
    // Counted from 1, as the city's detail on the map counts the level it launched.
    const int index = config.GetLevelData() ? city->LevelIndexOf(*config.GetLevelData()) : -1;
    return (index >= 0 ? index : city->CityLevelForCurrentObjective()) + 1;
}

}  // namespace sy

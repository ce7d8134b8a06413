#include "roundscreens/hud/labels/level_label.h"

#include <fmt/format.h>

#include "core/utils/string_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace sy {

SY_REGISTER_COMPONENT(LevelLabel);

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
    const auto* mapCity = dynamic_cast<const CityLocation*>(city);
    std::shared_ptr<const CityLocation> owner;
    // A level opened by its path stands for no city of its own: the shipped city whose level it is names
    // it; a level of no city has no city and level to name.
    if (city && !city->keepsProgress() && config.GetLevelData()) {
        owner = MapCityData::CityOfLevel(*config.GetLevelData());
        mapCity = owner.get();
    }
    const bool named = city && (city->keepsProgress() || owner);
    if (engine::GameObject* pill = hideWhenEmpty.Get()) pill->SetActive(named);
    if (!named) return;
    const std::string name = owner ? owner->name() : city->name();
    const std::string shown = Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
    const std::string format =
        Localisation::HasString(formatKey) ? Localisation::GetString(formatKey) : "{0} - {1}";
    text->SetText(TextFor(format, shown, LevelNumber(config, mapCity)));
}

int LevelLabel::LevelNumber(const LevelLaunchConfig& config, const CityLocation* city) {
    if (!city) return 1;
    // Counted from 1, as the city's detail on the map counts the level it launched.
    const int index = config.GetLevelData() ? city->LevelIndexOf(*config.GetLevelData()) : -1;
    return (index >= 0 ? index : city->CityLevelForCurrentObjective()) + 1;
}

}  // namespace sy

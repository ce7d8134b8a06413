#include "roundscreens/hud/labels/level_label.h"

#include <fmt/format.h>

#include "core/string_utils.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "ui/localisation/localisation.h"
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
    if (engine::GameObject* pill = hideWhenEmpty.Get()) pill->SetActive(city != nullptr);
    if (!city) return;
    const auto* mapCity = dynamic_cast<const CityLocation*>(city);
    std::string name = city->name();
    std::shared_ptr<const CityLocation> owner;
    if (!mapCity && config.GetLevelData()) {
        // A level opened by its path plays without a map city: the city whose level it is names it, else
        // the level itself does.
        owner = CityOfLevel(*config.GetLevelData());
        mapCity = owner.get();
        name = owner ? owner->name() : config.GetLevelData()->name;
    }
    const std::string shown = Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
    const std::string format =
        Localisation::HasString(formatKey) ? Localisation::GetString(formatKey) : "{0} - {1}";
    text->SetText(TextFor(format, shown, LevelNumber(config, mapCity)));
}

std::shared_ptr<const CityLocation> LevelLabel::CityOfLevel(const LevelData& level) {
    if (level.resourcePath.empty() || !engine::Resources::Exists(MapCityData::RESOURCE)) return nullptr;
    const auto catalogue = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
    if (!catalogue) return nullptr;
    for (const std::shared_ptr<CityLocation>& c : catalogue->AllCities())
        if (c && c->LevelIndexOf(level) >= 0) return c;
    return nullptr;
}

int LevelLabel::LevelNumber(const LevelLaunchConfig& config, const CityLocation* city) {
    if (!city) return 1;
    // Counted from 1, as the city's detail on the map counts the level it launched.
    const int index = config.GetLevelData() ? city->LevelIndexOf(*config.GetLevelData()) : -1;
    return (index >= 0 ? index : city->CityLevelForCurrentObjective()) + 1;
}

}  // namespace sy

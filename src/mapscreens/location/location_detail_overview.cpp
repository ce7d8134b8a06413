/*
 * Pushes one location's title, score and score caption into labels reached through refs, skipping
 * a label whose ref yields null.
 */
#include "mapscreens/location/location_detail_overview.h"

#include <string>

#include "economy/currency/count_up_value.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/location_level_text.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(LocationDetailOverview);

void LocationDetailOverview::DisplayLocationDetails(const MapTileLocation& location) {
    if (engine::ui::Text* title = locationTitle.Get()) title->SetText(LocationLevelText::Title(location));
    // A location flagged as a city but lacking its data counts as no city, so score and caption
    // are hidden instead of keeping an earlier city's text.
    const bool city = location.isCity && location.locationData;
    if (engine::ui::Text* score = highscore.Get()) {
        score->gameObject().SetActive(city);
        // With no highScoreOf set the score is 0; calling an empty std::function would throw.
        if (city) {
            // The plain number: a count-up on the label counts to it each time a city is shown.
            score->SetText(std::to_string(highScoreOf ? highScoreOf(location) : 0));
            // Comes after SetText, so the new number is in place first.
            if (auto* count = score->gameObject().GetComponent<economy::CountUpValue>()) count->CountAgain();
        }
    }
    if (engine::ui::Text* caption = highscoreLabel.Get()) {
        caption->gameObject().SetActive(city);
        if (city) caption->SetText(Localisation::GetString("UI_Location_HighScore"));
    }
}

}  // namespace sy

/*
 * Turns the viewed location into a pair of texts, one for the delivery and one for its worth.
 * Awake ties Show to the window's view event, and Show remembers the location so that Refresh can
 * repeat the work when the language changes. Each pass ends either in ShowNoCargo or in the two
 * formatted texts, so the labels are rewritten together.
 */
#include "mapscreens/location/location_freight_label.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/location_level_text.h"
#include "mapscreens/location/location_summary_window.h"
#include "round/cargo/cargo.h"
#include "round/level/level_data.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(LocationFreightLabel);

namespace {

// Falls back to the key itself when it has no noun string, so the text still names something.
std::string Noun(const std::string& key) {
    return Localisation::HasNounString(key) ? Localisation::GetNounString(key) : key;
}

void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void LocationFreightLabel::Awake() {
    // The window is filled while it is still hidden: the label hears every view, shown or not.
    viewed_ = LocationSummaryWindow::OnViewLocationDetails.Subscribe(
        [this](const MapTileLocation& location) { Show(location); });
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { Refresh(); });
}

void LocationFreightLabel::OnDestroy() {
    // The window's handler captures this, so it is let go here and cannot run on a destroyed
    // label.
    viewed_ = {};
}

// Does nothing before the first Show, or when the remembered location no longer resolves.
void LocationFreightLabel::Refresh() {
    if (const MapTileLocation* location = shown_.Get()) Show(*location);
}

void LocationFreightLabel::ShowNoCargo() {
    Write(deliverCargoLabel, Localisation::GetString(noCargoString));
    Write(cargoWorthLabel, Localisation::GetString(noCargoWorthString));
    // With hideImageIfEmpty false the image is left in whatever state it was.
    if (engine::ui::Image* image = cargoImage.Get(); image && hideImageIfEmpty)
        image->gameObject().SetActive(false);
}

void LocationFreightLabel::Show(const MapTileLocation& location) {
    // Stored ahead of the no-cargo return, so that those texts follow a language change too.
    shown_ = &location;
    const CityLocation* city = location.isCity ? location.locationData.get() : nullptr;
    const std::vector<WaitingPlayableCargo>* waiting = city ? city->WaitingCargo() : nullptr;
    // The tests run left to right: front() is undefined on an empty list, and the cargo pointer
    // must be set before IsValid is asked.
    if (!waiting || waiting->empty() || !waiting->front().cargo || !waiting->front().cargo->IsValid())
        return ShowNoCargo();
    const Cargo& cargo = *waiting->front().cargo;
    const bool targets = city->GetNextCargoSpecialRoundType() == LevelData::SpecialRound::Targets;
    const CurrencyAmount worth = cargo::unitValue(cargo);
    Write(deliverCargoLabel, Localisation::Format(targets ? targetRoundString : deliverCargoString,
                                                  {Noun(cargo.name()), LocationLevelText::Title(location)}));
    Write(cargoWorthLabel,
          Localisation::Format(targets ? targetRoundWorthString : cargoWorthString,
                               {worth.value, Localisation::GetString("UI_Currency_" + worth.currency)}));
    if (engine::ui::Image* image = cargoImage.Get()) {
        // No cargo has an icon picture of its own yet: the image stays hidden rather than show a blank.
        image->gameObject().SetActive(false);
    }
}

}  // namespace sy

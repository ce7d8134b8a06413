/*
 * Writes one text parameter into the context's shared events as the step starts and clears the
 * list as it ends. The parameter is the missing amount for a shop item, bare or in a phrase, or
 * the focused location's name. Both components use the same list, and each assignment replaces it
 * whole, so two of them in one step would leave only the later one's text.
 */
#include "tutorials/steps/tutorial_step_component_step_texts.h"

#include <string>

#include "economy/shop/asset_field.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tutorials/mapsteps/tutorial_map_step_reading.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentNextPurchaseCostText);
SY_REGISTER_DATA_ASSET(TutorialStepComponent_LocationText);

void TutorialStepComponentNextPurchaseCostText::Read(const engine::FieldReader& r) {
    itemToBuy = economy::ReadAssetField<economy::TabbedShopItemData>(r, "itemToBuy");
    r.Read("missingTextKey", missingTextKey);
    r.Read("affordableTextKey", affordableTextKey);
}

int TutorialStepComponentNextPurchaseCostText::AmountStillMissing(const economy::TabbedShopItemData& item) {
    return item.GetVirtualCurrencyAmountRemaining().value;
}

void TutorialStepComponentNextPurchaseCostText::StepStarted(const TutorialStepContext& context) {
    // Without an item the parameters stay untouched at the start, though StepEnded still clears
    // them.
    if (!context.events || !itemToBuy) return;
    const int missing = AmountStillMissing(*itemToBuy);
    // One key alone counts as none, since either outcome may be needed. With 120 missing the
    // parameter is then "120"; with both keys set it is the missingTextKey phrase with 120 filled
    // in.
    if (missingTextKey.empty() || affordableTextKey.empty()) {
        context.events->tutorialTextParamaters = {std::to_string(missing)};
        return;
    }
    // "0 more buys your next pack" says nothing: a player who can pay already is told so.
    context.events->tutorialTextParamaters = {missing > 0
                                                  ? Localisation::Format(missingTextKey, {FormatArg(missing)})
                                                  : Localisation::GetString(affordableTextKey)};
}

void TutorialStepComponentNextPurchaseCostText::StepEnded(const TutorialStepContext& context) {
    // Empties the whole list, whichever component filled it, so the next step's text does not pick
    // up this value.
    if (context.events) context.events->tutorialTextParamaters.clear();
}

void TutorialStepComponent_LocationText::StepStarted(const TutorialStepContext& context) {
    const MapTileLocation* focused = tutorial_map_steps::FocusedLocation();
    // The focus is looked up once, at the start; a later change of focus does not alter the text.
    if (!context.events || !focused) return;
    context.events->tutorialTextParamaters = {MapLocationLooks::NameOf(*focused, *focused)};
}

void TutorialStepComponent_LocationText::StepEnded(const TutorialStepContext& context) {
    if (context.events) context.events->tutorialTextParamaters.clear();
}

}  // namespace sy

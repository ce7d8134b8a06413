/*
 * Answers the tutorial conditions' questions about the map from three sources: the joined map's
 * context, the active save and the shop item assets. Only the map reference is held; the save and
 * the assets are looked up on each call.
 */
#include "tutorials/links/tutorial_map_facts_link.h"

#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/resources.h"
#include "objectives/city_objective_data.h"
#include "playerdata/save/active_save.h"
#include "tiles/map_context.h"

namespace sy {

void TutorialMapFactsLink::JoinMap(MapContext& map) {
    map_ = &map;
}

bool TutorialMapFactsLink::IsMapTutorialRunning() const {
    return MapContext::IsMapTutorialQueuedOrRunningOn(map_.Get());
}

bool TutorialMapFactsLink::IsObjectiveFullyComplete(std::int32_t objectiveId) const {
    const PlayerDataStore* save = ActiveSave();
    // Without an active save no objective counts as complete. The progress is looked up by the key
    // made from the id.
    return save && save->objectiveProgress.IsObjectiveFullyComplete(
                       objectives::CityObjectiveData::IDToKey(objectiveId));
}

std::optional<TutorialCurrencyAmount> TutorialMapFactsLink::ItemPrice(const std::string& item) const {
    const std::shared_ptr<economy::TabbedShopItemData> data =
        engine::Resources::Load<economy::TabbedShopItemData>(item);
    // No item gives an empty optional, which a caller can tell from a price of 0.
    if (!data) return std::nullopt;
    const economy::CurrencyAmount price = data->GetVirtualCurrencyPrice();
    return TutorialCurrencyAmount{price.currency.name(), price.value};
}

}  // namespace sy

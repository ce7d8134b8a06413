/*
 * Reads one shop tab from its JSON fields and turns the listed paths into loaded item objects. The
 * checks go from coarse to fine: a list, then strings, then existing paths, then assets of the
 * right type. Items keep the order of the list, which is the order the panel makes its rows in.
 */
#include "economy/screens/tabs/tabbed_shop_tab_data.h"

#include "economy/shop/asset_field.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(TabbedShopTabData);

void TabbedShopTabData::Read(const engine::FieldReader& r) {
    tabPanelTitle.key = r.Get<std::string>("tabPanelTitle");
    // Reading again replaces the items instead of adding to them.
    items.clear();
    if (!r.Has("items") || !r.json().at("items").is_array()) r.Fail("items", "expected a list of shop items");
    const auto& list = r.json().at("items");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) r.Fail("items", "expected shop item paths");
        const std::string path = list[i].get<std::string>();
        // Asked before loading so that a wrong path and a path to another kind of asset give
        // different messages.
        if (!engine::Resources::Exists(path)) r.Fail("items", "no shop item \"" + path + "\"");
        auto item = engine::Resources::Load<TabbedShopItemData>(path);
        if (!item) r.Fail("items", "\"" + path + "\" is not a shop item");
        items.push_back(std::move(item));
    }
    if (items.empty()) r.Fail("items", "a tab needs at least one item");
    r.Read("tabBackgroundColor", tabBackgroundColor);
    r.Read("panelAccentColor", panelAccentColor);
    r.Read("itemBackgroundColor", itemBackgroundColor);
    r.Read("buttonColor", buttonColor);
    r.Read("itemNameColor", itemNameColor);
    r.Read("bonusLabelColor", bonusLabelColor);
}

}  // namespace sy::economy

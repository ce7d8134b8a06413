#pragma once
// TabbedShopTabData: one tab of the tabbed shop as authored data (data/economy/tabs/*.json): the items it
// lists in display order, its title and the colours its panel and rows are drawn with.
//
// Fields: "items" (shop item paths, at least one), "tabPanelTitle" (a key), and optionally
// "tabBackgroundColor", "panelAccentColor", "itemBackgroundColor", "buttonColor", "itemNameColor",
// "bonusLabelColor" ([r, g, b, a]).
#include <memory>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "ui/localisation/language/localised_string.h"

namespace sy::economy {

class TabbedShopItemData;

class TabbedShopTabData : public engine::DataAsset {
  public:
    engine::Color tabBackgroundColor{0.22f, 0.30f, 0.45f, 1.0f};
    std::vector<std::shared_ptr<TabbedShopItemData>> items;
    LocalisedString tabPanelTitle;
    engine::Color panelAccentColor{0.22f, 0.30f, 0.45f, 1.0f};
    engine::Color itemBackgroundColor{0.16f, 0.19f, 0.27f, 0.95f};
    engine::Color buttonColor{0.25f, 0.55f, 0.32f, 1.0f};
    engine::Color itemNameColor{0.97f, 0.94f, 0.86f, 1.0f};
    engine::Color bonusLabelColor{0.98f, 0.80f, 0.30f, 1.0f};

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy

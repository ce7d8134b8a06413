/*
 * Loads the item kinds that hand out reward items, and delivers container packs. Each kind reads
 * the shared shop fields first, then its own, and leaves the giving to the reward items. A pack is
 * all or nothing: one box that cannot give stops the sale.
 */
#include "economy/shop/tabbed_shop_item_data_item.h"

#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(TabbedShopItemData_Item);
SY_REGISTER_DATA_ASSET(TabbedShopItemData_Containers);

void TabbedShopItemData_Item::Read(const engine::FieldReader& r) {
    ReadItem(r);
    item = ReadAssetField<RewardItem>(r, "item");
}

bool TabbedShopItemData_Containers::CanGive() const {
    // An empty list would otherwise pass the loop and count as giveable.
    if (rewardBoxes.empty()) return false;
    for (const auto& box : rewardBoxes) {
        if (!box || !box->CanGive()) return false;
    }
    return true;
}

void TabbedShopItemData_Containers::DoPurchasedItem(engine::Transform* owner,
                                                    RewardContainerRow* containers) {
    // Boxes are used without a null test because AttemptPurchase asks CanGive before payment.
    for (const auto& box : rewardBoxes)
        box->GiveItemToPlayer(owner, containers);
}

void TabbedShopItemData_Containers::Read(const engine::FieldReader& r) {
    ReadItem(r);
    if (!r.Has("rewardBoxes")) r.Fail("rewardBoxes", "a container pack needs its boxes");
    for (const auto& entry : r.json().at("rewardBoxes")) {
        if (!entry.is_string()) r.Fail("rewardBoxes", "expected the paths of reward boxes");
        const std::string path = entry.get<std::string>();
        auto box = engine::Resources::Exists(path) ? engine::Resources::Load<RewardBoxData>(path) : nullptr;
        if (!box) r.Fail("rewardBoxes", "\"" + path + "\" is not a reward box");
        // A path listed twice is kept twice and gives two containers.
        rewardBoxes.push_back(std::move(box));
    }
}

}  // namespace sy::economy

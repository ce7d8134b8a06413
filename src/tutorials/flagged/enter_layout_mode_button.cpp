/*
 * Adds a second reason to highlight to that of a flagged button: the count of predetermined pulls
 * against purchases, combined with a flag condition. Either reason is enough, and the inherited
 * one is asked only when the first fails.
 */
#include "tutorials/flagged/enter_layout_mode_button.h"

#include "economy/shop/reward_item_gacha_basic.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"

namespace sy {

// Written out by hand, so a field added to the class must be added here too or copies will lose
// its authored value.
EnterLayoutModeButton::EnterLayoutModeButton(const EnterLayoutModeButton& other)
    : TutorialFlaggedButton(other),
      highlightIfStillHasRiggedTiles(other.highlightIfStillHasRiggedTiles),
      gachaShopItem(other.gachaShopItem),
      riggedHighlightFlags(other.riggedHighlightFlags) {}

void EnterLayoutModeButton::Read(const engine::FieldReader& r) {
    TutorialFlaggedButton::Read(r);
    // An empty or missing path leaves the field as it was. A path that leads to no asset sets it
    // to null and reports the key as failed.
    const auto load = [&r]<typename T>(const char* key, std::shared_ptr<const T>& into) {
        const std::string path = r.Get<std::string>(key, "");
        if (path.empty()) return;
        into = engine::Resources::Exists(path) ? engine::Resources::Load<T>(path) : nullptr;
        if (!into) r.Fail(key, "no asset of the right kind at '" + path + "'");
    };
    load.operator()<economy::RewardItem_GachaBasic>("highlightIfStillHasRiggedTiles",
                                                    highlightIfStillHasRiggedTiles);
    load.operator()<economy::TabbedShopItemData>("gachaShopItem", gachaShopItem);
    if (r.Has("riggedHighlightFlags")) riggedHighlightFlags.Read(r.Child("riggedHighlightFlags"));
}

bool EnterLayoutModeButton::StillHasRiggedPulls() const {
    if (!highlightIfStillHasRiggedTiles) return false;
    const std::int32_t purchases = gachaShopItem ? gachaShopItem->GetNumPurchased() : 0;
    // Equality counts: with 3 first pulls this holds for 0 to 3 purchases and ends at the fourth.
    // Without a shop item the purchases are 0, so it holds throughout.
    return static_cast<std::int32_t>(highlightIfStillHasRiggedTiles->firstXPulls.size()) >= purchases;
}

bool EnterLayoutModeButton::ShouldElementBeHighlighting() const {
    if (StillHasRiggedPulls() && riggedHighlightFlags.CheckCondition()) return true;
    return TutorialFlaggedButton::ShouldElementBeHighlighting();
}

}  // namespace sy

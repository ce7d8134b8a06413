#pragma once
// Shop item kinds that act on objectives: more objectives now (or the custom series' objectives early), and
// the skip of the objective a skip offer was opened for (completed at once, or pushed back behind the
// others). They sit with the objectives because the shop below cannot reach them.
//
// Fields, besides those of every shop item: `_Objectives`: "objType" ("OBJECTIVES" or "CRASH_OBJECTIVES"),
// "numOfObjectivesPurchased"; `_SkipObjective`: "skipType" ("PUSHBACK" or "COMPLETE_NOW"),
// "pushBackObjective".
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/event/event.h"

namespace sy::objectives {

class CityObjective;

class TabbedShopItemData_Objectives : public economy::TabbedShopItemData {
  public:
    enum class ObjType { OBJECTIVES = 0, CRASH_OBJECTIVES = 1 };

    ObjType objType = ObjType::OBJECTIVES;
    int numOfObjectivesPurchased = 1;

    std::int32_t unitsToReceivePerPurchase() const override { return numOfObjectivesPurchased; }
    bool HasStock() const override { return true; }
    /// Something to open needs the objective system running.
    bool CanGive() const override;
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

class TabbedShopItemData_SkipObjective : public economy::TabbedShopItemData {
  public:
    enum class SkipType { PUSHBACK = 0, COMPLETE_NOW = 1 };

    /// An objective was completed by a skip.
    static inline engine::Event<CityObjective&> OnObjectiveSkipped;

    SkipType skipType = SkipType::PUSHBACK;
    int pushBackObjective = 3;

    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    /// Out of stock only while its rewarded advert is not ready.
    bool HasStock() const override { return true; }
    bool StocksOnlyWithReadyAdvert() const override { return true; }
    /// A skip is sold only while a skip offer waits for it: paying for no objective would give nothing.
    bool CanGive() const override;
    /// Takes the pending skip and completes or pushes back its objective.
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::objectives

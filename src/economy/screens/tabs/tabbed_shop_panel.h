#pragma once
// TabbedShopPanel: the page of one tab of the tabbed shop: one row per item of the tab that the player has
// unlocked, in the tab's order, coloured from the tab. Items unlocked later get their rows at the next save.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

namespace sy::economy {

class TabbedShopItem;
class TabbedShopItemData;
class TabbedShopTabData;

class TabbedShopPanel : public engine::Behaviour {
  public:
    /// Makes one row under the given parent (the row template).
    std::function<TabbedShopItem&(engine::Transform&)> itemPrefab;
    engine::Ref<engine::Transform> itemsParentPanel;
    std::shared_ptr<TabbedShopTabData> tabData;
    std::vector<engine::Ref<TabbedShopItem>> panelItems;
    /// Raised with each row made, so the shop can follow its purchases.
    engine::Event<TabbedShopItem&> OnRowCreated;

    void SetData(std::shared_ptr<TabbedShopTabData> data);
    /// Adds the rows of items unlocked since, in the tab's order.
    void AddNewlyUnlockedRows();

  protected:
    void Awake() override;
    void OnDestroy() override { willSave_.Reset(); }

  private:
    TabbedShopItem* CreateRow(const std::shared_ptr<TabbedShopItemData>& item);
    bool HasRowFor(const TabbedShopItemData& item) const;
    engine::Subscription willSave_;
};

}  // namespace sy::economy

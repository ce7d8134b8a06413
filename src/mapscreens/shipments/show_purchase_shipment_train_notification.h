#pragma once
// ShowPurchaseShipmentTrainNotification: the badge on the map's shop button while a shipment train can be
// bought: shown exactly when one of its train items has stock and may be purchased now, looked at again
// whenever a train is bought (and when the button shows again).
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace sy {

namespace economy {
class TabbedShopItemData;
}

class ShowPurchaseShipmentTrainNotification : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> notificationSymbol;
    std::vector<std::shared_ptr<const economy::TabbedShopItemData>> shopItems;

    bool ShouldShowNotification() const;
    void UpdateBadge();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { purchased_ = {}; }

  private:
    engine::Subscription purchased_;
    bool started_ = false;
};

}  // namespace sy

#pragma once
// WorldMapShipmentTrainHurryButton: the button in a one-off map train's bubble that pays to hurry the
// journey, priced every frame by the time left; hidden once the journey has been hurried, and without its
// price for a train that may not be hurried.
#include <memory>
#include <vector>

#include "economy/currency/currency_amount.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "shipments/global_shipment_data.h"

namespace engine::ui {
class Button;
class Graphic;
class Text;
}  // namespace engine::ui

namespace sy {

class ShipmentInTransit;
namespace economy {
class CurrencyTimeMatrix;
}

class WorldMapShipmentTrainHurryButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> priceElement;
    engine::Ref<engine::ui::Button> hurryButton;
    std::vector<engine::Ref<engine::ui::Graphic>> tintToMatchDestinationColor;
    engine::Ref<engine::ui::Text> hurryPrice;
    std::shared_ptr<const economy::CurrencyTimeMatrix> timeCostMatrix;
    economy::CurrencyAmount currentCost;
    bool canHurry = true;

    void SetShipmentData(std::shared_ptr<ShipmentInTransit> journey);
    void SetTrainInfo(const GlobalShipmentData::TrainInfo& info);
    void EnableHurry();
    void DisableHurry();
    void Show();
    void Hide();
    void HandleOnClick();
    /// Pays the price of now and hurries the journey; nothing changes when the payment fails.
    void HURRY();

  protected:
    void Start() override;
    void Update() override;

  private:
    void UpdateCost();
    std::shared_ptr<ShipmentInTransit> journey_;
    engine::Subscription click_;
};

}  // namespace sy

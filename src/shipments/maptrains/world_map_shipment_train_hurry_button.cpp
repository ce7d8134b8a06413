/*
 * Sells the early finish of a one-off journey. SetShipmentData supplies the journey and the cost
 * table, and Update then reprices the label each frame. A click goes through HandleOnClick, which
 * checks canHurry, to HURRY, which speeds the journey up and hides the button only from the
 * payment's callback. A journey whose timeRemainingMultiplier is below 1 gets no button.
 */
#include "shipments/maptrains/world_map_shipment_train_hurry_button.h"

#include "core/time/zintu_time.h"
#include "economy/currency/currency_time_matrix.h"
#include "engine/assets/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "shipments/maptrains/world_map_shipment_train_time_display.h"
#include "shipments/shipment_in_transit.h"

namespace sy {

void WorldMapShipmentTrainHurryButton::Start() {
    if (engine::ui::Button* b = hurryButton.Get()) click_ = b->onClick.Subscribe([this] { HandleOnClick(); });
}

void WorldMapShipmentTrainHurryButton::SetShipmentData(std::shared_ptr<ShipmentInTransit> journey) {
    journey_ = std::move(journey);
    timeCostMatrix =
        engine::Resources::Load<economy::CurrencyTimeMatrix>(GlobalShipmentData::Get().hurryCostMatrix);
    // The Show branch is needed when the component gets a new journey, since an earlier Hide left
    // the button's object inactive. A null journey takes that branch too.
    if (journey_ && journey_->timeRemainingMultiplier < 1.0f)
        Hide();
    else
        Show();
    if (journey_) WorldMapShipmentTrainTimeDisplay::TintToDestination(*journey_, tintToMatchDestinationColor);
}

void WorldMapShipmentTrainHurryButton::SetTrainInfo(const GlobalShipmentData::TrainInfo& info) {
    if (info.CanHurry())
        EnableHurry();
    else
        DisableHurry();
}

void WorldMapShipmentTrainHurryButton::EnableHurry() {
    if (engine::GameObject* p = priceElement.Get()) p->SetActive(true);
    canHurry = true;
}

// Only the price disappears. The button itself stays as it is, and HandleOnClick drops its clicks
// while canHurry is false.
void WorldMapShipmentTrainHurryButton::DisableHurry() {
    if (engine::GameObject* p = priceElement.Get()) p->SetActive(false);
    canHurry = false;
}

void WorldMapShipmentTrainHurryButton::Show() {
    if (engine::ui::Button* b = hurryButton.Get()) {
        b->gameObject().SetActive(true);
        b->SetEnabled(true);
    }
}

void WorldMapShipmentTrainHurryButton::Hide() {
    if (engine::ui::Button* b = hurryButton.Get()) {
        b->SetEnabled(false);
        b->gameObject().SetActive(false);
    }
}

void WorldMapShipmentTrainHurryButton::UpdateCost() {
    if (!journey_ || !timeCostMatrix) return;
    currentCost = timeCostMatrix->GetCost(journey_->TimeRemaining(ZintuTime::UtcNow()));
}

void WorldMapShipmentTrainHurryButton::Update() {
    if (!journey_) return;
    UpdateCost();
    if (engine::ui::Text* price = hurryPrice.Get()) price->SetText(std::to_string(currentCost.value));
    const engine::ui::Button* b = hurryButton.Get();
    // Covers a multiplier that falls below 1 by some way other than this button's click. The
    // enabled and active checks keep Hide from running again on every later frame.
    if (b && b->enabled() && b->gameObject().activeSelf() && journey_->timeRemainingMultiplier < 1.0f) Hide();
}

void WorldMapShipmentTrainHurryButton::HandleOnClick() {
    if (canHurry) HURRY();
}

void WorldMapShipmentTrainHurryButton::HURRY() {
    if (!journey_) return;
    // The price shown dates from the last Update, so it is worked out again for the time left at
    // the click.
    UpdateCost();
    // The callback holds the journey that was paid for, even if journey_ is replaced meanwhile.
    // The button is held by a Ref and looked up again, so the journey is still hurried when the
    // button is gone.
    const std::shared_ptr<ShipmentInTransit> journey = journey_;
    const engine::Ref<WorldMapShipmentTrainHurryButton> self(*this);
    currentCost.SpendAmount([self, journey](bool spent, const economy::CurrencyAmount&) {
        if (!spent) return;
        journey->HurryFinishShipment(GlobalShipmentData::Get().hurryTripSpeed, ZintuTime::UtcNow());
        if (WorldMapShipmentTrainHurryButton* button = self.Get()) button->Hide();
    });
}

}  // namespace sy

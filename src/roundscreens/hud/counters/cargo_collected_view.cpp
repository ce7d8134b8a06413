/*
 * Keeps two numbers on the HUD that are fed separately. The main count is never added up here:
 * deliveries and resets only schedule a write, and WriteCount reads the total from the round's
 * statistics. The lost-cargo number is held in lostCargo_, set through UpdateLostCargoCount,
 * lowered by HandleCargoArrived and cleared when a salvage finishes. Crossing between zero and
 * more than zero opens or closes the box, whose height is driven by a single tween.
 */
#include "roundscreens/hud/counters/cargo_collected_view.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(CargoCollectedView);

void CargoCollectedView::Awake() {
    current_ = this;
}

void CargoCollectedView::OnDestroy() {
    delivered_ = {};
    reset_ = {};
    salvaged_ = {};
    boxTween_.Destroy();
    // Cleared only if it still points here, so a newer view that has registered itself in Awake
    // stays reachable when the old one goes.
    if (current_.Get() == this) current_ = {};
}

void CargoCollectedView::Start() {
    const LevelLaunchConfig& config = LevelController::StaticLaunchConfiguration();
    // A launch configuration without cargo leaves watchingCargo as it was set up; if that is empty
    // too, WriteCount never changes the label from "0".
    if (config.hasCargo()) watchingCargo = config.deliveringCargo->cargo;
    if (engine::ui::Text* label = valueLabel.Get()) label->SetText("0");
    if (!animator.Get()) animator = gameObject().GetComponent<engine::Animator>();
    if (engine::ui::RectTransform* box = lostCargoDisplay.Get()) {
        // The box starts closed and inactive, matching lostCargo_ at 0, so the first loss finds it
        // at the height the opening tween should start from.
        box->SetSizeDelta({box->sizeDelta().x, lostCargoHeightClosed});
        box->gameObject().SetActive(false);
    }
    if (watchingCargo) ShowCargoModel(*watchingCargo);
}

void CargoCollectedView::OnEnable() {
    delivered_ = CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
        [this](const Cargo&, const Destination&) {
            PlayCollect();
            // The countdown of 2 drops to 1 in this frame's LateUpdate and to 0 in the next one,
            // which writes. Another delivery before then sets it back to 2, so deliveries close
            // together share one write.
            writeIn_ = 2;
        });
    if (RoundContext* round = RoundContext::Of(*this))
        reset_ = round->cargo().OnCargoReset.Subscribe([this] { writeIn_ = 2; });
    // The lost count goes to 0 whatever the salvage's result, which closes the box if it was open.
    salvaged_ = TrainsRound::Of(*this).moving.OnCargoSalvageFinished.Subscribe(
        [this](CargoSalvageResult) { UpdateLostCargoCount(0); });
}

void CargoCollectedView::OnDisable() {
    delivered_ = {};
    reset_ = {};
    salvaged_ = {};
}

void CargoCollectedView::LateUpdate() {
    // The delivery is counted into the statistics after its event, so the count is read a frame later.
    if (writeIn_ > 0 && --writeIn_ == 0) WriteCount();
}

void CargoCollectedView::WriteCount() {
    engine::ui::Text* label = valueLabel.Get();
    const RoundContext* round = RoundContext::Of(*this);
    LevelStats* stats = round ? round->levelStats() : nullptr;
    if (!label || !stats || !watchingCargo) return;
    const CargoRoundStats& kind = stats->cargoStats.Get(*watchingCargo);
    // Units lost in a crash stay in the count: 5 delivered and 2 lost show "7".
    label->SetText(std::to_string(kind.delivered() + kind.lostInCrash()));
}

void CargoCollectedView::ShowCargoModel(const Cargo& cargo) {
    // The first entry for the cargo wins. With no entry the method leaves before touching
    // anything, so the default model stays.
    const auto match = std::find_if(enableForCargo.begin(), enableForCargo.end(),
                                    [&](const CargoToggleObject& entry) { return entry.cargo == cargo; });
    if (match == enableForCargo.end()) return;
    if (engine::GameObject* special = match->gameObject.Get()) special->SetActive(true);
    if (engine::GameObject* generic = defaultCargo.Get()) generic->SetActive(false);
}

void CargoCollectedView::UpdateLostCargoCount(int total) {
    // Compares the new total with the old lostCargo_, so the field may only be updated below.
    // Going from 0 to 3 opens the box, 3 to 2 changes just the text, and 1 to 0 closes it;
    // repeating a total starts no tween.
    if (total > 0 && lostCargo_ <= 0) {
        boxOpen_ = true;
        if (engine::ui::RectTransform* box = lostCargoDisplay.Get()) box->gameObject().SetActive(true);
        TweenBox(lostCargoHeightOpen, false);
    } else if (total <= 0 && lostCargo_ > 0) {
        boxOpen_ = false;
        TweenBox(lostCargoHeightClosed, true);
    }
    lostCargo_ = std::max(0, total);
    // If the localisation has no such key, the bare number is shown.
    if (engine::ui::Text* label = lostCargoLabel.Get())
        label->SetText(Localisation::HasString(lostCargoFormat)
                           ? Localisation::Format(lostCargoFormat, {lostCargo_})
                           : std::to_string(lostCargo_));
}

void CargoCollectedView::TweenBox(float height, bool hideWhenDone) {
    // The running tween is dropped first, so that a box reopened halfway through closing is not
    // pulled both ways. The new tween starts from the height the box has at that moment.
    boxTween_.Destroy();
    engine::ui::RectTransform* box = lostCargoDisplay.Get();
    if (!box) return;
    // The callbacks hold a Ref and test it on each use, because the box may be destroyed while the
    // tween still runs.
    engine::Ref<engine::ui::RectTransform> ref(box);
    auto config = engine::TweenConfig()
                      .FloatProperty([ref] { return ref.Get() ? ref.Get()->sizeDelta().y : 0.0f; },
                                     [ref](float h) {
                                         if (auto* rt = ref.Get()) rt->SetSizeDelta({rt->sizeDelta().x, h});
                                     },
                                     height)
                      .SetEaseType(engine::EaseType::SineInOut);
    if (hideWhenDone)
        config.OnComplete([ref] {
            if (auto* rt = ref.Get()) rt->gameObject().SetActive(false);
        });
    boxTween_ = engine::Tween::To(*box, BOX_SECONDS, std::move(config));
}

void CargoCollectedView::HandleCargoArrived() {
    // An arrival with nothing lost leaves the number alone but can still play the collect trigger.
    if (lostCargo_ > 0) UpdateLostCargoCount(lostCargo_ - 1);
    if (gameObject().activeInHierarchy()) PlayCollect();
}

void CargoCollectedView::PlayCollect() {
    ++collectTriggers_;
    // A parameter of 0 means none was set up; the call is still counted in collectTriggers_.
    if (engine::Animator* a = animator.Get(); a && animParamCollect != 0) a->SetTrigger(animParamCollect);
}

}  // namespace sy

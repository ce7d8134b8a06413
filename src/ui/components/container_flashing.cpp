/*
 * Both components poll UIShopSignals each frame instead of subscribing to it. The first compares
 * the answer with the last one and passes on only the changes, while the second writes its
 * button's flag every frame.
 */
#include "ui/components/container_flashing.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "ui/events/ui_shop_signals.h"

namespace sy {

SY_REGISTER_COMPONENT(FlashWhileContainersAvailable);
SY_REGISTER_COMPONENT(FlashButtonBeforeFirstContainer);

void FlashWhileContainersAvailable::Read(const engine::FieldReader& r) {
    r.Read("xpBarMustHaveContianers", xpBarMustHaveContianers);
}

void FlashWhileContainersAvailable::Update() {
    bool flag = false;
    if (containersWaiting) {
        flag = containersWaiting();
    } else {
        const std::optional<UIContainerBarState> bar = UIShopSignals::ContainerBar();
        // Without a bar there is no answer, so the flashables and lastFlag_ stay as they were.
        if (!bar) return;
        bool available = bar->hasDisplay ? bar->displayHasContainers : bar->canAffordItem;
        if (engine::GameObject* quit = quitButton.Get())
            available = available && UIShopSignals::QuitButtonCanShow(*quit);
        // With xpBarMustHaveContianers set, the count alone decides, and the quit button's result
        // is ignored.
        flag = xpBarMustHaveContianers ? bar->boxesBeingDisplayed > 0 : available;
    }
    // Acting only on a change keeps StartFlashing from being called again every frame.
    if (flag != lastFlag_) {
        for (const auto& f : flashables) {
            // Entries that are dead or not IFlashable are skipped.
            auto* flashable = dynamic_cast<IFlashable*>(f.Get());
            if (!flashable) continue;
            if (flag)
                flashable->StartFlashing();
            else
                flashable->StopFlashing();
        }
    }
    lastFlag_ = flag;
}

void FlashButtonBeforeFirstContainer::Read(const engine::FieldReader& r) {
    if (r.Has("tutorialFlagCondition")) tutorialFlagCondition = r.json().at("tutorialFlagCondition");
}

void FlashButtonBeforeFirstContainer::Start() {
    button_ = GetComponent<TwoToneButton>();
}

void FlashButtonBeforeFirstContainer::Update() {
    TwoToneButton* b = button_.Get();
    if (!b) return;
    const std::optional<UIContainerBarState> bar = UIShopSignals::ContainerBar();
    // A missing bar counts as having no container, so the tutorial condition alone decides then.
    const bool hasContainer = bar && bar->willOrDoesHaveContainer;
    b->isFlashing = !hasContainer && UIShopSignals::TutorialConditionHolds(tutorialFlagCondition);
}

}  // namespace sy

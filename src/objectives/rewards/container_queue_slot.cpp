/*
 * Moves the waiting containers of the reward window through cells driven by timers in Update. The
 * queue copies its template cell for each container and hands the container over with a growing
 * delay; the cell flies it from where it was to the cell's own place. Taking a container frees it
 * at once, while an active cell lives on to shrink its width before it destroys itself. Flight,
 * bounce and shrinking each have their own clock and can overlap.
 */
#include "objectives/rewards/container_queue_slot.h"

#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/layout/layout_element.h"
#include "objectives/rewards/reward_ui_parts.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(ContainerQueueSlot);
SY_REGISTER_COMPONENT(ContainerBoxToOpenQueue);

void ContainerQueueSlot::Start() {
    if (auto* layout = gameObject().GetComponent<engine::ui::LayoutElement>())
        startingWidth_ = layout->preferredWidth();
}

void ContainerQueueSlot::AddContainer(engine::GameObject& container, float delay) {
    container_ = &container;
    engine::Transform& point = AttachPoint();
    // Read before SetParent, so the flight starts where the container was on screen, whatever the
    // new parent does to its position.
    const engine::Vector3 world = container.transform().position();
    container.transform().SetParent(&point);
    if (gameObject().activeInHierarchy()) {
        const engine::Vector3 local = point.InverseTransformPoint(world);
        flyFrom_ = {local.x, local.y};
        reward_ui::Place(container, flyFrom_);
        flying_ = true;
        flyDelay_ = delay;
        flyElapsed_ = 0.0f;
    } else {
        reward_ui::Place(container, {0.0f, 0.0f});
        container.transform().localScale = engine::Vector3(1.0f);
    }
}

engine::GameObject* ContainerQueueSlot::RemoveContainer() {
    engine::GameObject* container = container_.Get();
    container_ = nullptr;
    flying_ = false;
    // Detached before the cell goes, so the container is not destroyed along with it.
    if (container) container->transform().SetParent(nullptr);
    if (gameObject().activeInHierarchy()) {
        hiding_ = true;
        hideElapsed_ = 0.0f;
    } else {
        engine::DestroyImmediate(&gameObject());
    }
    return container;
}

void ContainerQueueSlot::Bounce(float delay) {
    bounceDelay_ = delay;
    bounceElapsed_ = 0.0f;
}

void ContainerQueueSlot::Update() {
    const float dt = engine::Time::deltaTime();
    if (flying_) {
        flyElapsed_ += dt;
        const float k = reward_ui::SmoothStep((flyElapsed_ - flyDelay_) / takeContainerDuration);
        if (engine::GameObject* c = container_.Get()) {
            reward_ui::Place(*c, flyFrom_ * (1.0f - k));
            c->transform().localScale = engine::Vector3(1.0f);
        }
        if (k >= 1.0f) flying_ = false;
    }
    // A negative bounceElapsed_ means no bounce. The lift is half a sine wave: at t = 0.5 the sine
    // is 1 and the container is the full bounceDistance up, 12 by default. During a flight this
    // clock runs on, but only the flight sets the position.
    if (bounceElapsed_ >= 0.0f) {
        bounceElapsed_ += dt;
        const float t = (bounceElapsed_ - bounceDelay_) / bounceDuration;
        const float lift = t <= 0.0f || t >= 1.0f ? 0.0f : std::sin(t * engine::Mathf::PI) * bounceDistance;
        if (engine::GameObject* c = container_.Get(); c && !flying_) reward_ui::Place(*c, {0.0f, lift});
        if (t >= 1.0f) bounceElapsed_ = -1.0f;
    }
    if (hiding_) {
        if (hideElapsed_ >= shrinkDuration) {
            engine::Destroy(&gameObject());
            hiding_ = false;
            return;
        }
        hideElapsed_ += dt;
        if (auto* layout = gameObject().GetComponent<engine::ui::LayoutElement>())
            layout->preferredW =
                (1.0f - reward_ui::SmoothStep(hideElapsed_ / shrinkDuration)) * startingWidth_;
    }
}

void ContainerBoxToOpenQueue::TakeContainers(const std::vector<engine::Ref<engine::GameObject>>& containers) {
    ContainerQueueSlot* templateSlot = slot.Get();
    if (!templateSlot) return;
    for (const auto& ref : containers) {
        engine::GameObject* container = ref.Get();
        if (!container) continue;
        engine::GameObject& copy =
            engine::Instantiate(templateSlot->gameObject(), templateSlot->transform().parent());
        // Activated before AddContainer, which flies the container only when the cell is active.
        copy.SetActive(true);
        copy.transform().localScale = engine::Vector3(1.0f);
        auto* cell = copy.GetComponent<ContainerQueueSlot>();
        slots_.emplace_back(cell);
        // The new cell is already counted here: in an empty row the first container waits 0.2 s
        // and the second 0.4 s, and cells still in the row add to the delay.
        cell->AddContainer(*container, takeOverDelay * static_cast<float>(slots_.size()));
    }
}

engine::GameObject* ContainerBoxToOpenQueue::PopContainer() {
    // Cells that no longer exist are skipped. A cell leaves the list before it has shrunk away, so
    // Count drops at once.
    while (!slots_.empty()) {
        ContainerQueueSlot* cell = slots_.front().Get();
        slots_.erase(slots_.begin());
        if (cell) return cell->RemoveContainer();
    }
    return nullptr;
}

}  // namespace sy::objectives

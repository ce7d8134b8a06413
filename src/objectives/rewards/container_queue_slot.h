#pragma once
// ContainerQueueSlot: one cell of the reward window's row of waiting containers. It holds one container,
// (at the cell's centre) and flies it into place after a delay, can bounce, and when the container is taken
// shrinks its width away (so the neighbours close the gap) and destroys itself.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy::objectives {

class ContainerQueueSlot : public engine::Behaviour {
  public:
    float shrinkDuration = 0.5f;
    float takeContainerDuration = 0.4f;
    float bounceDistance = 12.0f;
    float bounceDuration = 0.3f;

    /// Holds the container; an active cell flies it in after `delay`, an inactive one puts it in place now.
    void AddContainer(engine::GameObject& container, float delay);
    /// Releases the container; the cell shrinks away (an inactive cell is destroyed at once).
    engine::GameObject* RemoveContainer();
    engine::GameObject* GetContainer() const { return container_.Get(); }
    void Bounce(float delay);
    bool IsHiding() const { return hiding_; }
    bool IsFlying() const { return flying_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Transform& AttachPoint() { return transform(); }
    engine::Ref<engine::GameObject> container_;
    float startingWidth_ = 0.0f;
    bool flying_ = false;
    float flyDelay_ = 0.0f;
    float flyElapsed_ = 0.0f;
    engine::Vector2 flyFrom_{0.0f};
    bool hiding_ = false;
    float hideElapsed_ = 0.0f;
    float bounceElapsed_ = -1.0f;
    float bounceDelay_ = 0.0f;
};

/// ContainerBoxToOpenQueue: the row of waiting containers, first in first out.
class ContainerBoxToOpenQueue : public engine::Behaviour {
  public:
    /// The cell copied for each container; its parent is the row.
    engine::Ref<ContainerQueueSlot> slot;
    float takeOverDelay = 0.2f;

    /// Each container gets a new cell at the row's end and flies in 0.2 s after the one before.
    void TakeContainers(const std::vector<engine::Ref<engine::GameObject>>& containers);
    bool HasContainers() const { return !slots_.empty(); }
    /// The first container; its cell shrinks away. None when the row is empty.
    engine::GameObject* PopContainer();
    int Count() const { return static_cast<int>(slots_.size()); }

  private:
    std::vector<engine::Ref<ContainerQueueSlot>> slots_;
};

}  // namespace sy::objectives

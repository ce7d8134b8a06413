/*
 * Passes a component's lookups on to its game object and reports changes of a behaviour's enabled
 * flag to the world.
 */
#include "engine/object/component.h"

#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/world.h"

namespace engine {

Component::~Component() = default;

// Needs the owner that GameObject::Attach sets, so it cannot be used in a component's constructor.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->tag == t;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    HierarchyStamp::Bump();
    // The flag already holds its new value when the world is told.
    if (World* w = World::Current(); w && gameObject_) w->OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && enableCalled_;
}

}  // namespace engine

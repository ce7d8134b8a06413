/*
 * Creates game objects through the current world, hands them their components and reports changes
 * of activity and components. Most state changes here also bump the shared hierarchy stamp, and
 * they do so before the world is told.
 */
#include "engine/object/game_object.h"

#include <stdexcept>

#include "engine/object/hierarchy_stamp.h"
#include "engine/object/world.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World* w = World::Current();
    if (!w) throw std::logic_error("GameObject::Create needs a running engine");
    return w->CreateObject(std::move(name), parent);
}

GameObject::GameObject(std::string n) : Object(std::move(n)) {}
GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const GameObject* root = this;
    // Only a root knows its scene, so the walk climbs to the object without a parent.
    while (root->transform_->parent())
        root = &root->transform_->parent()->gameObject();
    return root->scene_;
}

void GameObject::SetActive(bool value) {
    // Setting the same value again triggers no callbacks.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    HierarchyStamp::Bump();
    if (World* w = World::Current()) w->OnHierarchyActiveChanged(*this);
}

void GameObject::SetLayerRecursively(int value) {
    layer = value;
    for (Transform* child : transform_->children())
        child->gameObject().SetLayerRecursively(value);
}

void GameObject::ComponentsChanged() {
    // Stamps come from one sequence, so an object made where a destroyed one was never repeats its stamp.
    static std::uint64_t stamps = 0;
    // Stamps handed out start at 1, above the field's initial 0.
    componentsVersion_ = ++stamps;
    HierarchyStamp::Bump();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner is set and the component stored before the world hears of it, so code run from
    // there can already reach the object and find the component.
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    if (World* w = World::Current()) w->OnComponentAdded(*this, ref);
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

}  // namespace engine

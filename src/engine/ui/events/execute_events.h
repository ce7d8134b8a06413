#pragma once
// ExecuteEvents: sends one event to the handlers of an object. Only enabled behaviours (and plain
// components) on an active object hear it.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine::ui::ExecuteEvents {

/// Calls `f(handler)` for each handler of type H on `go`; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<H*> handlers;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestroy()) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
    }
    // Collected first: a handler may add or remove components.
    for (H* h : handlers)
        f(*h);
    return !handlers.empty();
}

template <typename H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestroy()) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        if (dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

/// The object, or its nearest parent, that has a handler of type H.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        if (CanHandle<H>(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

/// Sends to the nearest handler up the hierarchy; returns the object that handled it.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, f);
    return target;
}

}  // namespace engine::ui::ExecuteEvents

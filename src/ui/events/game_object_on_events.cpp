/*
 * Routes two named game events into OnCreateEvent and OnDestroyEvent, which one component uses to
 * show and hide an existing object and the other to spawn prefab copies and remove them later. The
 * hooks take the event names as they stand at enabling, so Read has to come first. The target and
 * the copies are held through Refs, and a null one is skipped at each use.
 */
#include "ui/events/game_object_on_events.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/routine/routine.h"
#include "ui/effects/particle_helpers.h"

namespace sy {

SY_REGISTER_COMPONENT(EnableDisableGameObjectOnEvent);
SY_REGISTER_COMPONENT(AttachAndDestroyGameObjectOnEvents);

void TwoEventBehaviour::ReadEvents(const engine::FieldReader& r) {
    UIGameEvents::ReadName(r, "createEvent", createEvent);
    UIGameEvents::ReadName(r, "destroyEvent", destroyEvent);
}

// The create hook starts first, so with both names set to "Immediately" the create handler runs
// and then the destroy handler, all during enabling.
void TwoEventBehaviour::OnEnable() {
    create_.StartListening(
        createEvent, [this] { OnCreateEvent(); }, this);
    destroy_.StartListening(
        destroyEvent, [this] { OnDestroyEvent(); }, this);
}

void TwoEventBehaviour::OnDisable() {
    create_.StopListening();
    destroy_.StopListening();
}

void TwoEventBehaviour::OnDestroy() {
    OnDisable();
}

// ---- EnableDisableGameObjectOnEvent

void EnableDisableGameObjectOnEvent::Read(const engine::FieldReader& r) {
    ReadEvents(r);
    r.Read("delayOnDisable", delayOnDisable);
}

void EnableDisableGameObjectOnEvent::OnCreateEvent() {
    // With a delay of 2, a destroy event at second 0 and a create event at second 1, the old wait
    // would otherwise hide the object at second 2.
    engine::StopAllRoutines(*this);
    if (engine::GameObject* go = objectToEnable.Get()) go->SetActive(true);
}

void EnableDisableGameObjectOnEvent::OnDestroyEvent() {
    if (delayOnDisable <= 0.0f) {
        if (engine::GameObject* go = objectToEnable.Get()) go->SetActive(false);
        return;
    }
    // The lambda captures nothing and takes the component as a parameter: parameters live on in
    // the coroutine, while captures would die with the temporary lambda.
    engine::StartRoutine(*this, [](EnableDisableGameObjectOnEvent& self) -> engine::Routine {
        co_await engine::WaitSeconds{self.delayOnDisable};
        if (engine::GameObject* go = self.objectToEnable.Get()) go->SetActive(false);
    }(*this));
}

// ---- AttachAndDestroyGameObjectOnEvents

void AttachAndDestroyGameObjectOnEvents::Read(const engine::FieldReader& r) {
    ReadEvents(r);
    const std::string path = r.Get<std::string>("prefab", std::string());
    if (path.empty()) return;
    prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) r.Fail("prefab", "no prefab at \"" + path + "\"");
}

void AttachAndDestroyGameObjectOnEvents::OnCreateEvent() {
    if (!prefab) return;
    engine::GameObject& copy = engine::Instantiate(*prefab, parentContainer.Get());
    copies_.emplace_back(&copy);
}

void AttachAndDestroyGameObjectOnEvents::OnDestroyEvent() {
    for (const auto& c : copies_)
        if (engine::GameObject* go = c.Get()) DestroyWhenParticlesEnd(*go);
    // Forgotten at once, so a second destroy event leaves alone the copies whose particles are
    // still dying out.
    copies_.clear();
}

void AttachAndDestroyGameObjectOnEvents::DestroyWhenParticlesEnd(engine::GameObject& go) {
    if (go.GetComponentsInChildren<engine::ParticleSystem>(true).empty()) {
        engine::Destroy(&go);
        return;
    }
    auto* ender = go.GetComponent<DestroyParticleSystem>();
    if (!ender) ender = &go.AddComponent<DestroyParticleSystem>();
    ender->StopNow();
}

}  // namespace sy

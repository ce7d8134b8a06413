/*
 * Spawns pooled texts, pins them by their anchors and despawns them when their finish event fires.
 * Both spawn methods take the same path: find template and pool, spawn, reparent, reset the
 * anchors, then subscribe TakeBack. The pool and the UI root are looked up on first use and again
 * once the kept one is gone.
 */
#include "ui/flavour/flavour_text_manager.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool_manager.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/bubbles/world_space_follow_container.h"

namespace sy {

SY_REGISTER_COMPONENT(FlavourTextManager);

engine::Pool* FlavourTextManager::GetSpawnPool() {
    // A failed lookup is not remembered: every call searches and logs again until the pool exists.
    if (!spawnPool_.IsAlive()) {
        spawnPool_ = engine::PoolManager::TryFind(SPAWN_POOL_NAME);
        if (!spawnPool_.IsAlive()) engine::Log::Error(this, "Could not find spawn pool {0}", SPAWN_POOL_NAME);
    }
    return spawnPool_.Get();
}

engine::Transform* FlavourTextManager::UICanvas() {
    if (!uiCanvas_.IsAlive()) {
        // Walks the transforms until the first one with the tag. With no match this returns null,
        // the scan repeats at the next call, and SpawnFlavourText leaves the text under the parent
        // it was spawned with.
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
            if (t->gameObject().CompareTag(CANVAS_TAG_NAME)) {
                uiCanvas_ = t;
                break;
            }
        }
    }
    return uiCanvas_.Get();
}

void FlavourTextManager::TakeBack(FlavourTextAnimation& text) {
    // The IsSpawned check keeps a text that has already gone back from being despawned a second
    // time.
    if (engine::Pool* pool = GetSpawnPool(); pool && pool->IsSpawned(text.gameObject()))
        pool->Despawn(text.gameObject());
}

FloatingFlavourText* FlavourTextManager::SpawnFlavourText(const engine::Vector3& worldPosition,
                                                          FlavourType type) {
    if (IsDisabled()) return nullptr;
    const auto index = static_cast<std::size_t>(type);
    // The kind's value is the index, so Crash (3) needs a list of at least four; a shorter list
    // gives no template and the spawn returns null.
    const FloatingFlavourText* templ =
        index < flavourTextPrefabs.size() ? flavourTextPrefabs[index].Get() : nullptr;
    engine::Pool* pool = GetSpawnPool();
    const engine::Camera* cam = engine::Camera::main();
    if (!templ || !pool) return nullptr;
    // Without a main camera the text lands at 0.5, 0.5, the middle of its parent.
    const engine::Vector3 v = cam ? cam->WorldToViewportPoint(worldPosition) : engine::Vector3(0.5f);
    engine::Transform* t = pool->Spawn(templ->gameObject(), {v.x, v.y, 0.0f}, engine::IdentityQuaternion());
    if (!t) return nullptr;
    if (engine::Transform* root = UICanvas()) t->SetParent(root, false);
    auto& rt = engine::ui::RectTransform::Of(t->gameObject());
    // Both anchors on one point with no offset pin the text to a fraction of its parent: viewport
    // x 0.25 is a quarter of the way across at any resolution.
    rt.SetAnchors({v.x, v.y}, {v.x, v.y});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    auto* text = t->gameObject().GetComponent<FloatingFlavourText>();
    if (text) {
        // The listener may outlive the manager, so it holds a Ref and does nothing once the
        // manager is gone.
        engine::Ref<FlavourTextManager> self(this);
        text->OnAnimationFinished.Subscribe(t->gameObject().id(), [self](FlavourTextAnimation& a) {
            if (auto* m = self.Get()) m->TakeBack(a);
        });
    }
    return text;
}

FollowFloatingFlavourText* FlavourTextManager::SpawnFloatingFlavourText(engine::Transform& target,
                                                                        const engine::Vector3& offset,
                                                                        const std::string& label,
                                                                        float scale) {
    if (IsDisabled()) return nullptr;
    const FollowFloatingFlavourText* templ = followFloatTextPrefab.Get();
    engine::Pool* pool = GetSpawnPool();
    if (!templ || !pool) return nullptr;
    engine::Transform* t =
        pool->Spawn(templ->gameObject(), engine::Vector3(0.0f), engine::IdentityQuaternion());
    if (!t) return nullptr;
    if (WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance())
        t->SetParent(&c->transform(), false);
    auto& rt = engine::ui::RectTransform::Of(t->gameObject());
    // Only a starting place: the text's LateUpdate moves the anchors to the target's viewport
    // point.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    // This scales the outer object while the tweens scale the inner element, so the two multiply:
    // 2 here and 0.5 inside show as 1.
    t->localScale = engine::Vector3(scale);
    auto* text = t->gameObject().GetComponent<FollowFloatingFlavourText>();
    if (text) {
        // A reused instance still has its last label, target and offset, so all three are set at
        // every spawn.
        text->SetText(label);
        text->targetTransform = &target;
        text->worldOffset = offset;
        engine::Ref<FlavourTextManager> self(this);
        text->OnAnimationFinished.Subscribe(t->gameObject().id(), [self](FlavourTextAnimation& a) {
            if (auto* m = self.Get()) m->TakeBack(a);
        });
    }
    return text;
}

}  // namespace sy

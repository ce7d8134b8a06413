/*
 * Turns each registered panel into a blocker, a child rect whose anchors hold the panel's viewport
 * area, and pushes points out of those areas. Registering measures the panel once, so a panel that
 * moves has to be registered again to be followed. Point queries read the blockers' anchors, not
 * the panels.
 */
#include "ui/bubbles/world_space_follow_container.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldSpaceFollowContainer);

namespace {
engine::Vector2 ToViewport(const engine::Camera* cam, const engine::Vector3& world) {
    const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, world);
    // At least 1, so a screen that reports no size cannot cause a division by zero.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return {screen.x / w, screen.y / h};
}
}  // namespace

bool WorldSpaceFollowContainer::IsRegistered(const engine::ui::RectTransform& panel) const {
    return std::any_of(blockingPanels_.begin(), blockingPanels_.end(),
                       [&](const Entry& e) { return e.panel.Get() == &panel; });
}

void WorldSpaceFollowContainer::RegisterOrUpdatePanel(engine::ui::RectTransform& panel) {
    auto it = std::find_if(blockingPanels_.begin(), blockingPanels_.end(),
                           [&](const Entry& e) { return e.panel.Get() == &panel; });
    engine::ui::RectTransform* blocker = it != blockingPanels_.end() ? it->blocker.Get() : nullptr;
    // A known panel whose blocker has been destroyed gets a new one, which replaces the dead
    // reference in its entry below.
    if (!blocker) {
        engine::GameObject& go =
            engine::GameObject::Create("Blocker " + panel.gameObject().name, &transform());
        blocker = &engine::ui::RectTransform::Of(go);
    }
    // Corners 0 and 2 are diagonal opposites, so these two alone span the rectangle.
    const auto corners = panel.GetWorldCorners();
    const engine::Vector2 lo = ToViewport(uiCamera.Get(), corners[0]);
    const engine::Vector2 hi = ToViewport(uiCamera.Get(), corners[2]);
    blocker->transform().SetParent(&transform(), false);
    blocker->SetAnchors(lo - engine::Vector2(blockerEdge), hi + engine::Vector2(blockerEdge));
    blocker->SetAnchoredPosition({0, 0});
    blocker->SetSizeDelta({0, 0});
    blocker->gameObject().SetActive(true);
    if (it == blockingPanels_.end()) {
        blockingPanels_.push_back({&panel, blocker});
    } else {
        it->blocker = blocker;
    }
}

void WorldSpaceFollowContainer::UnregisterPanel(engine::ui::RectTransform& panel) {
    auto it = std::find_if(blockingPanels_.begin(), blockingPanels_.end(),
                           [&](const Entry& e) { return e.panel.Get() == &panel; });
    if (it == blockingPanels_.end()) return;
    if (auto* b = it->blocker.Get()) engine::Destroy(&b->gameObject());
    blockingPanels_.erase(it);
}

engine::Vector2 WorldSpaceFollowContainer::GetPositionInPanel(engine::Vector2 p, float margin) const {
    for (const Entry& e : blockingPanels_) {
        const engine::ui::RectTransform* b = e.blocker.Get();
        if (!b) continue;
        const engine::Vector2 amin = b->anchorMin();
        const engine::Vector2 amax = b->anchorMax();
        const float xLo = amin.x - margin, xHi = amax.x + margin;
        const float yLo = amin.y - margin, yHi = amax.y + margin;
        if (p.x < xLo || p.x > xHi) continue;
        // Chooses the way out: a blocker reaching the top sends points below 1 down, one reaching
        // the bottom sends points from 0 up, and others send them to the nearer edge. With anchors
        // 0.4 to 0.6 and margin 0.05, split is 0.5, so y 0.45 becomes 0.35 and y 0.55 becomes
        // 0.65.
        const float split = amax.y >= 1.0f ? 1.0f : (amin.y <= 0.0f ? 0.0f : (amin.y + amax.y) / 2.0f);
        if (yLo < p.y && p.y < split) {
            p.y = yLo;
        } else if (split <= p.y && p.y < yHi) {
            p.y = yHi;
        }
    }
    return p;
}

}  // namespace sy

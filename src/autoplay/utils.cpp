/*
 * Finds the buttons the automated player can press, and turns elements and world positions into
 * points on its canvas. The position helpers rely on the corner order bottom left, top left, top
 * right, bottom right, so corner 0 to 1 runs upwards and corner 0 to 3 runs to the right. The
 * RectTransform overloads only fetch the corners and pass them on.
 */
#include "autoplay/utils.h"

#include <cstring>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

using engine::Vector2;
using engine::Vector3;

std::vector<engine::ui::Button*> Utils::GetInteractiveButtons() {
    std::vector<engine::ui::Button*> out;
    for (engine::ui::Button* b : engine::FindObjectsOfType<engine::ui::Button>())
        if (IsButtonInteractive(*b)) out.push_back(b);
    return out;
}

bool Utils::IsButtonInteractive(const engine::ui::Button& button) {
    const engine::GameObject& go = button.gameObject();
    if (!go.activeInHierarchy() || !button.enabled() || !button.IsInteractable()) return false;
    for (const char* tag : IGNORE_TAGS)
        if (go.CompareTag(tag)) return false;
    return true;
}

Vector2 Utils::GetElementCentrePosition(const std::array<Vector3, 4>& c) {
    // Half the diagonal from corner 0 to corner 2: (0, 0) and (100, 40) give (50, 20).
    const Vector3 centre = c[0] + (c[2] - c[0]) * 0.5f;
    return Vector2(centre.x, centre.y);
}

Vector2 Utils::GetElementCentrePosition(const engine::ui::RectTransform& element) {
    return GetElementCentrePosition(element.GetWorldCorners());
}

Vector2 Utils::GetRandomPositionInElement(const std::array<Vector3, 4>& c) {
    // Two separate draws, one along each side; every call moves engine::Random on by both.
    const float u = engine::Random::value();
    const float v = engine::Random::value();
    const Vector3 p = c[0] + (c[1] - c[0]) * u + (c[3] - c[0]) * v;
    return Vector2(p.x, p.y);
}

Vector2 Utils::GetRandomPositionInElement(const engine::ui::RectTransform& element) {
    return GetRandomPositionInElement(element.GetWorldCorners());
}

Vector2 Utils::ViewportToCanvas(const std::array<Vector3, 4>& c, Vector2 viewport) {
    // The y share goes with the upward side and the x share with the rightward one: on a 200 by
    // 100 canvas at the origin, (0.25, 0.5) gives (50, 50).
    const Vector3 p = c[0] + (c[1] - c[0]) * viewport.y + (c[3] - c[0]) * viewport.x;
    return Vector2(p.x, p.y);
}

engine::GameObject* Utils::FindWithTag(const std::string& tag, bool includeInactive) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    for (engine::GameObject* go : world->AllObjects())
        if ((includeInactive || go->activeInHierarchy()) && go->CompareTag(tag)) return go;
    return nullptr;
}

Vector3 Utils::MainCameraViewportPoint(const Vector3& worldPosition) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the middle of the view is returned, so callers still get a point on
    // the canvas.
    return camera ? camera->WorldToViewportPoint(worldPosition) : Vector3(0.5f, 0.5f, 0.0f);
}

Vector2 Utils::GetWorldPositionOnCanvas(const std::array<Vector3, 4>& corners, const Vector3& worldPosition) {
    const Vector3 viewport = MainCameraViewportPoint(worldPosition);
    return ViewportToCanvas(corners, Vector2(viewport.x, viewport.y));
}

}  // namespace sy

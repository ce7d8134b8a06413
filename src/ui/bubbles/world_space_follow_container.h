#pragma once
// WorldSpaceFollowContainer: the full-screen parent of every world-following bubble, and the register of
// screen panels that bubbles keep clear of. The world map tells it the camera's zoom and where its
// connected cities are; without them the zoom is 1 and there are no cities to avoid.
#include <functional>
#include <map>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/object/ref.h"
#include "engine/ui/core/rect_transform.h"

namespace engine {
class Camera;
}

namespace sy {

class WorldSpaceFollowContainer : public SingletonBehaviour<WorldSpaceFollowContainer> {
  public:
    static constexpr const char* kResourceName = "WorldSpaceFollowContainer";

    float blockerEdge = 0.025f;
    /// The world map camera's zoom.
    std::function<float()> cameraZoom;
    /// The world positions of the connected cities, in registry order: kept by the map, which refreshes
    /// it when its network is rebuilt (bubbles read it every frame).
    std::vector<engine::Vector3> connectedCities;
    /// The camera the panels are drawn with (none for an overlay canvas).
    engine::Ref<engine::Camera> uiCamera;

    float CameraZoom() const { return cameraZoom ? cameraZoom() : 1.0f; }
    void RegisterOrUpdatePanel(engine::ui::RectTransform& panel);
    void UnregisterPanel(engine::ui::RectTransform& panel);
    bool IsRegistered(const engine::ui::RectTransform& panel) const;
    /// The point moved vertically out of every blocker (widened by `margin`), in registration order.
    engine::Vector2 GetPositionInPanel(engine::Vector2 point, float margin) const;

  private:
    struct Entry {
        engine::Ref<engine::ui::RectTransform> panel;
        engine::Ref<engine::ui::RectTransform> blocker;
    };
    std::vector<Entry> blockingPanels_;  // in insertion order
};

}  // namespace sy

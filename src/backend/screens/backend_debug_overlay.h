#pragma once
// BackendDebugOverlay: draws the back end's developer overlay over every scene: a small button in the
// top-right corner that shows or hides the panel (the choice is remembered in stored settings), the panel
// with the device id line, and, while the edge-protection debug switch is on, a marker along each screen
// edge whose system swipes are being held back.
#include <array>

#include "backend/screens/backend_debug_canvas.h"
#include "core/singletons/singleton_resource.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class BackendDebugOverlay : public SingletonResource<BackendDebugOverlay> {
  public:
    static constexpr const char* kResourceName = "BackendDebugOverlay";
    static constexpr int SORTING_ORDER = 1000;  // above everything, the cloud status line included

    BackendDebugCanvas& canvas() { return canvas_; }
    /// Whether the panel is on screen now.
    bool panelShown() const;
    /// The device id line on screen now.
    std::string shownDeviceId() const;
    /// The markers top, left, bottom, right.
    bool markerShown(int edge) const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Build();
    void ShowPanel(bool shown);

    BackendDebugCanvas canvas_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::ui::Text> deviceId_;
    engine::Ref<engine::ui::Text> playerId_;
    std::array<engine::Ref<engine::ui::Image>, 4> markers_;
    engine::Subscription clicked_;
};

}  // namespace sy

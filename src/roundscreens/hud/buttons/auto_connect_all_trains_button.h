#pragma once
// AutoConnectAllTrainsButton: a debug tool that connects every train of the round to its best track, at
// set times of the Game state and from an on-screen "Connect All Trains" button. Every round has one; its
// button is made only on the testers' debug runs.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class AutoConnectAllTrainsButton : public engine::Behaviour {
  public:
    bool showGUIButton = true;
    /// x, y, width and height as shares of the screen (y from the top).
    engine::Rect buttonPosition{0.8f, 0.22f, 0.18f, 0.05f};
    /// Seconds into the Game state at which every train is connected, each once per entry.
    std::vector<float> executeAfterGameTime;
    float time = 0.0f;

    void Read(const engine::FieldReader& r);
    /// Makes the on-screen button under `canvas` (nothing unless showGUIButton).
    void CreateGuiButton(engine::Transform& canvas);
    void ConnectAllTrains();
    int connectionRuns() const { return runs_; }
    engine::ui::Button* guiButton() const { return button_.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnGameEnter() { time = 0.0f; }
    void OnGameUpdate();

    engine::Ref<engine::ui::Button> button_;
    engine::Subscription clicked_;
    int runs_ = 0;
};

}  // namespace sy

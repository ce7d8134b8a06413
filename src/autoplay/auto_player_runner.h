#pragma once
// AutoPlayerRunner: the long-lived start path of the automated player. StartAutoPlayer activates the
// controller's object and, one second later, switches the player on; it does nothing while the player
// runs or when there is no controller. The debug button and the desktop's --autoplay flag both start the
// player through it.
//
// Fields (Preloader scene, on a persistent object): "controller" (the name of the child object that holds
// the AutoPlayController).
#include <functional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AutoPlayController;

class AutoPlayerRunner : public engine::Behaviour {
  public:
    static constexpr float START_DELAY = 1.0f;

    AutoPlayerRunner() = default;
    AutoPlayerRunner(const AutoPlayerRunner& other)
        : Behaviour(other), controllerObject(other.controllerObject) {}
    AutoPlayerRunner& operator=(const AutoPlayerRunner&) = delete;

    void Read(const engine::FieldReader& r);

    std::string controllerObject = "AutoPlayController";

    static AutoPlayerRunner* instance() { return instance_.Get(); }
    /// Whether the player may start (set by the game; unset: always).
    static inline std::function<bool()> mayStart;
    static void StartAutoPlayer();
    AutoPlayController* controller() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine DelayedStart();

    engine::Ref<AutoPlayController> controller_;
    static inline engine::Ref<AutoPlayerRunner> instance_;
};

}  // namespace sy

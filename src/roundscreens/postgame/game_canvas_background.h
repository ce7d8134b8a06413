#pragma once
// GameCanvasBackground: the full-screen button behind the post-game screens, under the window that darkens
// the round in those states. Each tap raises OnGameCanvasBackgroundClicked; every listener decides whether
// the tap matters to it.
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
}

namespace sy {

class ShowForGameStates;

class GameCanvasBackground : public SingletonBehaviour<GameCanvasBackground> {
  public:
    static constexpr const char* kResourceName = "GameCanvasBackground";
    static inline engine::Event<> OnGameCanvasBackgroundClicked;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<ShowForGameStates> showerHider;

    /// Fades the background out.
    void Hide();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace sy

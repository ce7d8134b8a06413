#pragma once
// DebugButtonStartAutoPlayer: the testers' on-screen button that starts the automated player. It sits in
// the bottom left corner over every scene of a build that includes the debug tools (the active build
// configuration's "debugPanelIncluded"), and never in a player's build; the controller hides it while the
// player runs (a real touch stops the player and brings it back). It is tagged so that the automated
// player never presses it.
//
// Fields (Preloader scene): "sprite" (its image, a PNG path under the data folder).
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class DebugButtonStartAutoPlayer : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 31000;
    static constexpr float SIZE = 56.0f;

    DebugButtonStartAutoPlayer() = default;
    DebugButtonStartAutoPlayer(const DebugButtonStartAutoPlayer& other)
        : Behaviour(other), sprite(other.sprite) {}
    DebugButtonStartAutoPlayer& operator=(const DebugButtonStartAutoPlayer&) = delete;

    void Read(const engine::FieldReader& r);

    std::string sprite;

    /// The on-screen trigger, when one exists.
    static DebugButtonStartAutoPlayer* instance() { return instance_.Get(); }
    engine::ui::Button* button() const;
    /// Shows or hides the trigger; it stays hidden in a build without the debug tools.
    void SetShown(bool shown);
    /// Whether the active build configuration includes the debug tools.
    static bool IsIncludedInBuild();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::GameObject> canvas_;
    engine::Subscription click_;
    static inline engine::Ref<DebugButtonStartAutoPlayer> instance_;
};

}  // namespace sy

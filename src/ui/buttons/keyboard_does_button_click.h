#pragma once
// KeyboardDoesButtonClick: a key (Escape, the back key, by default) presses its button, as a click would,
// while the button is interactable and no reason to block keyboard input is set.
#include <cstdint>

#include "engine/event/event.h"
#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"

namespace sy {

enum ReasonsToBlockKeyboardInput : std::uint32_t { NONE = 0, OPEN_TILE_SHOP_ANIMATION = 1 };

class KeyboardDoesButtonClick : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Key keyToPress = engine::Key::Escape;

    static void BlockKeyboardInput(std::uint32_t reason) { BlockBits() |= reason; }
    static void UnblockKeyboardInput(std::uint32_t reason) { BlockBits() &= ~reason; }
    static bool IsKeyboardInputBlocked() { return BlockBits() != 0; }
    /// Raised by a web page's own back key; a page lies over the game and takes the keys itself.
    static engine::Event<>& OnWebViewBackButtonPressed();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Sends a click to the button when it is interactable and input is not blocked.
    void Press();

  private:
    static std::uint32_t& BlockBits();
    engine::Subscription backKey_;
};

}  // namespace sy

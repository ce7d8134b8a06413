#pragma once
// UIOpenTileDrawerButton: the world map's button that opens the tile drawer's state. Its badge counts the
// drawer's tiles and shows whether they changed since the player last looked (the drawer's content hash);
// the first tiles can start a tutorial and set a tutorial flag while new tiles wait. Opening is refused,
// with a warning, while a reward container opens (the rewards block it through BlockInteraction), while
// the automatic purchase bar is busy or while a purchase is being processed.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "ui/windows/state_manager.h"

namespace engine::ui {
class Button;
}

namespace sy {

class NotificationCircle;

class UIOpenTileDrawerButton : public engine::Behaviour {
  public:
    enum class BlockedReason : std::int32_t { None = 0, ContainerUI = 1 };
    static constexpr const char* BLOCKED_WARNING = "YOU CANT OPEN THE TILE DRAWER WHILE XP BAR WILL FILL";

    engine::Ref<NotificationCircle> notificationBadge;
    engine::Ref<engine::ui::Button> button;
    SimpleStateRef tileDrawerState;
    /// A tutorial queued once the drawer holds a tile, unless completed (through the map's tutorial hook);
    /// none for none.
    std::string playTutorialOnFirstTile;
    TutorialCompleteFlags flagToSetWhenNewTilesAvailable = TutorialCompleteFlags::NONE;

    void UpdateDisplay();
    void BlockInteraction(BlockedReason reason) { flags_ |= static_cast<std::int32_t>(reason); }
    void AllowInteraction(BlockedReason reason) { flags_ &= ~static_cast<std::int32_t>(reason); }
    bool IsInteractionAvailable() const { return flags_ == 0; }
    /// Nothing blocks the drawer now: no blocking reason, the purchase bar idle, no purchase in hand.
    bool CanOpen() const;
    void OnClicked();

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void MarkViewed();

    engine::SubscriptionSet subscriptions_;
    std::int32_t flags_ = 0;
};

}  // namespace sy

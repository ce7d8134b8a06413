#pragma once
// InspectSelectedLocationButton: the location window's button that opens the tile drawer (the edit
// mode) on the focused location and brings the camera to it a frame later. It shows only for players
// whose tutorial flags allow it, and does nothing while a reward box opens, while the auto-purchase bar
// works, while a purchase is processed or when nothing is focused.
#include <cstdint>
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "ui/windows/state_manager.h"

namespace engine::ui {
class Button;
}

namespace sy {

class MapTileLocation;
class State_LocationDetail;

class InspectSelectedLocationButton : public engine::Behaviour {
  public:
    enum class BlockedReason : std::uint32_t { None = 0, ContainerUI = 1 };

    engine::Ref<engine::ui::Button> button;
    SimpleStateRef tileDrawerState{"EditLayout"};
    TutorialFlagCondition enableFlags;
    std::uint32_t flags = 0;
    /// The location detail state of the map (none: nothing is focused).
    std::function<State_LocationDetail*()> detail;
    /// The auto-purchase bar is idle (unset: there is no bar).
    std::function<bool()> purchaseBarIdle;

    void BlockInteraction(BlockedReason reason) { flags |= static_cast<std::uint32_t>(reason); }
    void AllowInteraction(BlockedReason reason) { flags &= ~static_cast<std::uint32_t>(reason); }
    bool IsInteractionAvailable() const { return flags == 0; }
    /// The tap; false when it was refused.
    bool HandleClick();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy

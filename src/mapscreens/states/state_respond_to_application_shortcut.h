#pragma once
// State_RespondToApplicationShortcut: carries out a home-screen shortcut on the world map: play the
// current objective's round, clear the factory with the tallest waiting cargo stack, or open the tile shop
// at the free tile while its offer is there. A shortcut pending
// when the map opens is taken by the map's event queue; one that arrives while the map is on screen is
// taken at once when the top state is one listed for its kind, and otherwise dropped. Any other kind is
// consumed and its state popped.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy::economy {
class TabbedShopItemData;
}

namespace sy {

class MapTileLocation;
enum class ApplicationShortcutType : int;

class State_RespondToApplicationShortcut : public IStateRunner {
  public:
    std::vector<SimpleStateRef> canPlayObjectiveInState;
    std::vector<SimpleStateRef> canClearPortsInState;
    std::vector<SimpleStateRef> canShowFreeTileInState;
    /// The shop item of the free tile ("freeTileData", an item path); none: the shortcut is dropped.
    std::shared_ptr<economy::TabbedShopItemData> freeTileData;

    void Read(const engine::FieldReader& r);

    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override;

    /// Whether a shortcut of that kind arriving now is taken (by the top state).
    bool CanTakeShortcutNow(ApplicationShortcutType type) const;
    /// The factory whose tallest waiting stack holds the most cargo (the first on a tie); null when every
    /// stack is empty or the map's locations are not ready.
    static MapTileLocation* FullestFactory();

  private:
    void HandleShortcutFound();
    void HandleStateEntered();
    bool TopStateIsOneOf(const std::vector<SimpleStateRef>& states) const;

    engine::Subscription found_;
    engine::Subscription entered_;
};

}  // namespace sy

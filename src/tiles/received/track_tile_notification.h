#pragma once
// TrackTileNotification: the window around received tiles: they float in the tile cloud while it shows,
// and it closes by itself once they have all been banked. On the world map OK and Cancel bank them into the
// drawer (whose glow lights up as the window opens); in a round OK hands them to the world map, which the
// loading screen then opens. The received tiles are in the player's save before they are shown, so the
// tile objects in the cloud are only their look.
#include <functional>
#include <vector>

#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"
#include "ui/windows/ui_state_window.h"

namespace sy {

class TileCollectionAnimator;

class TrackTileNotification : public UIStateWindow {
  public:
    engine::Ref<TileCollectionAnimator> tileAnimator;

    /// The first such window made, while it lives.
    static TrackTileNotification* instance() { return instance_.Get(); }
    /// Queues tiles received in a round for the world map to show (the map's screens fill it).
    static inline std::function<void(const std::vector<TileValueDefinition>&)> queueTilesForMap;

    void ShowTilesReceived(const std::vector<TileValueDefinition>& tiles);

    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
    bool ProcessOKButton() override;
    bool ProcessCancelButton() override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Bank();

    static inline engine::Ref<TrackTileNotification> instance_;
};

}  // namespace sy

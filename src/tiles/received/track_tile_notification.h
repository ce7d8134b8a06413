#pragma once
// TrackTileNotification: the window around received tiles: they float in the tile cloud while it shows,
// and it closes by itself once they have all been banked. On the world map OK and Cancel bank them into the
// drawer (whose glow lights up as the window opens); in a round OK hands them to the world map (through the
// run's round-to-map hand-over, which the round's assembly gives the window), which the loading screen then
// opens. The received tiles are in the player's save before they are shown, so the
// tile objects in the cloud are only their look.
#include <vector>

#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"
#include "ui/windows/ui_state_window.h"

namespace sy {

class RoundToMapHandover;
class TileCollectionAnimator;

class TrackTileNotification : public UIStateWindow {
  public:
    engine::Ref<TileCollectionAnimator> tileAnimator;

    /// The first such window made, while it lives.
    static TrackTileNotification* instance() { return instance_.Get(); }
    /// Where tiles received in a round are left for the world map to show; null: nowhere (they are shown
    /// only in the drawer). It outlives the window.
    void SetRoundToMap(RoundToMapHandover* handover) { roundToMap_ = handover; }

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

    RoundToMapHandover* roundToMap_ = nullptr;
    static inline engine::Ref<TrackTileNotification> instance_;
};

}  // namespace sy

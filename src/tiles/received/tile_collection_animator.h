#pragma once
// TileCollectionAnimator: shows received tiles in the tile cloud and banks them: one kind after another
// they fly to a target point, and once all have set off and a last pause has passed they go into the tile
// drawer (destroyed when the scene has none).
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class TileCloud;
class TrackTileDrawer;
class TrackTilePiece;

class TileCollectionAnimator : public engine::Behaviour {
  public:
    /// Where the tiles fly (its world position, and its local scale they take) and how.
    struct TweenSettingsInLieuOfDrawer {
        engine::Ref<engine::Transform> tweenTilesToPosition;
        engine::EaseType easingType = engine::EaseType::QuadIn;
        float duration = 0.4f;
    };

    engine::Ref<TileCloud> tileCloud;
    float delayBetweenBankingTiles = 0.2f;
    float delayAfterBankingAllTiles = 0.5f;
    float scaleUpCloudDuration = 0.3f;
    TweenSettingsInLieuOfDrawer tweenTarget;
    /// Banked tiles go into the drawer; false where the drawer took the tiles when they were given and the
    /// cloud only shows them (the banked look is then released).
    bool bankIntoDrawer = true;

    static inline engine::Event<> OnBeforeTilesCollected;
    static inline engine::Event<> OnTilesCollected;

    void ShowTilesReceived(const std::vector<TileValueDefinition>& tiles);
    void BankReceivedTiles();
    bool IsShowingTiles() const;
    bool TileAnimationHasFinished() const;
    bool HasAnimatedAllTiles() const { return hasAnimatedAllTiles_; }
    /// Into the drawer, one by one, or destroyed when there is no drawer (or `intoDrawer` is false).
    static void DestroyTiles(const std::vector<engine::Ref<TrackTilePiece>>& tiles, TrackTileDrawer* drawer);

  protected:
    void Update() override;

  private:
    engine::Routine Bank(std::vector<engine::Ref<TrackTilePiece>> tiles);
    void SetOff(TrackTilePiece& tile);

    struct Flight {
        engine::Ref<TrackTilePiece> tile;
        engine::Vector3 from{0.0f}, to{0.0f}, fromScale{1.0f}, toScale{1.0f};
        float time = 0.0f;
    };
    std::vector<Flight> flights_;
    bool hasAnimatedAllTiles_ = false;
    bool banking_ = false;
    float scaleTime_ = -1.0f;  // the cloud's grow-in: below 0 none, else seconds since it began
};

}  // namespace sy

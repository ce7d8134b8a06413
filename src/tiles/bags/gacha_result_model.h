#pragma once
// GachaResultModel: the reveal of a prize from a reward bag: the prize (a tile, or any other object) sits
// under its attach point while the model shows it. Finish() starts the model's hide; once it is hidden,
// OnFinishedAnimation is raised every frame until a listener takes the model away. The texts under the
// prize name its value.
#include <array>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/track_tile_piece.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class GachaResultModel : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> attachPoint;
    /// Seconds the hide takes after Finish().
    float hideDuration = 0.4f;
    /// Per tile value: the rarity line and the description shown under a tile.
    std::array<std::string, 4> rareStrings;
    std::array<std::string, 4> tileDescriptionStrings;
    std::string rareTextForTile;
    std::string tileDescription;

    engine::Event<GachaResultModel&> OnFinishedAnimation;

    void AttachTile(std::shared_ptr<const TrackTileDefinition> definition, TileValue value);
    void SetTileValue(TileValue value);
    void AttachPrefab(engine::GameObject& prize);
    void SetAsFromTileTrader() { isTileTrader_ = true; }
    void ShowReward() { showing_ = true; }
    void Finish();
    bool IsShowing() const { return showing_ || hideLeft_ > 0.0f; }
    bool isFinished() const { return finished_; }
    bool isFromTileTrader() const { return isTileTrader_; }
    bool HasTile() const { return attachedTile_.IsAlive(); }
    TrackTilePiece* GetTile() const { return attachedTile_.Get(); }
    engine::Transform& GetAttachPoint();
    /// Hands the tile to the player's view: input back on, and into the drawer when one is open (the save
    /// has held it since it was given).
    void ClaimTile();

  protected:
    void Update() override;

  private:
    engine::Ref<TrackTilePiece> attachedTile_;
    engine::Ref<engine::GameObject> attachedObject_;
    bool showing_ = false;
    bool finished_ = false;
    bool isTileTrader_ = false;
    float hideLeft_ = 0.0f;
};

}  // namespace sy

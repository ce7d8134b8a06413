/*
 * Drives received tiles through two phases: the cloud's grow-in, then their flight to the target.
 * Update moves both by frame time, using scaleTime_ and flights_, while the Bank routine decides
 * when tiles set off and when they are removed. hasAnimatedAllTiles_ is cleared by a new show and
 * set at the routine's end; the window reads it to close itself.
 */
#include "tiles/received/tile_collection_animator.h"

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace sy {

void TileCollectionAnimator::ShowTilesReceived(const std::vector<TileValueDefinition>& tiles) {
    TileCloud* cloud = tileCloud.Get();
    if (!cloud) return;
    cloud->transform().localScale = engine::Vector3(0.0f);
    scaleTime_ = 0.0f;
    hasAnimatedAllTiles_ = false;
    // The index counts skipped entries too, so an entry without a tile leaves its spawn point
    // empty.
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
        if (tiles[i].tile) cloud->CreateTileInCloud(tiles[i], i);
    cloud->SortTiles();
}

// Taking the tiles out of the cloud makes a second press find none and start no second routine.
// The cloud keeps the scale it has reached.
void TileCollectionAnimator::BankReceivedTiles() {
    TileCloud* cloud = tileCloud.Get();
    if (!cloud) return;
    scaleTime_ = -1.0f;
    std::vector<engine::Ref<TrackTilePiece>> tiles = cloud->GetAndClearTiles();
    if (tiles.empty()) return;
    banking_ = true;
    engine::StartRoutine(*this, Bank(std::move(tiles)));
}

// False again once banking starts, since that sets scaleTime_ to -1.
bool TileCollectionAnimator::TileAnimationHasFinished() const {
    return scaleTime_ >= scaleUpCloudDuration;
}

bool TileCollectionAnimator::IsShowingTiles() const {
    const TileCloud* cloud = tileCloud.Get();
    return cloud && cloud->HasTiles() && !hasAnimatedAllTiles_ && TileAnimationHasFinished();
}

// The list is taken by value because the routine runs on after its caller has returned. With
// orders 1, 1, 1, 2 the first tile goes, after 0.2 seconds the other three go together, then come
// another 0.2 and the last pause.
engine::Routine TileCollectionAnimator::Bank(std::vector<engine::Ref<TrackTilePiece>> tiles) {
    OnBeforeTilesCollected.Invoke();
    int previousOrder = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        TrackTilePiece* tile = tiles[i].Get();
        if (!tile) continue;
        TileCloud::KillHoverScript(*tile);
        SetOff(*tile);
        const int order = tile->tileDef ? tile->tileDef->orderInBank : 0;
        // The first tile of each kind sets off alone; the rest of its kind leave with the next kind's first.
        const bool firstOfKind = i == 0 || order != previousOrder;
        previousOrder = order;
        if (firstOfKind) co_await engine::WaitSeconds{delayBetweenBankingTiles};
    }
    // Must last at least as long as a flight, or the tiles that left last vanish midway; the
    // defaults are 0.5 and 0.4 seconds.
    co_await engine::WaitSeconds{delayAfterBankingAllTiles};
    // Cleared first so that Update no longer moves pieces the drawer has taken.
    flights_.clear();
    DestroyTiles(tiles, bankIntoDrawer ? MapContext::DrawerOf(*this) : nullptr);
    banking_ = false;
    OnTilesCollected.Invoke();
    hasAnimatedAllTiles_ = true;
}

// The end point is read once: a tile flies to where the target stood at its set-off, even if the
// camera has moved since. Without a target it stays in place.
void TileCollectionAnimator::SetOff(TrackTilePiece& tile) {
    Flight f;
    f.tile = &tile;
    f.from = tile.transform().position();
    f.fromScale = tile.transform().localScale;
    if (const engine::Transform* target = tweenTarget.tweenTilesToPosition.Get()) {
        f.to = target->position();
        f.toScale = target->localScale;
    } else {
        f.to = f.from;
        f.toScale = f.fromScale;
    }
    flights_.push_back(f);
}

void TileCollectionAnimator::Update() {
    const float dt = engine::Time::deltaTime();
    if (scaleTime_ >= 0.0f) {
        scaleTime_ += dt;
        if (TileCloud* cloud = tileCloud.Get()) {
            const float k =
                scaleUpCloudDuration > 0.0f ? std::min(1.0f, scaleTime_ / scaleUpCloudDuration) : 1.0f;
            cloud->transform().localScale =
                engine::Vector3(engine::Ease(engine::EaseType::BackOut, k, 0.0f, 1.0f, 1.0f));
        }
    }
    for (Flight& f : flights_) {
        TrackTilePiece* tile = f.tile.Get();
        if (!tile) continue;
        f.time += dt;
        const float d = tweenTarget.duration;
        const float k = d > 0.0f ? std::min(1.0f, f.time / d) : 1.0f;
        // With QuadIn, a tile has covered a quarter of the way when half its time has passed.
        const float eased = engine::Ease(tweenTarget.easingType, k, 0.0f, 1.0f, 1.0f);
        tile->transform().SetPosition(glm::mix(f.from, f.to, eased));
        tile->transform().localScale = glm::mix(f.fromScale, f.toScale, eased);
    }
}

void TileCollectionAnimator::DestroyTiles(const std::vector<engine::Ref<TrackTilePiece>>& tiles,
                                          TrackTileDrawer* drawer) {
    for (const auto& t : tiles) {
        TrackTilePiece* tile = t.Get();
        if (!tile) continue;
        tile->UnblockInteraction(InteractionBlockReason::ANIMATING);
        if (drawer) {
            PlayerTileBank::ReleaseCarriedEntry(*tile);
            drawer->AddTiles(*tile, 1);
        } else {
            TrackTileBank::DestroyTile(*tile);
        }
    }
}

}  // namespace sy

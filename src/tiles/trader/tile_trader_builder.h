#pragma once
// TileTraderBuilder: the trader as the window shows it, made in code: a row of trade-in slots below the
// trading machine, whose drum carries one wheel per tradable value. Each wheel is a ring of positions
// around its hub, turning about the right axis; the position facing the viewer (+z) is the one that wins.
// Everything gets a plain look of coloured plates so the window reads without artwork.
#include <memory>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class MapTileTrader;
class TileMachineTileCog;
class TileTraderData;
class TrackTileRecipes;

class TileTraderBuilder {
  public:
    struct Options {
        int slots = 5;
        int wheelPositions = 10;
        float wheelRadius = 4.4f;
        int layer = 5;
    };

    /// The trader under `parent`, wired, with its machine and wheels.
    static MapTileTrader& Build(engine::Transform* parent, std::shared_ptr<TileTraderData> daily,
                                std::shared_ptr<TrackTileRecipes> recipes, const Options& options);
    static MapTileTrader& Build(engine::Transform* parent, std::shared_ptr<TileTraderData> daily,
                                std::shared_ptr<TrackTileRecipes> recipes) {
        return Build(parent, std::move(daily), std::move(recipes), Options{});
    }
    /// One wheel of `positions` positions on a ring of that radius under `parent`.
    static TileMachineTileCog& BuildWheel(engine::GameObject& parent, int positions, float radius, int layer);
    /// A flat coloured box as a child of `parent` (its look only; no collider).
    static engine::GameObject& Plate(engine::Transform& parent, engine::Vector3 centre, engine::Vector3 size,
                                     engine::Color colour, int layer);
};

}  // namespace sy

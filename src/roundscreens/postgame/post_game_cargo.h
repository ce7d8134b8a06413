#pragma once
// PostGameCargo: the count-up's two routines. CountRoutine lays the round's cargo out in the grids, fills
// them and starts the collection; CollectRoutine collects the boxes in passes, one coin per unit of each
// delivered box and pass, then claims the reward containers the boxes hold.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"

namespace engine {
class Transform;
}

namespace sy {

class PostGameCargoUnit;

struct PostGameCargo {
    using Pair = PostGameCountUpCargo::CargoDestinationPair;
    using Boxes = std::vector<engine::Ref<PostGameCargoUnit>>;

    /// Lays out, fills and (unless a salvage is on offer) collects the round's cargo, then closes the screen.
    static engine::Routine CountRoutine(PostGameCountUpCargo& owner, std::vector<Pair> collected,
                                        std::vector<Pair> lost);
    /// The end of a finished round: the collection, then the next post-game state.
    static engine::Routine ClearRoutine(PostGameCountUpCargo& owner, Boxes boxes);
    /// The collection passes over `boxes`; with `pickupContainers` also the containers of a salvaged wreck.
    static engine::Routine CollectRoutine(PostGameCountUpCargo& owner, Boxes boxes, bool pickupContainers);

    /// Nearest integer, halves to even.
    static int RoundHalfToEven(double v);
    /// How many of `size` entries a share `r` (0..1) shows.
    static int ShareOf(int size, double r);
    /// Where a transform on a screen canvas is, as a viewport point (0..1 across the canvas).
    static engine::Vector2 ViewportPoint(const engine::Transform& t);
};

}  // namespace sy

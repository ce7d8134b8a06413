#pragma once
// ObstructionAvoidance: moves a straight line on the ground plane clear of the level's circular
// obstructions. Points are the world's x and z.
#include <span>

#include "core/heading.h"
#include "core/utils/math_utils.h"
#include "engine/math/types.h"
#include "track/world/obstruction.h"

namespace sy {

class ObstructionAvoidance {
  public:
    static bool IsLineObstructed(engine::Vector2 start, engine::Vector2 end,
                                 std::span<const Obstruction> obstructions);
    /// The point with B's y on the line from A that passes the circle on one side with 5 % more angle than a
    /// tangent.
    static engine::Vector2 MoveLineOutsideCircle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 centre,
                                                 float radius);
    /// Moves `end` out of the first obstruction in the way (false), or leaves it (true: the line was clear).
    static bool FixObstructedEndPoint(engine::Vector2 start, engine::Vector2& end,
                                      std::span<const Obstruction> obstructions);
    /// Shifts both points along x past the first obstruction in the way (false), or leaves them (true).
    static bool FixObstructedLine(engine::Vector2& start, engine::Vector2& end,
                                  std::span<const Obstruction> obstructions);
    /// A line from near A to near B clear of the obstructions, travelling along x in `heading`.
    static Line AvoidObstruction(engine::Vector2 A, engine::Vector2 B, Heading heading,
                                 std::span<const Obstruction> obstructions);
};

}  // namespace sy

/*
 * Finds a straight line from near A to near B that misses the circular obstructions, moving its
 * ends along x and keeping their y. AvoidObstruction first swings each end in turn about the
 * other, then keeps the result that moved less; if neither comes clear, it slides a short line
 * along x instead. Each Fix function takes one step for the first obstruction hit and returns
 * false, so the caller loops until it gets true or runs out of passes.
 */
#include "track/world/obstruction_avoidance.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace sy {
namespace {

// The run along x, in the heading's direction, to which an end is clamped before each test:
// heading right with B.x at 50, the start goes no further than x = 20.
constexpr float MIN_LENGTH = 30.0f;
constexpr int MOVE_PASSES = 30;
constexpr int SHIFT_PASSES = 31;
constexpr float MAX_SHIFTED_X = 220.0f;

}  // namespace

bool ObstructionAvoidance::IsLineObstructed(engine::Vector2 start, engine::Vector2 end,
                                            std::span<const Obstruction> obstructions) {
    return std::any_of(obstructions.begin(), obstructions.end(),
                       [&](const Obstruction& o) { return o.ObstructsLine(start, end); });
}

engine::Vector2 ObstructionAvoidance::MoveLineOutsideCircle(engine::Vector2 A, engine::Vector2 B,
                                                            engine::Vector2 centre, float radius) {
    const engine::Vector2 v = centre - A;
    // From inside the circle no tangent exists; the widest turn (a right angle) is the nearest to one.
    const float ratio = std::min(1.0f, radius / glm::length(v));
    // With the centre 10 away and a radius of 5, the tangent angle is asin(0.5), 30 degrees, and
    // the turn below becomes 31.5.
    const float angle = std::asin(ratio);
    const engine::Vector2 d = B - A;
    // The slope of the line picks the side to pass on; a line with no run on one axis takes the
    // positive turn.
    const bool oppositeSigns = (d.x > 0.0f && d.y < 0.0f) || (d.x < 0.0f && d.y > 0.0f);
    const float k = oppositeSigns ? -1.05f : 1.05f;
    const engine::Vector2 w = MathUtils::RotateVec2(v, angle * k);
    return {A.x + (B.y - A.y) * w.x / w.y, B.y};
}

bool ObstructionAvoidance::FixObstructedEndPoint(engine::Vector2 start, engine::Vector2& end,
                                                 std::span<const Obstruction> obstructions) {
    for (const Obstruction& o : obstructions) {
        if (o.ObstructsLine(start, end)) {
            end = MoveLineOutsideCircle(start, end, o.Centre(), o.Radius());
            return false;
        }
    }
    return true;
}

bool ObstructionAvoidance::FixObstructedLine(engine::Vector2& start, engine::Vector2& end,
                                             std::span<const Obstruction> obstructions) {
    for (const Obstruction& o : obstructions) {
        if (o.ObstructsLine(start, end)) {
            // Both ends move equally, so the run keeps its sign and repeated calls push the same
            // way. A radius of 4 shifts the line by 5.
            const float shift = (o.Radius() + 1.0f) * (end.x - start.x < 0.0f ? -1.0f : 1.0f);
            start.x += shift;
            end.x += shift;
            return false;
        }
    }
    return true;
}

Line ObstructionAvoidance::AvoidObstruction(engine::Vector2 A, engine::Vector2 B, Heading heading,
                                            std::span<const Obstruction> obstructions) {
    if (!IsLineObstructed(A, B, obstructions)) return {A, B};
    const bool right = heading == Heading::Right;

    engine::Vector2 P = A;
    bool pStuck = false;
    for (int pass = 0; pass < MOVE_PASSES; ++pass) {
        bool limited = false;
        if (right && P.x > B.x - MIN_LENGTH) {
            P.x = B.x - MIN_LENGTH;
            limited = true;
        } else if (!right && P.x < B.x + MIN_LENGTH) {
            P.x = B.x + MIN_LENGTH;
            limited = true;
        }
        // A moved end counts as stuck until a later pass finds it clear. After a clamp this is the
        // last test, as another move could only be clamped again.
        const bool clear = FixObstructedEndPoint(B, P, obstructions);
        pStuck = !clear;
        if (clear || limited) break;
    }

    engine::Vector2 Q = B;
    bool qStuck = false;
    for (int pass = 0; pass < MOVE_PASSES; ++pass) {
        bool limited = false;
        if (right && Q.x < A.x + MIN_LENGTH) {
            Q.x = A.x + MIN_LENGTH;
            limited = true;
        } else if (!right && Q.x > A.x - MIN_LENGTH) {
            Q.x = A.x - MIN_LENGTH;
            limited = true;
        }
        const bool clear = FixObstructedEndPoint(A, Q, obstructions);
        qStuck = !clear;
        if (clear || limited) break;
    }

    if (pStuck && qStuck) {
        const float c = right ? MIN_LENGTH : -MIN_LENGTH;
        engine::Vector2 start, end;
        // The replacement line runs exactly MIN_LENGTH along x. It starts at A when A and B are
        // closer than that in the heading's direction, and otherwise ends at B.
        if ((B.x - A.x) * (right ? 1.0f : -1.0f) < MIN_LENGTH) {
            start = {A.x, A.y};
            end = {A.x + c, B.y};
        } else {
            start = {B.x - c, A.y};
            end = {B.x, B.y};
        }
        for (int pass = 0; pass < SHIFT_PASSES; ++pass) {
            if (FixObstructedLine(start, end, obstructions) || std::abs(end.x) >= MAX_SHIFTED_X) break;
        }
        return {start, end};
    }
    if (pStuck) return {A, Q};
    if (qStuck) return {P, B};
    // Both ends came clear separately, so only one is moved; on a tie A stays and B's end moves.
    return std::abs(P.x - A.x) < std::abs(Q.x - B.x) ? Line{P, B} : Line{A, Q};
}

}  // namespace sy

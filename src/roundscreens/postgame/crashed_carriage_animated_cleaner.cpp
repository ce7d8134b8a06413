/*
 * Animates crashed carriages and loose cargo out of the scene and then gives them back to their
 * pools. Both routines build a list of Move records, first from FloatUp and then from FlyOff, and
 * advance it each frame with Step. The carriage routine goes on as soon as its last move ends,
 * while the cargo routine runs each phase for a fixed time. Targets are held by handle, so a piece
 * that disappears on the way drops out of the animation.
 */
#include "roundscreens/postgame/crashed_carriage_animated_cleaner.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"

namespace sy {

namespace {

engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float k) {
    return a + (b - a) * k;
}

}  // namespace

// Moves that have ended keep being written to their end value until the whole list is done. A
// vanished target is skipped and does not keep the list running.
bool CrashedCarriageAnimatedCleaner::Step(std::vector<Move>& moves, float dt) {
    bool running = false;
    for (Move& m : moves) {
        engine::Transform* target = m.target.Get();
        if (!target) continue;
        m.elapsed += dt;
        // Progress stays 0 until the delay has passed. With a delay of 0.1 and a duration of 0.5,
        // 0.35 seconds elapsed gives 0.5. A zero duration would divide by zero, so such a move
        // jumps to its end once the delay is over.
        const float t = m.duration > 0.0f ? std::clamp((m.elapsed - m.delay) / m.duration, 0.0f, 1.0f)
                                          : (m.elapsed >= m.delay ? 1.0f : 0.0f);
        const float k = engine::Ease(m.ease, t);
        if (m.world)
            target->SetPosition(Lerp(m.from, m.to, k));
        else
            target->localPosition = Lerp(m.from, m.to, k);
        if (m.scales) target->localScale = Lerp(m.scaleFrom, m.scaleTo, k);
        running |= t < 1.0f;
    }
    return running;
}

// Works in world space, so pieces under different parents rise to the same height; x and z are
// kept. The random delay keeps the pieces from rising as one block.
CrashedCarriageAnimatedCleaner::Move CrashedCarriageAnimatedCleaner::FloatUp(engine::Transform& t) const {
    Move m;
    m.target = &t;
    m.world = true;
    m.from = t.position();
    m.to = engine::Vector3(m.from.x, sendOffPosition.y, m.from.z);
    m.delay = engine::Random::Range(0.0f, carFloatDelay);
    m.duration = carFloatDuration;
    m.ease = carFloatEase;
    return m;
}

// Reads the transform's current local position and scale, so it must be called after the float has
// ended. With the default offset, a piece at (10, 70, 0) ends at (510, 140, 100).
CrashedCarriageAnimatedCleaner::Move CrashedCarriageAnimatedCleaner::FlyOff(engine::Transform& t,
                                                                            bool scale) const {
    Move m;
    m.target = &t;
    m.from = t.localPosition;
    m.to = t.localPosition + sendOffPosition;
    m.scales = scale;
    m.scaleFrom = t.localScale;
    m.scaleTo = sendOffScale;
    m.delay = engine::Random::Range(0.0f, carFlyDelay);
    m.duration = carFlyDuration;
    m.ease = carFlyEase;
    return m;
}

engine::Routine CrashedCarriageAnimatedCleaner::CleanUpCarriageCoroutine(
    std::vector<Carriage*> given, const std::vector<TrainStarObject*>* givenStars) const {
    // Held by handle across the frames: a carriage or star may go while the wreck floats.
    std::vector<engine::Ref<Carriage>> carriages(given.begin(), given.end());
    const bool collectStars = givenStars != nullptr;
    std::vector<engine::Ref<TrainStarObject>> stars;
    // Copied before the first wait; the caller's list is not read after that.
    if (givenStars) stars.assign(givenStars->begin(), givenStars->end());
    // Switched off before any delay, so the carriages no longer collide while they wait and float.
    // The pointers are used unchecked here, so the list must not hold null.
    for (Carriage* c : given)
        c->collisionEnabled = false;
    if (delayBeforeCarriageCollection > 0.0f) co_await engine::WaitSeconds{delayBeforeCarriageCollection};

    if (carFloatDuration + carFloatDelay > 0.0f) {
        std::vector<Move> floats;
        for (const auto& ref : carriages)
            if (Carriage* c = ref.Get()) floats.push_back(FloatUp(c->transform()));
        // Waits a frame before the first step. An empty list therefore ends after one frame.
        do {
            co_await engine::NextFrame{};
        } while (Step(floats, engine::Time::deltaTime()));
    }
    if (collectStars) {
        if (StarPowerController* spc = StarPowerController::instance())
            for (const auto& star : stars)
                spc->CollectStar(star.Get());
    }
    std::vector<Move> flights;
    for (const auto& ref : carriages)
        if (Carriage* c = ref.Get()) flights.push_back(FlyOff(c->transform(), true));
    do {
        co_await engine::NextFrame{};
    } while (Step(flights, engine::Time::deltaTime()));

    for (const auto& ref : carriages) {
        Carriage* c = ref.Get();
        if (!c) continue;
        engine::Rigidbody* body = c->gameObject().GetComponentInChildren<engine::Rigidbody>(true);
        engine::Transform* popped = &c->transform();
        if (body) {
            // Takes the body out of physics before it is reported and pooled. A carriage without a
            // rigid body is reported by its own transform instead.
            body->useGravity = false;
            body->isKinematic = true;
            popped = &body->transform();
        }
        // Undoes the fly-off's scaling, which would otherwise go into the pool with the carriage.
        c->transform().localScale = engine::Vector3(1.0f);
        // Reported before the return, while the transform still stands where the carriage flew to.
        if (onCarriagePopped) onCarriagePopped(*popped);
        CarriageSpawnPoolManager::Return(*c);
    }
}

engine::Routine CrashedCarriageAnimatedCleaner::CleanUpCargoCoroutine(std::vector<CargoPiece> cargo) const {
    if (carFloatDuration + carFloatDelay > 0.0f) {
        std::vector<Move> floats;
        for (const CargoPiece& piece : cargo)
            for (const auto& body : piece.freeBodies)
                if (engine::Transform* t = body.Get()) floats.push_back(FloatUp(*t));
        // Delay and duration together bound the longest move: with the defaults, 0.4 and 0.6 give
        // 1 second. The time runs in full even with no bodies to move.
        for (float left = carFloatDuration + carFloatDelay; left > 0.0f;) {
            co_await engine::NextFrame{};
            const float dt = engine::Time::deltaTime();
            Step(floats, dt);
            left -= dt;
        }
    }
    std::vector<Move> flights;
    for (const CargoPiece& piece : cargo)
        for (const auto& body : piece.freeBodies)
            if (engine::Transform* t = body.Get()) flights.push_back(FlyOff(*t, false));
    for (float left = carFlyDelay + carFlyDuration; left > 0.0f;) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        Step(flights, dt);
        left -= dt;
    }
    // Done for each piece even if its bodies have gone, since returnToPool does not depend on
    // them.
    for (CargoPiece& piece : cargo)
        if (piece.returnToPool) piece.returnToPool();
}

}  // namespace sy

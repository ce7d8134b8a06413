/*
 * Moves one HUD token between resting in its slot, falling and flying back. Collected puts it at
 * rest, LostToken starts the fall, Recollected turns a fall into a return flight, and Update
 * advances whichever is running. A fall and a flight exclude each other, since starting one ends
 * the other.
 */
#include "roundscreens/hud/tokens/round_token_element.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundTokenElement);

// Records the pose that Collected and the return flight go back to, so it must run before anything
// moves or scales the token.
void RoundTokenElement::Setup() {
    if (engine::Transform* token = tokenCollectedObject.Get()) {
        uiPosition_ = token->localPosition;
        uiScale_ = token->localScale;
    }
    setUp_ = true;
}

// Clears any motion and restores the stored pose, so it serves both a new pickup and the end of a
// return flight.
void RoundTokenElement::Collected() {
    if (!setUp_) Setup();
    isHidden = false;
    falling_ = false;
    collectionAnim_.reset();
    if (engine::ui::Image* image = tokenImage.Get()) image->SetEnabled(true);
    if (engine::Transform* token = tokenCollectedObject.Get()) {
        token->gameObject().SetActive(true);
        token->localPosition = uiPosition_;
        token->localScale = uiScale_;
        token->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

void RoundTokenElement::Hide() {
    isHidden = true;
    if (engine::ui::Image* image = tokenImage.Get()) image->SetEnabled(false);
    if (engine::Transform* token = tokenCollectedObject.Get()) token->gameObject().SetActive(false);
}

void RoundTokenElement::LostToken() {
    engine::Transform* token = tokenCollectedObject.Get();
    // A repeated loss must not restart the fall: the panel can name the same slot more than once
    // in one loss.
    if (!token || falling_ || isHidden) return;
    collectionAnim_.reset();
    falling_ = true;
    token->localScale = uiScale_ * worldScaleStartFall;
    velocity_ = engine::Vector3(forceRangeX.RandomValue(), forceRangeY.RandomValue(), 0.0f);
    spin_ = torqueRange.RandomValue();
}

void RoundTokenElement::Recollected() {
    engine::Transform* token = tokenCollectedObject.Get();
    if (!token || !falling_) return;
    // Update returns early while falling_ is set, so the flight would not advance without this.
    falling_ = false;
    returnDelay_ = recollectedAnimData.delay;
    collectionAnim_.emplace(*token, uiPosition_);
}

void RoundTokenElement::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* token = tokenCollectedObject.Get();
    if (!token) return;
    if (falling_) {
        // Tumbles down off the HUD; it stays where it fell once far below the screen.
        if (token->localPosition.y > uiPosition_.y - 2000.0f) {
            // Positive y is up, so an upward push of 280 is used up after 0.2 s at a gravity of
            // 1400. Past the 2000-unit limit the motion stops but falling_ stays true, which lets
            // Recollected still fetch the token.
            velocity_.y -= gravity * dt;
            token->localPosition = token->localPosition + velocity_ * dt;
            const engine::Vector3 e = token->localEulerAngles();
            token->SetLocalEulerAngles({e.x, e.y, e.z + spin_ * dt});
        }
        return;
    }
    if (collectionAnim_) {
        // The frame that uses up the delay still returns; the flight begins on the next Update.
        if (returnDelay_ > 0.0f) {
            returnDelay_ -= dt;
            return;
        }
        if (collectionAnim_->UpdateAndCheckIfFinished(recollectedAnimData, dt)) {
            collectionAnim_.reset();
            Collected();
        }
    }
}

}  // namespace sy

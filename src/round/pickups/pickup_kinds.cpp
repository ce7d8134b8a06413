/*
 * Loads each token kind's authored fields and carries out what collecting it gives: round time, a
 * boost, currency or a reward item. The currency and reward kinds check their values in Read and
 * turn bad ones into a zero amount or an empty path, which the later methods rely on. Both reach
 * the bank or the reward link through the token's RoundContext, looked up again on each call;
 * where a step of that chain is null, nothing is given.
 */
#include "round/pickups/pickup_kinds.h"

#include <fmt/format.h>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "round/assembly/round_context.h"
#include "round/boosts/ingame_boost.h"
#include "round/level/game_timer.h"
#include "round/pickups/pickup_rewards.h"
#include "round/pickups/target_pickup_counter.h"

namespace sy {

// CurrencyValuePickup has no entry here: it holds the amount and leaves ClaimPickup to the two
// currency kinds.
SY_REGISTER_COMPONENT(Pickup_ExtraTime);
SY_REGISTER_COMPONENT(TargetPickup);
SY_REGISTER_COMPONENT(TrainBoostPickup);
SY_REGISTER_COMPONENT(RoundCurrencyPickup);
SY_REGISTER_COMPONENT(CurrencyPickup);
SY_REGISTER_COMPONENT(RewardPickup);

namespace {

// Null means the error is already logged with the lost amount, so callers just skip the payment.
CargoCurrencyBank* PickupBank(const Pickup& token, const CurrencyAmount& amount) {
    const RoundContext* round = RoundContext::Of(token);
    CargoCurrencyBank* bank = round ? round->currencyBank() : nullptr;
    if (!bank)
        engine::Log::Error("Pickup: no currency store to give {0} {1} to", amount.value, amount.currency);
    return bank;
}

/// The reward items of the round `token` is in; null without them.
PickupRewards* PickupRewardsOf(const Pickup& token) {
    const RoundContext* round = RoundContext::Of(token);
    return round ? round->pickupRewards() : nullptr;
}

}  // namespace

void Pickup_ExtraTime::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    r.Read("secondsToAdd", secondsToAdd);
}

std::string Pickup_ExtraTime::GetFlavourText() const {
    // Two fixed decimals, so the default of 2 seconds reaches Format as "2.00".
    return Format(fmt::format("{:.2f}", secondsToAdd));
}

void Pickup_ExtraTime::ClaimPickup() {
    if (GameTimer* timer = GameTimer::instance()) timer->AddAdditionalLevelTime(secondsToAdd);
}

std::string TargetPickup::GetFlavourText() const {
    const TargetPickupCounter* counter = TargetPickupCounter::instance();
    return Format(std::to_string(counter ? counter->tokensCollected : 0));
}

void TrainBoostPickup::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    std::string path;
    r.Read("boost", path);
    // An empty path is accepted and leaves the token without a boost; only a path that fails to
    // load is reported.
    if (!path.empty()) {
        boost = engine::Resources::Load<IngameBoost>(path);
        if (!boost) r.Fail("boost", "no boost at '" + path + "'");
    }
}

void TrainBoostPickup::ClaimPickup() {
    if (boost) boost->ForceActivate(RoundContext::Of(*this), true);
}

void CurrencyValuePickup::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    if (r.Has("collectionValue")) {
        const engine::FieldReader value = r.Child("collectionValue");
        value.Read("currency", collectionValue.currency);
        value.Read("value", collectionValue.value);
    }
    // CollectedValue hands out this same amount, so clearing a negative one here keeps it out of
    // the round's counts as well as the bank: an authored -5 becomes 0.
    if (collectionValue.value < 0) {
        engine::Log::Error("{0}: field '{1}': {2} is negative; the token gives nothing", r.file(),
                           r.FieldPath("collectionValue"), collectionValue.value);
        collectionValue.value = 0;
    }
}

void CurrencyPickup::ClaimPickup() {
    // The coins fly in from where the token is on the screen (its middle without a camera).
    engine::Vector3 viewport{0.5f, 0.5f, 0.0f};
    if (engine::Camera* camera = engine::Camera::main())
        viewport = camera->WorldToViewportPoint(transform().position());
    if (CargoCurrencyBank* bank = PickupBank(*this, collectionValue))
        bank->AddToBank(collectionValue, viewport.x, viewport.y);
}

void RoundCurrencyPickup::ClaimPickup() {
    // In the balance at once; the end-of-round screens count it up from its queue.
    if (CargoCurrencyBank* bank = PickupBank(*this, collectionValue))
        bank->AddToBank(collectionValue, CurrencyQueueID::END_OF_ROUND_PICKUP);
}

void RewardPickup::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    r.Read("reward", reward);
    if (reward.empty()) {
        engine::Log::Error("{0}: field '{1}': names no reward item; the token gives nothing", r.file(),
                           r.FieldPath("reward"));
    } else if (!engine::Resources::Exists(reward)) {
        // Clearing the path makes an unknown reward look like an unnamed one, so the description,
        // the worth and the claim all stop at their empty() checks.
        engine::Log::Error("{0}: field '{1}': no reward item at '{2}'; the token gives nothing", r.file(),
                           r.FieldPath("reward"), reward);
        reward.clear();
    }
}

std::string RewardPickup::GetFlavourText() const {
    const PickupRewards* rewards = PickupRewardsOf(*this);
    return Format(rewards && !reward.empty() ? rewards->GetRewardDescription(reward) : std::string());
}

const CurrencyAmount* RewardPickup::CollectedValue() const {
    const PickupRewards* rewards = PickupRewardsOf(*this);
    // The pointer returned refers to this member, so it lasts no longer than the token, and the
    // next call overwrites what it points to.
    value_ = rewards && !reward.empty() ? rewards->CurrencyValue(reward) : std::nullopt;
    return value_ ? &*value_ : nullptr;
}

void RewardPickup::ClaimPickup() {
    if (reward.empty()) return;
    // The round is fetched here, not through PickupRewardsOf, because its container row is needed
    // below; a non-null rewards link implies a non-null round.
    const RoundContext* round = RoundContext::Of(*this);
    PickupRewards* rewards = round ? round->pickupRewards() : nullptr;
    if (!rewards) {
        engine::Log::Error("RewardPickup '{0}': nothing gives reward items here; '{1}' is not given",
                           gameObject().name, reward);
        return;
    }
    if (!rewards->GiveItemToPlayer(reward, WindFill(), round->containerRow()))
        engine::Log::Error("RewardPickup '{0}': the reward '{1}' could not be given", gameObject().name,
                           reward);
}

}  // namespace sy

/*
 * Opens a reward box and shows what was in it. Opening gives the reward to the player at once and
 * builds a card describing it; the RewardResultModel on that card later shrinks it away when
 * Finish is called and then reports through OnFinishedAnimation.
 */
#include "objectives/rewards/reward_box.h"

#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"

#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_item.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "objectives/rewards/reward_ui_parts.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(RewardBox);
SY_REGISTER_COMPONENT(RewardResultModel);

// Call it once per box, since each call gives the reward. A box without a reward still counts as
// opened, but returns null and makes no card.
RewardResultModel* RewardBox::OpenBoxAndCreateRewardAtPosition(engine::Transform& tx) {
    DisableInput();
    opened_ = true;
    if (!rewardInBox) return nullptr;
    // A reward that gives tiles (a tile bag's pull) hands them to the tile bank while it is given.
    std::optional<TileValue> tile;
    {
        // The subscription lasts only for this block, so tiles received at other times are not
        // taken for this reward. Only the first tile is kept for the card; a reward that gives no
        // tiles leaves it empty.
        const engine::Subscription given = PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
            [&tile](const std::vector<TileValueDefinition>& tiles) {
                if (!tile && !tiles.empty()) tile = tiles.front().value;
            });
        rewardInBox->GiveItemToPlayer(&tx, MapContext::ContainerRowOf(*this));
    }
    engine::GameObject& card =
        reward_ui::MakePanel("Reward " + rewardInBox->name, tx, {220.0f, 120.0f}, {0.98f, 0.96f, 0.9f, 1.0f});
    reward_ui::MakeLabel("Description", card.transform(), rewardInBox->GetRewardDescription(), 22.0f,
                         {0.15f, 0.18f, 0.25f, 1.0f});
    RewardResultModel& result = card.AddComponent<RewardResultModel>();
    result.tileValue = tile;
    return &result;
}

// Only marks the box as popped and tells listeners; the reward itself is given by
// OpenBoxAndCreateRewardAtPosition.
void RewardBox::DoQuickFinish() {
    popped_ = true;
    OnRewardBoxOpened.Invoke();
}

void RewardBox::HandlePointerPress() {
    if (inputEnabled_) OnSelectedReward.Invoke(*this);
}

void RewardResultModel::Finish() {
    // A repeated call must not restart the shrinking.
    if (finishing_) return;
    finishing_ = true;
    finishTime_ = 0.0f;
}

void RewardResultModel::Update() {
    if (!finishing_) return;
    finishTime_ += engine::Time::deltaTime();
    const float k = 1.0f - reward_ui::SmoothStep(finishTime_ / HIDE_DURATION);
    transform().localScale = engine::Vector3(k, k, 1.0f);
    if (finishTime_ < HIDE_DURATION) return;
    // Both flags change before the event, so listeners already see the card as finished.
    finishing_ = false;
    showing_ = false;
    OnFinishedAnimation.Invoke(*this);
}

}  // namespace sy::objectives

/*
 * Carries claimed containers from static calls made elsewhere into the round's container row. Both
 * ClaimContainer overloads go through Enqueue, which fills a queue shared by all instances and
 * asks the state manager for the claim state. An instance hears of that state's entry through the
 * subscription made in Start, and its Collect routine then drains the queue through HandOver and
 * ends the state through EndState. Update is the retry path: it asks for the state again while
 * claims wait and no collection runs.
 */
#include "roundscreens/postgame/post_game_claim_containers.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/queued_container_rewards.h"
#include "round/cargo/reward_container_row.h"
#include "round/states/game_state_manager.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameClaimContainers);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
constexpr GameState CLAIM = GameState::PostGameClaimRoundContainers;
}  // namespace

// The queue is created on first use and belongs to no instance, so claims can be made before a
// component exists and outlast a scene. The refs inside a claim may therefore be empty when it is
// finally handed over, while its id stays valid.
std::deque<PostGameClaimContainers::Claim>& PostGameClaimContainers::queuedContainersToOpen() {
    static std::deque<Claim> queue;
    return queue;
}

void PostGameClaimContainers::ClaimContainer(ContainerCargoObject& container, engine::Transform* from) {
    Enqueue({container.GetBoxID(), &container, from});
}

void PostGameClaimContainers::ClaimContainer(const RewardBoxID& id, engine::Transform* from) {
    Enqueue({id, nullptr, from});
}

void PostGameClaimContainers::Enqueue(Claim claim) {
    // The save holds the container from the moment it is won: a refused push or a scene change before the
    // hand-over cannot lose it.
    if (PlayerDataStore* save = ActiveSave())
        save->QueuedRewards().queuedContainerNames.push_back(claim.id);
    else
        engine::Log::Warning("Claimed container {0} with no save loaded",
                             container_rewards::ToString(claim.id));
    // The claim is queued before the state is asked for, because OnEnter treats an empty queue as
    // an error. The move comes last, since the save and the warning above still read the id.
    queuedContainersToOpen().push_back(std::move(claim));
    RequestClaimState();
}

// The outcome of the push is not looked at here: the claim stays queued either way, and Update
// repeats the request.
void PostGameClaimContainers::RequestClaimState() {
    if (GameStateManager* gsm = GameStateManager::instance()) gsm->PushState(CLAIM);
}

// Any pending change counts, even one that has nothing to do with containers. Without a state
// manager the answer is false.
bool PostGameClaimContainers::StateIsChangingOrClaimingContainers() {
    const GameStateManager* gsm = GameStateManager::instance();
    return gsm && (gsm->IsChangingState() || gsm->IsTopState(CLAIM));
}

void PostGameClaimContainers::Start() {
    // A callback set before Start is kept. The default does nothing while no progression is
    // loaded.
    if (!requestSave) {
        requestSave = [] {
            if (PlayerProgression::IsLoaded())
                PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_HIGH);
        };
    }
    GameStateManager::SubscribeToEvent(CLAIM, EventToSubscribe::EventEnter, this,
                                       &PostGameClaimContainers::OnEnter);
}

void PostGameClaimContainers::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(CLAIM, EventToSubscribe::EventEnter, this,
                                           &PostGameClaimContainers::OnEnter);
}

void PostGameClaimContainers::Update() {
    // A claim whose push was refused asks again once the count-up is on top with no change pending.
    if (queuedContainersToOpen().empty() || collecting_) return;
    const GameStateManager* gsm = GameStateManager::instance();
    if (!GameStateManager::IsReady() || gsm->IsChangingState() || gsm->IsInState(CLAIM)) return;
    if (gsm->IsTopState(GameState::CargoCountScreen)) RequestClaimState();
}

void PostGameClaimContainers::OnEnter() {
    if (queuedContainersToOpen().empty()) {
        engine::Log::Error("Entereed container state with no containers to open!");
        // Nothing else would end the state in this case, so it is ended here, one frame after the
        // entry.
        engine::StartRoutine(*this, EndStateNextFrame());
        return;
    }
    engine::StartRoutine(*this, Collect());
}

engine::Routine PostGameClaimContainers::EndStateNextFrame() {
    co_await engine::NextFrame{};
    EndState();
}

engine::Routine PostGameClaimContainers::Collect() {
    collecting_ = true;
    while (!queuedContainersToOpen().empty()) {
        // The claim leaves the queue before it is handed over, so the emptiness test below tells
        // whether another one follows.
        Claim claim = std::move(queuedContainersToOpen().front());
        queuedContainersToOpen().pop_front();
        HandOver(std::move(claim));
        // No pause follows the last container: three claims at 0.5 s wait twice, about 1 s in all.
        // A claim that arrives after this break stays queued, and Update asks for the state again
        // once collecting_ is false.
        if (queuedContainersToOpen().empty()) break;
        for (float left = delayBetweenContainers; left > 0.0f;) {
            co_await engine::NextFrame{};
            left -= engine::Time::deltaTime();
        }
    }
    for (float left = endStateInDelay; left > 0.0f;) {
        co_await engine::NextFrame{};
        left -= engine::Time::deltaTime();
    }
    // The entry runs while its own change is applied, when no new request is taken: the pop waits for it.
    co_await engine::WaitWhile{[] {
        const GameStateManager* gsm = GameStateManager::instance();
        return gsm && gsm->IsChangingState();
    }};
    // Cleared before EndState, so that Update can serve later claims even if EndState finds
    // another state on top.
    collecting_ = false;
    EndState();
}

void PostGameClaimContainers::HandOver(Claim claim) {
    ContainerCargoObject* container = claim.container.Get();
    const RoundContext* round = RoundContext::Of(*this);
    // The row is served before the container is returned below, because the flight may start from
    // the container's own transform. With neither a start transform nor a container, the row
    // receives null.
    if (RewardContainerRow* row = round ? round->containerRow() : nullptr) {
        engine::Transform* from = claim.from.Get();
        if (!from && container) from = &container->transform();
        row->ShowQueuedRewardBox(claim.id, from);
    }
    // The row shows its own box for the container: the round's object goes back to its pool.
    if (container) {
        if (CargoSpawnPool::instance())
            CargoSpawnPool::StaticReturn(*container);
        else
            container->gameObject().SetActive(false);
    }
    // Counted and saved even when the round has no row, as the claim has left the queue by now.
    ++handedOver_;
    if (requestSave) requestSave();
}

void PostGameClaimContainers::EndState() {
    GameStateManager* gsm = GameStateManager::instance();
    // A pop removes whatever is on top, so it is made only while that is the claim state.
    if (!gsm || !gsm->IsTopState(CLAIM)) {
        engine::Log::Error("Trying to end container state - but we're not in the container state?");
        return;
    }
    gsm->PopState();
}

}  // namespace sy

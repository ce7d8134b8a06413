/*
 * Runs the post-game count-up as coroutines that share the owner's `sharedState`. CountRoutine
 * puts containers and cargo into the grid boxes and fills both sides over time. It then parks the
 * boxes for a salvage decision, hands them to the owner's return routine, or passes them to
 * ClearRoutine, which collects them and closes the window. CollectRoutine walks the boxes in
 * passes and claims queued reward from each delivered box's place on screen. Several waits reread
 * `quickFinish` and `hardFinishTime`, so a change made elsewhere can cut them short.
 */
#include "roundscreens/postgame/post_game_cargo.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "economy/currency/currency_collection_animation.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "round/assembly/round_context.h"
#include "round/cargo/container_cargo_object.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/hud/counters/cargo_collected_view.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"
#include "roundscreens/postgame/post_game_cargo_unit.h"
#include "roundscreens/postgame/post_game_claim_containers.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "trains/carriage/carriage.h"

namespace sy {

namespace {

using State = PostGameCountUpCargo::CargoState;

double Now() {
    return engine::Time::realtimeSinceStartup();
}

/// Shows the entries of `list` from `shown` up to share `r`, on the boxes from `offset`.
void ShowUpTo(std::vector<PostGameCargo::Pair>& list, int& shown, double r,
              const std::vector<engine::Ref<PostGameCargoUnit>>& points, int offset, bool lost,
              PostGameCargo::Boxes& boxes) {
    // `shown` belongs to the caller and only grows, so repeated calls with a rising share show
    // each entry once. Five entries at share 0.5 give 2.5, which rounds to 2.
    const int target = PostGameCargo::ShareOf(static_cast<int>(list.size()), r);
    for (; shown < target; ++shown) {
        if (points.empty()) continue;
        // Entries beyond the grid share its last box: with 10 boxes, entry 12 lands on index 9.
        // The box is then listed in `boxes` once per entry.
        const int index = std::clamp(offset + shown, 0, static_cast<int>(points.size()) - 1);
        PostGameCargoUnit* box = points[static_cast<std::size_t>(index)].Get();
        if (!box) continue;
        const PostGameCargo::Pair& pair = list[static_cast<std::size_t>(shown)];
        box->ShowCargo(pair.cargo, pair.destination);
        // ShowCargo leaves the crashed flag as it was, so it is set here for both sides.
        box->SetCrashed(lost);
        boxes.emplace_back(box);
    }
}

}  // namespace

int PostGameCargo::RoundHalfToEven(double v) {
    // nearbyint follows the thread's current rounding mode, so the mode is forced for this call
    // and put back afterwards. 2.5 becomes 2 and 3.5 becomes 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(mode);
    return static_cast<int>(r);
}

int PostGameCargo::ShareOf(int size, double r) {
    return std::min(size, RoundHalfToEven(static_cast<double>(size) * r));
}

engine::Vector2 PostGameCargo::ViewportPoint(const engine::Transform& t) {
    const auto* canvas = t.gameObject().GetComponentInParent<engine::ui::Canvas>();
    engine::ui::RectTransform* root =
        canvas ? engine::ui::RectTransform::Find(canvas->gameObject()) : nullptr;
    if (!root) return {0.5f, 0.5f};
    const engine::Vector2 size = root->size();
    if (size.x <= 0.0f || size.y <= 0.0f) return {0.5f, 0.5f};
    // The local point is measured from the pivot, so adding the pivot moves the origin to the
    // canvas corner. On a canvas 1000 wide with pivot 0.5, a local x of 250 gives 0.25 + 0.5 =
    // 0.75. Without a usable canvas the centre is returned.
    const engine::Vector3 local = root->transform().InverseTransformPoint(t.position());
    return {local.x / size.x + root->pivot().x, local.y / size.y + root->pivot().y};
}

// The lists are taken by value so that they live in the coroutine across frames. `owner` is held
// by reference and must outlive the routine.
engine::Routine PostGameCargo::CountRoutine(PostGameCountUpCargo& owner, std::vector<Pair> collected,
                                            std::vector<Pair> lost) {
    PostGameCountUpCargo::SharedState& shared = owner.sharedState;
    const PostGameCountUpCargo::Timing& timing = owner.timing;
    const RoundContext* round = RoundContext::Of(owner);
    const LevelStats* stats = round ? round->levelStats() : nullptr;
    const bool crashEnded = stats && stats->gameOverReason == EndGameReason::CRASHED_TRAINS;

    // The containers that trains brought home sit on the first boxes of their side.
    std::vector<ContainerCargoObject*> containers;
    for (const engine::Ref<ContainerCargoObject>& c : owner.collectedContainers())
        if (ContainerCargoObject* container = c.Get()) containers.push_back(container);
    // The containers' count is also the offset at which ordinary cargo starts on that side. With 2
    // containers and no crash, the first delivered cargo goes to box 2 on the left, and the right
    // side starts at 0.
    const int onLeft = crashEnded ? 0 : static_cast<int>(containers.size());
    const int onRight = crashEnded ? static_cast<int>(containers.size()) : 0;
    const int leftCount = static_cast<int>(collected.size()) + onLeft;
    const int rightCount = static_cast<int>(lost.size()) + onRight;

    // With nothing to show, the queued reward is still claimed before closing. A salvage offer
    // goes on even with empty grids, because the player still has to choose.
    if (leftCount == 0 && rightCount == 0 && shared.state != State::SALVAGE_OPTION) {
        economy::CurrencyCollectionAnimation::SilentClaimQueuedAmount(CurrencyQueueID::LEVEL_REWARD);
        co_await engine::NextFrame{};
        shared.runningRoutine = false;
        owner.CloseWindow();
        co_return;
    }

    owner.UpdateLayout(leftCount, rightCount);
    Boxes boxes;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const auto& side = crashEnded ? owner.rightAttachPoints() : owner.leftAttachPoints();
        if (i >= side.size()) break;
        if (PostGameCargoUnit* box = side[i].Get()) {
            box->AttachCargo(*containers[i], crashEnded);
            boxes.emplace_back(box);
        }
    }
    // Cleared here so that a hurry requested before the fill does not skip it.
    shared.quickFinish = false;

    // The fill: the delivered side quickly at first (√t), the lost side late (t²).
    int shownLeft = 0;
    int shownRight = 0;
    for (float time = 0.0f; time < timing.timeToFill;) {
        time += engine::Time::deltaTime();
        if (shared.quickFinish) time = timing.timeToFill;
        // At a quarter of the time, √t is 0.5 and t² is 0.0625: of 8 entries on each side, 4
        // delivered ones show and no lost one does, as 0.5 rounds to 0.
        const double t = timing.timeToFill > 0.0f ? std::clamp(time / timing.timeToFill, 0.0f, 1.0f) : 1.0;
        ShowUpTo(collected, shownLeft, std::sqrt(t), owner.leftAttachPoints(), onLeft, false, boxes);
        ShowUpTo(lost, shownRight, t * t, owner.rightAttachPoints(), onRight, true, boxes);
        co_await engine::NextFrame{};
    }
    // Completes both sides when `timeToFill` is zero and the loop above never ran; otherwise
    // nothing is left to add.
    ShowUpTo(collected, shownLeft, 1.0, owner.leftAttachPoints(), onLeft, false, boxes);
    ShowUpTo(lost, shownRight, 1.0, owner.rightAttachPoints(), onRight, true, boxes);
    if (CargoCollectedView* hud = CargoCollectedView::Current())
        hud->UpdateLostCargoCount(static_cast<int>(lost.size()));

    if (shared.state == State::SALVAGE_OPTION) {
        if (shared.returnCargoForSalvaging) {
            // The salvage began during the fill: the boxes go back into play now.
            shared.returnCargoForSalvaging = false;
            co_await owner.ReturnRoutine(std::move(boxes));
            co_return;
        }
        // The boxes wait for the player's choice.
        shared.createdCargoBoxes = boxes;
        shared.runningRoutine = false;
        co_return;
    }
    // A positive `hardFinishTime` is a deadline on the real-time clock, and the start of
    // collection is counted back from it. With a deadline of 100, a clear of 2 and a delay of 1,
    // collection starts at 97. Otherwise a plain delay in frame time is used.
    if (shared.hardFinishTime > 0.0) {
        co_await engine::WaitWhile{[&shared, &timing] {
            return !shared.quickFinish &&
                   shared.hardFinishTime > Now() + timing.timeToClear + timing.delayAfterClear;
        }};
    } else {
        for (float left = timing.delayBeforeCollect; left > 0.0f && !shared.quickFinish;) {
            co_await engine::NextFrame{};
            left -= engine::Time::deltaTime();
        }
    }
    co_await ClearRoutine(owner, std::move(boxes));
}

engine::Routine PostGameCargo::ClearRoutine(PostGameCountUpCargo& owner, Boxes boxes) {
    // Listeners hear of the collection before its first coin is claimed. `runningRoutine` is
    // cleared before the window is closed, as on the empty path of CountRoutine.
    PostGameCountUpCargo::OnCargoCollectionBegin.Invoke();
    co_await CollectRoutine(owner, std::move(boxes), false);
    owner.sharedState.runningRoutine = false;
    owner.CloseWindow();
}

engine::Routine PostGameCargo::CollectRoutine(PostGameCountUpCargo& owner, Boxes boxes,
                                              bool pickupContainers) {
    PostGameCountUpCargo::SharedState& shared = owner.sharedState;
    const PostGameCountUpCargo::Timing& timing = owner.timing;
    MultiplierText* label = owner.multiplierText.Get();

    ScreenSoundCues::Play(CARGO_COUNT_END_SOUND);
    // If less than one clear time is left before the deadline, the passes run at once instead of
    // being spread out.
    if (shared.hardFinishTime > 0.0 && shared.hardFinishTime <= Now() + timing.timeToClear)
        shared.quickFinish = true;

    bool anyAboveOne = false;
    for (const auto& ref : boxes)
        if (const PostGameCargoUnit* box = ref.Get(); box && box->UnitValue() > 1) anyAboveOne = true;

    const auto step = [&](PostGameCargoUnit& box, int pass) {
        // A box pulses on each pass below its value and closes on the pass that equals it. A
        // delivered box worth 3 pulses twice, closes on the third pass and claims 1 each time. A
        // crashed box closes without claiming.
        if (pass == box.UnitValue())
            box.Done();
        else
            box.Pulse();
        if (box.didCrash()) return;
        const CurrencyAmount unit = cargo::unitValue(box.cargo());
        economy::CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(
            CurrencyQueueID::LEVEL_REWARD,
            economy::CurrencyAmount(
                economy::Currency(unit.currency.empty() ? CurrencyAmount::COINS : unit.currency), 1),
            ViewportPoint(box.transform()));
    };

    // Each pass takes the boxes worth at least its number, and the first empty pass ends the loop.
    // Values 1, 1 and 3 give passes of three boxes, one box and one box. The gap between passes is
    // not shortened by `quickFinish`.
    for (int pass = 1;; ++pass) {
        std::vector<PostGameCargoUnit*> inPass;
        for (const auto& ref : boxes)
            if (PostGameCargoUnit* box = ref.Get(); box && box->UnitValue() >= pass) inPass.push_back(box);
        if (inPass.empty()) break;
        if (pass > 1) {
            for (float left = timing.delayBetweenMultipliers; left > 0.0f;) {
                co_await engine::NextFrame{};
                left -= engine::Time::deltaTime();
            }
        }
        if (anyAboveOne && label) {
            label->Show();
            label->SetValue(pass);
        }
        const int count = static_cast<int>(inPass.size());
        int stepped = 0;
        for (float time = engine::Time::deltaTime(); time < timing.timeToClear;) {
            if (shared.quickFinish) time = timing.timeToClear;
            // Boxes are stepped in proportion to elapsed time: 4 boxes over 2 seconds have 1
            // stepped at 0.5 seconds. `quickFinish` jumps to the end, so the rest are stepped in
            // the same frame.
            const int upTo = std::min(count, RoundHalfToEven(time / timing.timeToClear * count));
            for (; stepped < upTo; ++stepped)
                step(*inPass[static_cast<std::size_t>(stepped)], pass);
            if (time >= timing.timeToClear) break;
            co_await engine::NextFrame{};
            time += engine::Time::deltaTime();
        }
        // Covers a clear time no longer than the first frame, when the loop above is never
        // entered.
        for (; stepped < count; ++stepped)
            step(*inPass[static_cast<std::size_t>(stepped)], pass);
    }

    // Claims whatever the passes left in the queue, so the reward does not depend on how many
    // boxes were shown.
    economy::CurrencyCollectionAnimation::SilentClaimQueuedAmount(CurrencyQueueID::LEVEL_REWARD);

    if (shared.hardFinishTime > 0.0) {
        // Ends about two frames before the deadline, leaving time for the steps that follow.
        co_await engine::WaitWhile{[&shared] {
            return !shared.quickFinish && Now() + 2.0 * engine::Time::deltaTime() < shared.hardFinishTime;
        }};
    } else {
        for (float left = timing.delayAfterClear; left > 0.0f;) {
            co_await engine::NextFrame{};
            left -= engine::Time::deltaTime();
        }
        // The round's XP bar buys what the count filled it with before the containers are claimed.
        const engine::Ref<economy::AutoPurchaseXPBar> xpBar =
            engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
        // The reference is looked up again on every check, so a missing or destroyed bar ends the
        // wait.
        co_await engine::WaitWhile{[xpBar] {
            const economy::AutoPurchaseXPBar* bar = xpBar.Get();
            return bar && !bar->IsIdle();
        }};
    }

    // The containers the boxes hold are claimed once each (a claimed one leaves its box); a wreck's
    // containers only when the wreck was salvaged.
    for (const auto& ref : boxes) {
        PostGameCargoUnit* box = ref.Get();
        if (!box || !box->IsPostponedContainer()) continue;
        if (box->didCrash() && !pickupContainers) continue;
        if (ContainerCargoObject* container = box->RemoveCargo())
            PostGameClaimContainers::ClaimContainer(*container, &box->transform());
        // Containers are claimed one at a time: the next box is not touched until this claim has
        // ended.
        co_await engine::WaitWhile{&PostGameClaimContainers::StateIsChangingOrClaimingContainers};
        box->Done();
    }
    if (label) label->Hide();
}

}  // namespace sy

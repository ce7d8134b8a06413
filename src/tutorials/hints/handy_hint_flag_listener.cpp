/*
 * Waits for a tutorial flag to turn from unset to set, then shows a drag hint from a train toward
 * its exit until a connection is laid. The progress event creates the hand and starts a delayed
 * call, and that call runs the drag through the round given to Bind. A touch that no train took
 * either replays the hint at once or leaves a request that the hand's finish event uses up. Bind
 * and Start may come in either order.
 */
#include "tutorials/hints/handy_hint_flag_listener.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "tutorials/data/tutorial_asset_reading.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/train_exit_drag_hint.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_COMPONENT(HandyHintFlagListener);

void HandyHintFlagListener::Read(const engine::FieldReader& r) {
    listenToFlag = tutorial_reading::ReadFlags(r, "listenToFlag", listenToFlag);
    r.Read("distanceFromExit", distanceFromExit);
    r.Read("delay", delay);
    r.Read("findTrainNear", findTrainNear);
}

void HandyHintFlagListener::Bind(std::shared_ptr<ITutorialRound> round,
                                 std::function<HandyHint*()> makeHandyHint) {
    round_ = std::move(round);
    makeHandyHint_ = std::move(makeHandyHint);
    // Before Start the round is just stored and Start subscribes; afterwards, subscribing again is
    // what connects the new round's events.
    if (started_) Subscribe();
}

HandyHint* HandyHintFlagListener::handyHint() const {
    return handyHint_.Get();
}

void HandyHintFlagListener::Start() {
    started_ = true;
    Subscribe();
}

void HandyHintFlagListener::Subscribe() {
    // Dropping the old subscriptions first keeps a second Bind from handling each event twice.
    events_.Clear();
    events_ += TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData& data, TutorialCompleteFlags previous) {
            HandleFlagsChanged(data, previous);
        });
    if (round_) {
        events_ += round_->SubscribeConnectionLaid([this] { HandleConnectionLaid(); });
        events_ += round_->SubscribeUnhandledTouch([this] { HandleUnhandledTouch(); });
    }
}

void HandyHintFlagListener::OnDestroy() {
    events_.Clear();
    handFinished_.Reset();
    pending_.Cancel();
}

void HandyHintFlagListener::HandleFlagsChanged(const TutorialProgressData& data,
                                               TutorialCompleteFlags previous) {
    if (listenToFlag == TutorialCompleteFlags::NONE) return;
    // Reacts to the change alone: unset before and set now starts the hint, while a later change
    // that finds the flag set both times is ignored.
    if (!data.IsSet(listenToFlag) || TutorialCompleteFlagsUtils::IsSet(previous, listenToFlag)) return;
    if (!handyHint_ && makeHandyHint_) {
        handyHint_ = makeHandyHint_();
        if (HandyHint* h = handyHint_.Get())
            handFinished_ = h->OnHandyHintFinished.Subscribe([this] { HandleHintFinished(); });
    }
    pending_.Start(engine::Ref<engine::Behaviour>(this), delay, [this] { DoHint(); });
}

void HandyHintFlagListener::HandleConnectionLaid() {
    HandyHint* h = handyHint_.Get();
    if (!h) return;
    pending_.Cancel();
    handFinished_.Reset();
    h->StopHint();
    // The hand's object lives one more second after its hint stops, but the reference is dropped
    // now, so later touches no longer find it.
    engine::Destroy(&h->gameObject(), 1.0f);
    handyHint_.Reset();
}

void HandyHintFlagListener::HandleUnhandledTouch() {
    HandyHint* h = handyHint_.Get();
    if (h && !h->IsShowingHint()) {
        pending_.Cancel();
        DoHint();
    } else {
        // Reached with no hand as well as with a gesture running; the request waits for the next
        // finish event.
        playAgainOnHintFinish = true;
    }
}

void HandyHintFlagListener::HandleHintFinished() {
    if (!playAgainOnHintFinish) return;
    playAgainOnHintFinish = false;
    pending_.Start(engine::Ref<engine::Behaviour>(this), delay, [this] { DoHint(); });
}

void HandyHintFlagListener::DoHint() {
    HandyHint* h = handyHint_.Get();
    if (h && round_) TrainExitDragHint::DoHint(*h, *round_, findTrainNear, distanceFromExit);
}

}  // namespace sy

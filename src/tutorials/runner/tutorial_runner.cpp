/*
 * Drives a tutorial as a position of sequence index and step index, and nearly all movement goes
 * through ChangeStep: it ends the current step, shifts the index, then either begins the new step
 * or passes to StartNewSequence, which calls back into it for the next sequence's first step.
 * Exits reach it in two ways: game events call in through the notifiers set up by
 * SetUpExitConditions, while timers, component completion and train counts are polled by Update.
 * RunTutorial has to come first, since without a tutorial Update and ChangeStep return at once.
 * Ending a step drops its notifiers and train counter, so code that has just changed the step must
 * not go on using them.
 */
#include "tutorials/runner/tutorial_runner.h"

#include <algorithm>
#include <cctype>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "presentation/events/notify_on_event.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "trains/trains_round.h"
#include "tutorials/windows/tutorial_character_animator.h"
#include "tutorials/windows/tutorial_impatient_hand.h"
#include "tutorials/windows/tutorial_speech_bubble.h"

namespace sy {

using ExitCondition = TutorialDataStep::ExitCondition;

namespace {

// The length test comes first because std::equal reads as many characters of the name as the
// prefix has. Case is ignored, and an empty prefix matches every name.
bool RunnerNameStartsWith(const std::string& name, const std::string& prefix) {
    if (prefix.size() > name.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

// ---- Additional exits ----

TutorialRunner::StepEventNotifier::StepEventNotifier(const ExitEventData& data, TutorialRunner& runner)
    : data_(data), runner_(runner) {
    // Only an action exit needs a hook; the timer, component and train exits have none and are
    // asked by Update instead.
    if (data_.exitCondition == ExitCondition::PERFORM_ACTION) {
        hook_ = std::make_unique<NotifyOnEvent>();
        if (engine::Behaviour* host = runner_.context.routineOwner.Get()) hook_->SetHost(*host);
        hook_->ListenInRound(runner_.context.round ? runner_.context.round->roundContext() : nullptr);
        // ChangeStep clears the list that owns this notifier, so the object can be gone before the
        // callback returns. The lambda therefore carries its own copies of the delta and the
        // runner pointer and does not capture this.
        const int delta = data_.stepDelta;
        TutorialRunner* r = &runner_;
        hook_->StartListening(static_cast<NotifyOnEvent::EventName>(data_.actionTrigger),
                              [r, delta] { r->ChangeStep(delta); });
    }
}

TutorialRunner::StepEventNotifier::~StepEventNotifier() {
    Stop();
}

void TutorialRunner::StepEventNotifier::Stop() {
    if (hook_) hook_->StopListening();
}

bool TutorialRunner::StepEventNotifier::IsTimeUpForEvent(float time) const {
    switch (data_.exitCondition) {
        case ExitCondition::TIME_UP:
            return time >= data_.duration.Max();
        case ExitCondition::STEP_COMPONENT_FINISHED:
            // Once the components are done, duration.from is the least time the step must last;
            // until then duration.to is a timeout, and a negative one means no timeout. With from
            // 2 and to 10, components finished at 1 second end the step at 2, and components that
            // never finish end it at 10.
            if (runner_.activeStep().AreTutorialComponentsCompleted()) return time >= data_.duration.from;
            return data_.duration.to >= 0.0f && time >= data_.duration.to;
        default:
            return false;
    }
}

// Asked by Update only when no trains are in play or waiting. A true result means the step has
// already changed and this notifier has been dropped, so the caller must leave its loop at once.
bool TutorialRunner::StepEventNotifier::CheckTrainsEndCondition() {
    const TutorialTrainCounter* counter = runner_.trainCounter();
    if (data_.exitCondition == ExitCondition::ALL_TRAINS_EXITED && counter &&
        counter->successCount >= data_.successMetric) {
        runner_.ChangeStep(data_.stepDelta);
        return true;
    }
    return false;
}

// ---- The runner ----

TutorialRunner::TutorialRunner() {
    // Until the host sets its own lookup, a key is shown as its own text.
    localise = [](const std::string& key) { return key; };
    frameTime = [] { return engine::Time::deltaTime(); };
}

TutorialRunner::~TutorialRunner() {
    // The notifier callbacks hold a pointer to this runner, so they are stopped before its members
    // go.
    StopStepListeners();
    if (trainCounter_) trainCounter_->Dispose();
}

bool TutorialRunner::IsTutorialFinished() const {
    // Having no tutorial also counts as finished. The size is cast to int because sequenceIndex_
    // is -1 while a tutorial starts; compared as unsigned, -1 would become a huge number and read
    // as past the end.
    return !tutorialData_ || sequenceIndex_ >= static_cast<int>(tutorialData_->sequences.size());
}

const TutorialDataSequence* TutorialRunner::activeSequence() const {
    if (!tutorialData_ || tutorialData_->sequences.empty()) return nullptr;
    // The index is clamped, so a non-null result does not prove that the index is in range: with 3
    // sequences, both 2 and the finished index 3 give the last one. Use IsTutorialFinished or
    // ActiveSequenceIsInRange to tell them apart.
    const int i = std::clamp(sequenceIndex_, 0, static_cast<int>(tutorialData_->sequences.size()) - 1);
    return &tutorialData_->sequences[static_cast<std::size_t>(i)];
}

const TutorialDataStep& TutorialRunner::activeStep() const {
    // A static empty step lets the function return a reference even when there is no step to point
    // at, so callers need no null check.
    static const TutorialDataStep none;
    const TutorialDataSequence* seq = activeSequence();
    if (!seq || stepIndex_ < 0 || stepIndex_ >= static_cast<int>(seq->steps.size())) return none;
    return seq->steps[static_cast<std::size_t>(stepIndex_)];
}

bool TutorialRunner::ActiveSequenceIsInRange() const {
    return tutorialData_ && sequenceIndex_ >= 0 &&
           sequenceIndex_ < static_cast<int>(tutorialData_->sequences.size());
}

bool TutorialRunner::ActiveStepIsInRange() const {
    // The step is tested against the clamped sequence, so this says nothing about whether
    // sequenceIndex_ itself is in range.
    const TutorialDataSequence* seq = activeSequence();
    return seq && stepIndex_ >= 0 && stepIndex_ < static_cast<int>(seq->steps.size());
}

std::string TutorialRunner::GetActiveState() const {
    if (!tutorialData_) return "[TutRunner: Not Active]";
    if (IsTutorialFinished()) return fmt::format("[TutRunner: {0} FINISHED]", tutorialData_->name());
    return fmt::format("[TutRunner: {0}.{1}.{2}]", tutorialData_->name(), sequenceIndex_, stepIndex_);
}

TutorialSpeechBubble* TutorialRunner::speechBubble() const {
    return speechBubble_.Get();
}

std::vector<TutorialCharacterAnimator*> TutorialRunner::characters() const {
    return engine::LiveObjects(characters_);
}

TutorialCharacterAnimator* TutorialRunner::activeCharacter() const {
    return activeCharacter_.Get();
}

void TutorialRunner::LoadTutorialAssets() {
    // The flag is raised even if no attach point or factory was set, so characters are not tried
    // again until UnloadTutorialAssets lowers it. The bubble has no flag: it is made whenever its
    // reference is empty.
    if (!assetsLoaded_) {
        assetsLoaded_ = true;
        characters_.clear();
        if (engine::Transform* parent = attachPointForTutorialCharacters.Get(); parent && makeCharacter) {
            for (const std::string& name : tutCharactersRef)
                if (TutorialCharacterAnimator* c = makeCharacter(*parent, name)) characters_.emplace_back(c);
        }
    }
    if (!speechBubble_) {
        if (engine::Transform* parent = attachPointForTutorialSpeechBubble.Get(); parent && makeSpeechBubble)
            speechBubble_ = makeSpeechBubble(*parent);
    }
}

// Destroys the whole game objects, not just the components, and clears the flag and references so
// that the next LoadTutorialAssets builds everything again.
void TutorialRunner::UnloadTutorialAssets() {
    for (TutorialCharacterAnimator* c : characters())
        engine::Destroy(&c->gameObject());
    characters_.clear();
    assetsLoaded_ = false;
    activeCharacter_.Reset();
    if (TutorialSpeechBubble* b = speechBubble_.Get()) engine::Destroy(&b->gameObject());
    speechBubble_.Reset();
}

void TutorialRunner::RunTutorial(std::shared_ptr<TutorialData> data, ITutorialHost& window) {
    if (!data) return;
    // This only warns: the new tutorial still replaces the running one.
    if (events() && events()->activeTutorial) {
        engine::Log::Warning("Tutorial {0} is already running. Can't run {1}",
                             events()->activeTutorial->name(), data->name());
    }
    // A tutorial abandoned for this one stops listening; its components are not ended.
    StopStepListeners();
    trainCounter_.reset();
    tutorialData_ = std::move(data);
    if (events()) events()->activeTutorial = tutorialData_;
    // StartNewSequence increments before it reads, so -1 makes it land on sequence 0. It also
    // tells it that no earlier sequence is waiting for its POST flags.
    sequenceIndex_ = -1;
    stepIndex_ = 0;
    // Kept as a plain pointer without ownership, so the window must outlive its use by the runner.
    window_ = &window;
    if (tutorialData_->preventExitingEditMode) window_->BlockExitingEditMode(true);
    if (events()) events()->OnTutorialStarted.Invoke(*tutorialData_);
    StartNewSequence();
}

void TutorialRunner::ApplyFlags(const std::optional<TutorialFlagData>& flags,
                                TutorialFlagData::Order order) const {
    if (flags && flags->flagSetOrder == order) flags->SetFlags(true);
}

void TutorialRunner::StartNewSequence() {
    if (TutorialImpatientHand* hand = tappingHand.Get()) hand->SnapHide();
    // The sequence being left gets its POST flags before the index moves on; at -1 nothing has
    // been played yet.
    if (sequenceIndex_ >= 0) {
        if (const TutorialDataSequence* seq = activeSequence())
            ApplyFlags(seq->flagData, TutorialFlagData::Order::POST);
    }
    ++sequenceIndex_;
    if (!IsTutorialFinished()) {
        const TutorialDataSequence& seq = tutorialData_->sequences[static_cast<std::size_t>(sequenceIndex_)];
        ChooseCharacter(seq.character);
        // With -1, DoNextStep moves by exactly one to step 0, and ChangeStep skips EndStep because
        // no step of this sequence has begun.
        stepIndex_ = -1;
        ApplyFlags(seq.flagData, TutorialFlagData::Order::PRE);
        DoNextStep();
        return;
    }
    // The tutorial has ended.
    std::shared_ptr<TutorialData> tutorial = tutorialData_;
    if (TutorialCharacterAnimator* c = activeCharacter_.Get()) c->SetShowing(false);
    if (TutorialSpeechBubble* b = speechBubble_.Get()) b->Hide();
    if (tutorial->preventExitingEditMode && window_) window_->BlockExitingEditMode(false);
    if (!tutorial->HasTutorialBeenCompleted()) {
        // In a round the criteria watch the trains of the host's round and the round's statistics.
        engine::Behaviour* host = context.round ? context.routineOwner.Get() : nullptr;
        const RoundContext* round = context.round ? context.round->roundContext() : nullptr;
        tutorial->MarkTutorialAsFinishedIfCriteriaIsMet(host ? &TrainsRound::Of(*host) : nullptr,
                                                        round ? round->levelStats() : nullptr);
    }
    if (events()) {
        events()->OnTutorialFinished.Invoke(*tutorial);
        // A handler of OnTutorialFinished may have started another tutorial, so the shared slot is
        // emptied only if it still holds this one. The local shared pointer keeps the finished
        // tutorial alive through these calls even if tutorialData_ has been replaced.
        if (events()->activeTutorial == tutorial) events()->activeTutorial.reset();
    }
}

// Matches by the start of the object's name, so "guide" also finds "Guide(Clone)". If several
// match, all are shown and the last becomes the active one; if none match, all are hidden and
// activeCharacter_ stays as it was.
void TutorialRunner::ChooseCharacter(const std::string& character) {
    for (TutorialCharacterAnimator* c : characters()) {
        const bool match = RunnerNameStartsWith(c->gameObject().name, character);
        if (c->showing() != match) c->SetShowing(match);
        if (match) activeCharacter_ = c;
    }
}

void TutorialRunner::DoNextStep() {
    if (stepIndex_ < 0) {
        ChangeStep(1);
    } else {
        // The skip count adds to the normal single step: from step 1, a skipStepsForward of 0
        // leads to step 2 and a value of 2 leads to step 4.
        ChangeStep(activeStep().skipStepsForward + 1);
    }
}

// Moves within the current sequence only. Going back stops at step 0, so -3 from step 1 gives 0,
// and n of 0 ends and restarts the same step. Going past the end starts the next sequence at its
// first step whatever the surplus: in a sequence of 5, +3 from step 4 does not carry the extra
// steps over. A sequence without steps is passed over in the same way.
void TutorialRunner::ChangeStep(int n) {
    if (IsTutorialFinished()) return;
    // A depth count, not a flag, because a change can nest: StartNewSequence leads back here
    // before the outer call returns. The local struct lowers it on every way out, including the
    // early return.
    ++changingStep_;
    struct StepChangeEnds {
        int& depth;
        ~StepChangeEnds() { --depth; }
    } ends{changingStep_};
    requestedTapFastForward_ = false;
    if (stepIndex_ >= 0) EndStep();
    stepIndex_ = std::max(0, stepIndex_ + n);
    const TutorialDataSequence* seq = activeSequence();
    if (!seq || stepIndex_ >= static_cast<int>(seq->steps.size())) {
        StartNewSequence();
        return;
    }
    BeginStep();
    // Taken as a copy after BeginStep, so the calls below do not depend on the tutorial data
    // staying in place.
    const TutorialDataStep step = activeStep();
    if (TutorialCharacterAnimator* c = activeCharacter_.Get()) c->ShowCharacterEmotion(step.emotiveState);
    // Must follow BeginStep, since step components set the text parameters as they start. The text
    // is stored for hidden steps too, though the bubble is not given it.
    currentText_ = MakeStepText(step);
    if (TutorialSpeechBubble* b = speechBubble_.Get()) {
        if (step.shouldBeHidden) {
            // A hidden step keeps the bubble down.
        } else {
            b->SetText(currentText_, step.typewriter);
        }
    }
    stepTimer_ = 0.0f;
}

// Without parameters the text is not run through the formatter and any braces stay as written.
// With them, "Send {0} trains" and the parameter "3" give "Send 3 trains".
std::string TutorialRunner::MakeStepText(const TutorialDataStep& step) const {
    const std::string key = step.GetTutorialText();
    std::string text = key.empty() ? std::string() : localise(key);
    if (events() && !events()->tutorialTextParamaters.empty()) {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        for (const std::string& p : events()->tutorialTextParamaters)
            args.push_back(p);
        try {
            // If the text does not fit its parameters, vformat throws before the assignment, so
            // the localised text is shown unformatted.
            text = fmt::vformat(text, args);
        } catch (const fmt::format_error& e) {
            engine::Log::Warning("Tutorial text '{0}' does not take its parameters: {1}", key, e.what());
        }
    }
    return text;
}

void TutorialRunner::BeginStep() {
    const TutorialDataStep step = activeStep();
    ApplyFlags(step.flagData, TutorialFlagData::Order::PRE);
    if (events()) events()->OnTutorialStepStarted.Invoke(*tutorialData_, sequenceIndex_, stepIndex_);
    step.DoOnStarted(context);
    // Exits are armed after the components have started, so game events raised while they start do
    // not reach this step's notifiers.
    SetUpExitConditions(step);
    if (step.shouldBeHidden && window_) {
        window_->HideTutorialWindow();
        if (TutorialCharacterAnimator* c = activeCharacter_.Get()) c->SetShowing(false);
        if (TutorialSpeechBubble* b = speechBubble_.Get()) {
            if (stepIndex_ == 0) {
                b->InstantHide();
            } else {
                b->Hide();
            }
        }
    }
    // Input is switched both ways here, so each step sets its own state whatever the step before
    // it left.
    if (window_) window_->SetWindowInputEnabled(!step.allowGameInput);
}

// Runs while stepIndex_ still names the step being left, which the finished event reports. It runs
// for every change of step, so POST flags are also set when a failure sends the player back.
void TutorialRunner::EndStep() {
    const TutorialDataStep step = activeStep();
    if (TutorialImpatientHand* hand = tappingHand.Get()) hand->Hide();
    ApplyFlags(step.flagData, TutorialFlagData::Order::POST);
    step.DoOnEnded(context);
    if (events()) events()->OnTutorialStepFinished.Invoke(*tutorialData_, sequenceIndex_, stepIndex_);
    StopStepListeners();
    // The counter lives for one step, so train counts do not carry over to the next one.
    if (trainCounter_) trainCounter_->Dispose();
    trainCounter_.reset();
    if (step.shouldBeHidden && window_) {
        if (TutorialCharacterAnimator* c = activeCharacter_.Get()) c->SetShowing(true);
        window_->ShowTutorialWindow();
    }
    if (step.allowGameInput && window_) window_->SetWindowInputEnabled(true);
}

// Can be called with nothing set up. Clearing the list also stops the additional exits, whose
// destructors call Stop.
void TutorialRunner::StopStepListeners() {
    if (successNotifier_) successNotifier_->StopListening();
    successNotifier_.reset();
    if (failureNotifier_) failureNotifier_->StopListening();
    failureNotifier_.reset();
    eventNotifiers_.clear();
}

void TutorialRunner::SetUpExitConditions(const TutorialDataStep& step) {
    const auto isTrains = [](ExitCondition c) { return c == ExitCondition::ALL_TRAINS_EXITED; };
    const bool trains = isTrains(step.exitCondition()) || isTrains(step.exitConditionFail()) ||
                        std::any_of(step.otherExitConditions.begin(), step.otherExitConditions.end(),
                                    [&](const ExitEventData& e) { return isTrains(e.exitCondition); });
    // One counter serves the success, failure and additional exits alike. Outside a round none is
    // made, and readers of it must cope with null.
    if (trains && context.round) {
        if (trainCounter_) trainCounter_->Dispose();
        trainCounter_ = std::make_unique<TutorialTrainCounter>(*context.round);
    }
    StopStepListeners();
    if (step.exitCondition() == ExitCondition::PERFORM_ACTION) {
        successNotifier_ = std::make_unique<NotifyOnEvent>();
        if (engine::Behaviour* host = context.routineOwner.Get()) successNotifier_->SetHost(*host);
        successNotifier_->ListenInRound(context.round ? context.round->roundContext() : nullptr);
        successNotifier_->StartListening(
            static_cast<NotifyOnEvent::EventName>(step.exitEventTrigger()), [this] {
                // The condition is read again when the event arrives, so the event moves the
                // tutorial on only if the step active at that moment exits on an action.
                if (activeStep().exitCondition() == ExitCondition::PERFORM_ACTION) DoNextStep();
            });
    }
    if (step.exitConditionFail() == ExitCondition::PERFORM_ACTION) {
        failureNotifier_ = std::make_unique<NotifyOnEvent>();
        if (engine::Behaviour* host = context.routineOwner.Get()) failureNotifier_->SetHost(*host);
        failureNotifier_->ListenInRound(context.round ? context.round->roundContext() : nullptr);
        failureNotifier_->StartListening(
            static_cast<NotifyOnEvent::EventName>(step.exitEventTriggerFailure()), [this] {
                if (activeStep().exitConditionFail() == ExitCondition::PERFORM_ACTION) DoStepFailed();
            });
    }
    for (const ExitEventData& e : step.otherExitConditions)
        eventNotifiers_.push_back(std::make_unique<StepEventNotifier>(e, *this));
}

// Each test that changes the step returns at once, because the step reference and the notifier
// list then belong to a step that has ended. The order decides ties: the success timer, the
// failure timer, the additional exits, and last the trains.
void TutorialRunner::Update() {
    if (IsTutorialFinished()) return;
    const float dt = frameTime ? frameTime() : 0.0f;
    if (TutorialSpeechBubble* b = speechBubble_.Get()) b->typewriter.Update(dt);
    if (events()) events()->OnTutorialUpdate.Invoke();
    // Asked again because a handler of OnTutorialUpdate may have ended the tutorial.
    if (IsTutorialFinished()) return;
    stepTimer_ += dt;
    // Read in place each frame (its data held for the frame, whatever the hint's showing does).
    const auto held = tutorialData_;
    const TutorialDataStep& step = activeStep();
    if (step.IsTimeUp(stepTimer_)) {
        DoNextStep();
        return;
    }
    if (step.IsTimeUpForFailure(stepTimer_)) {
        DoStepFailed();
        return;
    }
    // The first exit in list order whose time is up wins; the rest are not asked.
    for (const std::unique_ptr<StepEventNotifier>& n : eventNotifiers_) {
        if (n->IsTimeUpForEvent(stepTimer_)) {
            ChangeStep(n->data().stepDelta);
            return;
        }
    }
    if (step.ShouldShowTappingHint(requestedTapFastForward_, stepTimer_)) {
        if (TutorialImpatientHand* hand = tappingHand.Get(); hand && !hand->isShowing()) hand->Show();
    }
    ITutorialRound* round = context.round;
    // Trains are judged only when none is in play and no scripted one is still to come, so
    // reaching the needed count early does not end the step.
    if (!round || round->HasOverrideTrainsWaiting() || round->TrainsInPlay() > 0) return;
    const int success = trainCounter_ ? trainCounter_->successCount : 0;
    const int fail = trainCounter_ ? trainCounter_->failCount : 0;
    if (step.exitCondition() == ExitCondition::ALL_TRAINS_EXITED) {
        // With the round empty the step must go one way or the other: if 3 trains are required, 3
        // successes move on and 2 count as a failure. Without a counter both counts are 0.
        if (success >= step.trainsRequiredForExit()) {
            DoNextStep();
        } else {
            DoStepFailed();
        }
        return;
    }
    if (step.exitConditionFail() == ExitCondition::ALL_TRAINS_EXITED) {
        // The step stays when too few trains have failed, and the additional train exits below are
        // not asked in that case.
        if (fail >= step.trainsRequiredForFailure()) DoStepFailed();
        return;
    }
    for (const std::unique_ptr<StepEventNotifier>& n : eventNotifiers_)
        if (n->CheckTrainsEndCondition()) return;
}

// A tap does one thing at a time: while text is still being typed it only completes the text, and
// it takes another tap to move on.
void TutorialRunner::OnPointerClick() {
    if (TutorialSpeechBubble* b = speechBubble_.Get(); b && !b->typewriter.Done()) {
        b->typewriter.Complete();
        return;
    }
    if (IsTutorialFinished()) return;
    const TutorialDataStep step = activeStep();
    if (step.CanClickThroughStepAfter(stepTimer_)) {
        DoNextStep();
        return;
    }
    // The step cannot be clicked through yet, so the tap is remembered for the tapping hint test
    // in Update; ChangeStep clears it.
    requestedTapFastForward_ = true;
    if (TutorialSpeechBubble* b = speechBubble_.Get()) b->HandleTouched();
}

void TutorialRunner::FinishTuteIfOnLastStep() {
    if (!tutorialData_ || IsTutorialFinished()) return;
    const int sequences = static_cast<int>(tutorialData_->sequences.size());
    const TutorialDataSequence* seq = activeSequence();
    const int steps = seq ? static_cast<int>(seq->steps.size()) : 0;
    // Both indexes count from 0: with 2 sequences and 4 steps in the last, only sequence 1, step 3
    // passes. DoNextStep then runs past the end, which makes StartNewSequence finish the tutorial
    // in the usual way.
    if (sequenceIndex_ == sequences - 1 && stepIndex_ == steps - 1) {
        engine::Log::Info("FinishTuteIfOnLastStep(seq:{0} of {1}, step: {2} or {3})", sequenceIndex_ + 1,
                          sequences, stepIndex_ + 1, steps);
        DoNextStep();
    }
}

}  // namespace sy

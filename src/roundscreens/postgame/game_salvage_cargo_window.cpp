/*
 * Offers a rewarded advert after a crash and carries out the player's answer.
 * CheckToShowSalvageOption opens the window with or without the offer. Declining ends in Finish
 * with DO_END_GAME; a finished advert leads to CleanUpRoutine, which announces the salvage and
 * waits until both wreck collections have set their flags, then finishes with CONTINUE_ROUND.
 * offering_ is true while an offer awaits its answer and decides what a press on skip means. Bind
 * has to run before Start, which subscribes to the adverts through the services.
 */
#include "roundscreens/postgame/game_salvage_cargo_window.h"

#include <algorithm>

#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "presentation/events/game_event_sources.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/train_cargo.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {

SY_REGISTER_COMPONENT(GameSalvageCargoWindow);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void GameSalvageCargoWindow::Bind(Services services) {
    services_ = std::move(services);
    // Each carriage the salvage clears away is scored by the round's crash scoring, as the crash manager
    // reports it.
    carriageCleaner.onCarriagePopped = [crashes = services_.crashes](engine::Transform& carriage) {
        if (TrainCrashManager* manager = crashes.Get()) manager->ReportCarriagePopped(carriage);
    };
}

void GameSalvageCargoWindow::Start() {
    GameStateManager::SubscribeToEvent(GameState::WaitForCrash, EventToSubscribe::EventEnter, this,
                                       &GameSalvageCargoWindow::OnWaitForCrashEnter);
    if (engine::ui::Button* b = skipButton.Get())
        subscriptions_ += b->onClick.Subscribe([this] { OnSkipPressed(); });
    if (engine::ui::Button* b = adButton.Get())
        subscriptions_ += b->onClick.Subscribe([this] { OnWatchPressed(); });
    // Once a rewarded video plays, the wait for one that never did is over.
    if (economy::RewardedAdverts* adverts = Adverts())
        subscriptions_ += adverts->OnVideoStarted([this] { StopWaitingForAdvert(); });
    // Show may have run before Start, since it activates the object itself; hiding then would
    // close a window just opened.
    if (!shown_) Hide();
}

void GameSalvageCargoWindow::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::WaitForCrash, EventToSubscribe::EventEnter, this,
                                           &GameSalvageCargoWindow::OnWaitForCrashEnter);
    subscriptions_.Clear();
    waitingForAdToNotPlayRoutine_ = {};
}

// Runs on entering WaitForCrash, before the player has been asked anything. CleanUpRoutine calls
// the counterpart, ReclaimDestroyedCargo, once an advert was watched.
void GameSalvageCargoWindow::OnWaitForCrashEnter() {
    if (LevelStats* stats = services_.stats.Get()) stats->DestroyCargoValue();
}

// Delivered and crashed cargo count alike: with a minimum of 10, 4 delivered and 6 crashed are
// enough. Without stats the answer is no.
bool GameSalvageCargoWindow::CanFlash() const {
    const LevelStats* stats = services_.stats.Get();
    if (!stats) return false;
    return stats->cargoStats.totalDelivered() + stats->cargoStats.totalCrashed() >=
           minimumCargoDeliveredToFlash;
}

// Once an offer has been remembered, the cargo minimum no longer applies. The call can itself
// record the first offer, so it is not a plain query.
bool GameSalvageCargoWindow::CanShowSalvageWindow() {
    if (services_.offeredBefore && services_.offeredBefore()) return true;
    if (!CanFlash()) return false;
    if (services_.rememberOffer) services_.rememberOffer();
    return true;
}

bool GameSalvageCargoWindow::HasVideoAdReady() const {
    // A missing networkReachable service counts as reachable.
    const bool reachable = !services_.networkReachable || services_.networkReachable();
    const economy::RewardedAdverts* adverts = Adverts();
    return reachable && adverts && adverts->IsReady(CrashSalvagePlacement);
}

PostGameCountUpCargo::CargoState GameSalvageCargoWindow::CheckToShowSalvageOption() {
    // In this order: a first offer is remembered even when the advert then is not ready.
    const bool offer = CanShowSalvageWindow() && timesShownThisRound < maxTimesPerRound && HasVideoAdReady();
    // Only real offers count towards the limit. With a maximum of 1, the second crash of the round
    // gives 1 < 1, so the window opens without an offer and NORMAL is returned.
    if (offer) ++timesShownThisRound;
    Show(offer);
    return offer ? PostGameCountUpCargo::CargoState::SALVAGE_OPTION
                 : PostGameCountUpCargo::CargoState::NORMAL;
}

void GameSalvageCargoWindow::SetButtons(bool interactable) {
    for (engine::ui::Button* b : {skipButton.Get(), adButton.Get()})
        if (b) b->SetInteractable(interactable);
}

void GameSalvageCargoWindow::Show(bool withButtons) {
    gameObject().SetActive(true);
    shown_ = true;
    offering_ = withButtons;
    if (engine::ui::CanvasGroup* group = canvas.Get()) {
        group->gameObject().SetActive(true);
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // The skip button is always there: without an offer it is the player's way on, alone in the middle.
    if (engine::ui::Button* ad = adButton.Get()) ad->gameObject().SetActive(withButtons);
    if (engine::ui::Button* skip = skipButton.Get()) {
        skip->gameObject().SetActive(true);
        engine::ui::RectTransform& at = engine::ui::RectTransform::Of(skip->gameObject());
        // The skip button moves between its place beside the advert button and the middle; its
        // height is left as it is.
        at.SetAnchoredPosition({withButtons ? skipBesideAdvertX : 0.0f, at.anchoredPosition().y});
    }
    if (LocalisedUIText* words = body.Get()) words->UpdateString(withButtons ? offerBodyKey : noOfferBodyKey);
    // Needed on every showing, because Hide and OnWatchPressed leave the buttons switched off.
    SetButtons(true);
    if (economy::RewardedAdverts* adverts = Adverts(); withButtons && adverts)
        adverts->OfferShown(CrashSalvagePlacement);
    ScreenSoundCues::Play(shownSound);
}

// Makes the canvas invisible and deaf to input but leaves the object active, because
// CleanUpRoutine goes on running on this component after hiding it. It also clears offering_, so
// code that needs that flag must read it first.
void GameSalvageCargoWindow::Hide() {
    SetButtons(false);
    offering_ = false;
    if (engine::ui::CanvasGroup* group = canvas.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

// The window's own listeners hear first, then the trains, which get the result in their own enum:
// anything other than CONTINUE_ROUND becomes DO_END_GAME.
void GameSalvageCargoWindow::Finish(CrashResult result) {
    if (salvageFinished.HasSubscribers()) salvageFinished.Invoke(result);
    // The trains and their crash lives follow the salvage's end too.
    engine::Event<CargoSalvageResult>& salvaged = TrainsRound::Of(*this).moving.OnCargoSalvageFinished;
    if (salvaged.HasSubscribers())
        salvaged.Invoke(result == CrashResult::CONTINUE_ROUND ? CargoSalvageResult::CONTINUE_ROUND
                                                              : CargoSalvageResult::DO_END_GAME);
}

// With an offer open, skipping declines it and reports DO_END_GAME through Finish. Without one,
// only movedOn is raised and no result is reported.
void GameSalvageCargoWindow::OnSkipPressed() {
    if (!offering_) {
        // No offer to decline: the round has ended already, the press only hurries its end on.
        if (!shown_) return;
        Hide();
        ScreenSoundCues::Play(skippedSound);
        if (movedOn.HasSubscribers()) movedOn.Invoke();
        return;
    }
    Hide();
    ScreenSoundCues::Play(skippedSound);
    Finish(CrashResult::DO_END_GAME);
}

void GameSalvageCargoWindow::OnWatchPressed() {
    if (!offering_) return;
    // Switched off at once so that a second press cannot ask for another advert. Each path below
    // has to give the player a way on again.
    SetButtons(false);
    if (services_.automatedPlayer && services_.automatedPlayer()) {
        // A roll of 0.8 counts as watched, while 0.75 or less counts as skipped. Without a random
        // source the roll is 0, so the advert is skipped.
        const float roll = services_.random01 ? services_.random01() : 0.0f;
        OnFinishedWatchingAd(roll > 0.75f ? economy::AdvertResult::Finished : economy::AdvertResult::Skipped);
        return;
    }
    // The callbacks may come after the window has been destroyed, so they test this id before
    // touching any member.
    const engine::ObjectId self = id();
    if (services_.networkReachable && !services_.networkReachable()) {
        // The buttons come back once the player has read why nothing plays.
        auto answered = [this, self] {
            if (engine::IsAlive(self) && offering_) SetButtons(true);
        };
        if (services_.showNoNetworkAlert)
            services_.showNoNetworkAlert(answered);
        else
            answered();
        return;
    }
    economy::RewardedAdverts* adverts = Adverts();
    const bool started =
        adverts && adverts->ShowAdWithCallback(CrashSalvagePlacement, [this, self](economy::AdvertResult r) {
            if (engine::IsAlive(self)) OnFinishedWatchingAd(r);
        });
    if (!started) {
        // An advert that does not start leaves the player the way out, a moment later.
        engine::StartRoutine(*this, SkipAfterRefusedAdvert());
        return;
    }
    // An advert that starts but never reports must not keep the player here for ever.
    StopWaitingForAdvert();
    // The handle is kept so that the start of the video or its result can stop the wait.
    waitingForAdToNotPlayRoutine_ =
        engine::StartRoutine(*this, WaitForTapsToEnableSkip(secondsToWaitAfterAttemptedWatchToEnableFailing,
                                                            numberOfTapsRequiredAfterWaiting));
}

// Only the skip button comes back. offering_ is still true, so pressing it declines the offer and
// ends the game.
engine::Routine GameSalvageCargoWindow::SkipAfterRefusedAdvert() {
    co_await engine::WaitSeconds{SKIP_AFTER_REFUSED_ADVERT_SECONDS};
    if (engine::ui::Button* skip = skipButton.Get()) skip->SetInteractable(true);
}

// After the waiting time, the given number of presses anywhere on the screen turns the skip button
// back on. With zero taps it comes back as soon as the time is up.
engine::Routine GameSalvageCargoWindow::WaitForTapsToEnableSkip(float seconds, int taps) {
    co_await engine::WaitSeconds{seconds};
    int pressed = 0;
    while (pressed < taps) {
        co_await engine::NextFrame{};
        const bool touchDown =
            engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
        // Touch and mouse are joined in one test, so a tap reported as both in the same frame
        // counts once.
        if (touchDown || engine::Input::GetMouseButtonDown(0)) ++pressed;
    }
    if (engine::ui::Button* skip = skipButton.Get()) skip->SetInteractable(true);
    // Clears its own handle on the way out, so StopWaitingForAdvert does not try to stop a routine
    // that has ended.
    waitingForAdToNotPlayRoutine_ = {};
}

// Does nothing when no wait is running, so callers need not check first.
void GameSalvageCargoWindow::StopWaitingForAdvert() {
    if (!waitingForAdToNotPlayRoutine_.IsSet()) return;
    engine::StopRoutine(waitingForAdToNotPlayRoutine_);
    waitingForAdToNotPlayRoutine_ = {};
}

void GameSalvageCargoWindow::OnFinishedWatchingAd(economy::AdvertResult result) {
    StopWaitingForAdvert();
    switch (result) {
        case economy::AdvertResult::Skipped:
            // OnSkipPressed takes the path without an offer when this is false, which would raise
            // movedOn and never call Finish.
            offering_ = true;
            OnSkipPressed();
            break;
        case economy::AdvertResult::Failed:
            // A failed advert leaves the offer open: the player can try again or skip.
            SetButtons(true);
            break;
        case economy::AdvertResult::Finished:
            if (services_.blockInterstitials) services_.blockInterstitials(blockAdsSeconds);
            engine::StartRoutine(*this, CleanUpRoutine());
            break;
    }
}

engine::Routine GameSalvageCargoWindow::CleanUpRoutine() {
    Hide();
    // Both flags are cleared before salvageBegun is raised. Left over from an earlier salvage they
    // would end the wait at once, and clearing them later could wipe what a listener's collection
    // had set.
    hasCollectedCargo = false;
    hasCollectedCarriages = false;
    if (LevelStats* stats = services_.stats.Get()) stats->ReclaimDestroyedCargo();
    ScreenSoundCues::Play(begunSound);
    if (salvageBegun.HasSubscribers()) salvageBegun.Invoke();
    GameEventSources::CargoSalvageBegun.Invoke();
    // This routine does not start the collections; the wait lasts until StartWreckCollections has
    // been called and both of its routines are through.
    co_await engine::WaitUntil{[this] { return hasCollectedCargo && hasCollectedCarriages; }};
    Finish(CrashResult::CONTINUE_ROUND);
}

// The two collections run side by side and may end in either order.
void GameSalvageCargoWindow::StartWreckCollections() {
    engine::StartRoutine(*this, CarriageCollection());
    engine::StartRoutine(*this, CargoCollection());
}

engine::Routine GameSalvageCargoWindow::CarriageCollection() {
    TrainCrashManager* crashes = services_.crashes.Get();
    if (crashes) {
        std::vector<Carriage*> carriages = crashes->RemoveAllCrashedCarsToBeCleaned();
        // The stars are taken off the crash manager's list, but the null list passed below means
        // that none are collected for the player.
        crashes->RemoveAllStarsToBeCleared();
        co_await carriageCleaner.CleanUpCarriageCoroutine(std::move(carriages), nullptr);
    }
    // Looked up again because the manager may have gone during the animation.
    if ((crashes = services_.crashes.Get())) crashes->DeliverUndeliveredTrains();
    // Set even when there is no crash manager, so that CleanUpRoutine's wait can end.
    hasCollectedCarriages = true;
    if (LevelStats* stats = services_.stats.Get()) stats->UndoCrash();
}

engine::Routine GameSalvageCargoWindow::CargoCollection() {
    co_await engine::WaitSeconds{delayBeforeCargoCollection};
    TrainCrashManager* crashes = services_.crashes.Get();
    const std::vector<Carriage::CargoLoad> cargo =
        crashes ? crashes->RemoveAllCargoToBeCleared() : std::vector<Carriage::CargoLoad>{};
    for (const Carriage::CargoLoad& load : cargo) {
        // The piece may have gone or be of another type. Its load is still banked by kind; only
        // the delivery mark and the return to the pool need the object.
        auto* piece = dynamic_cast<TrainCargo*>(load.piece.Get());
        if (piece) CargoDeliveryManager::MarkCargoSuccessfullyDelivered(*piece);
        // The wreck's cargo stands in the count-up's boxes, given back to play by the salvage: their
        // collection pass sends its coins flying from the queue of the round's reward.
        if (LevelStats* stats = services_.stats.Get())
            stats->ImmediateBankCargo(cargo::Make(load.cargoKind), CurrencyQueueID::LEVEL_REWARD);
        // Returned last, after the piece has been marked and its load banked.
        if (piece) CargoSpawnPool::StaticReturn(*piece);
    }
    hasCollectedCargo = true;
}

// Null without a purchases service, so callers test the result before using it.
economy::RewardedAdverts* GameSalvageCargoWindow::Adverts() const {
    return services_.purchases ? services_.purchases->adverts() : nullptr;
}

}  // namespace sy

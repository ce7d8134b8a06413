/*
 * Plays a star celebration as one routine, StarsRoutine, started by Begin when the bound state is
 * entered or by DoCollectStars with no state at all. The spread and the fly-together are both
 * lists of Flight records that Advance places from a running clock until it reports nothing left
 * in motion. Taps reach the routine through one flag, isWaitingForClick, which it reads between
 * frames. At the end the round goes on through the window if there is one, else through the state
 * itself, so state_ has to be set before the routine starts.
 */
#include "roundscreens/postgame/post_game_stars_screen.h"

#include <algorithm>

#include "core/containers/shuffle_bag.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/postgame/game_canvas_background.h"
#include "roundscreens/postgame/game_state_canvas.h"
#include "roundscreens/postgame/post_game_completed_star_level_state.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameStarsScreen);

void PostGameStarsScreen::Bind(engine::Ref<LevelStats> stats, PostGameCompletedStarLevelState& state) {
    stats_ = stats;
    subscriptions_ += state.enteredCollectStarsState.Subscribe(
        [this](PostGameCompletedStarLevelState& entered) { Begin(&entered); });
}

void PostGameStarsScreen::Start() {
    subscriptions_ +=
        GameCanvasBackground::OnGameCanvasBackgroundClicked.Subscribe([this] { OnBackgroundTapped(); });
    // A routine begun before Start is already showing the screen, and hiding it here would blank
    // the celebration.
    if (running_) return;
    // Hidden without the window's hide steps: a finished hide would hand the round on.
    if (GameStateCanvas* w = window.Get()) w->canvas().alpha = 0.0f;
    if (engine::GameObject* go = screenObject.Get()) go->SetActive(false);
}

void PostGameStarsScreen::OnDestroy() {
    subscriptions_.Clear();
}

void PostGameStarsScreen::OnBackgroundTapped() {
    if (isActiveAndEnabled() && running_) isWaitingForClick = false;
}

void PostGameStarsScreen::Begin(PostGameCompletedStarLevelState* state) {
    state_ = state;
    isWaitingForClick = true;
    // Missing statistics count as no stars: the routine still plays its sounds and moves the round
    // on.
    const LevelStats* stats = stats_.Get();
    engine::StartRoutine(*this, StarsRoutine(stats ? stats->starsCollected : 0));
}

void PostGameStarsScreen::DoCollectStars(int stars) {
    state_ = nullptr;
    isWaitingForClick = true;
    engine::StartRoutine(*this, StarsRoutine(stars));
}

// Places each star for the given time and tells whether one is still under way. With a delay of
// 0.2 and a duration of 0.5, an elapsed time of 0.45 gives t = 0.5; before the delay has passed t
// is held at 0 and still counts as moving. A duration of zero puts the star at its goal at once,
// and a star that has gone is passed over, so it cannot keep the loop alive.
bool PostGameStarsScreen::Advance(std::vector<Flight>& flights, float elapsed, engine::EaseType ease) const {
    bool moving = false;
    for (Flight& f : flights) {
        engine::Transform* star = f.star.Get();
        if (!star) continue;
        const float t = f.duration > 0.0f ? std::clamp((elapsed - f.delay) / f.duration, 0.0f, 1.0f) : 1.0f;
        if (t < 1.0f) moving = true;
        const float e = engine::Ease(ease, t, 0.0f, 1.0f, 1.0f);
        star->localPosition = f.from + (f.to - f.from) * e;
    }
    return moving;
}

engine::Routine PostGameStarsScreen::StarsRoutine(int count) {
    running_ = true;
    skipped_ = false;
    GameStateCanvas* shownBy = state_.Get() ? window.Get() : nullptr;
    if (shownBy) {
        shownBy->FadeIn();  // its state's entry has begun the fade already
    } else if (engine::GameObject* go = screenObject.Get()) {
        go->SetActive(true);
        if (GameStateCanvas* w = window.Get()) w->canvas().alpha = 1.0f;
    }
    co_await engine::NextFrame{};  // the screen's objects are live from the next frame
    engine::Transform* container = starContainer.Get();
    const engine::Vector3 origin = starsComeFrom.Get() ? starsComeFrom->localPosition : engine::Vector3(0.0f);
    ShuffleBagCollection<std::size_t> bag;
    for (std::size_t i = 0; i < attachPositions.size(); ++i)
        bag.Add(i);

    // The spread: each star from the origin to its place.
    std::vector<Flight> flights;
    // Without a container, a prefab or places no star is made, yet the routine runs on, so the
    // round is not held up.
    for (int i = 0; i < count && container && starPrefab && !attachPositions.empty(); ++i) {
        engine::GameObject& made = engine::Instantiate(*starPrefab, container);
        made.transform().localPosition = origin;
        stars_.emplace_back(&made.transform());
        engine::Vector3 to = attachPositions[bag.Next()];
        if (!randomOffsets.empty()) {
            // The offset goes by the star's number, not by the place drawn: with 16 places and 5
            // offsets star 7 takes offset 2, while star 16 wraps to 0 and takes offset 0.
            const std::size_t at = static_cast<std::size_t>(i) % attachPositions.size();
            to += randomOffsets[at % randomOffsets.size()];
        }
        flights.push_back(
            {&made.transform(), origin, to, spreadOutDelay.RandomValue(), spreadOutDuration.RandomValue()});
    }
    ScreenSoundCues::Play(startSound);
    ScreenSoundCues::Play(loopSound);
    ScreenSoundCues::Play(sparkleSound);
    for (float elapsed = 0.0f; Advance(flights, elapsed, spreadOutEase);) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }

    // The fly-together; a tap in its first seconds hurries it tenfold.
    const double began = engine::Time::realtimeSinceStartup();
    const engine::Vector3 target = starsFlyTo.Get() ? starsFlyTo->localPosition : engine::Vector3(0.0f);
    for (Flight& f : flights) {
        // The clock restarts at zero for this flight, so it has to begin where the star now is.
        if (const engine::Transform* star = f.star.Get()) f.from = star->localPosition;
        f.to = target;
        f.delay = collectDelay.RandomValue();
        f.duration = collectDuration.RandomValue();
    }
    // Set again so that a tap made during the spread does not hurry the fly-together.
    isWaitingForClick = true;
    float speed = 1.0f;
    for (float elapsed = 0.0f; Advance(flights, elapsed, collectEase);) {
        const LevelStats* stats = stats_.Get();
        const bool levelledUp = stats && stats->didLevelUpDuringRound;
        // Only time still to come is sped up, so the stars do not jump: a frame of 0.02 seconds
        // adds 0.2. After a level-up or past the limit a tap changes nothing here, but it stays
        // recorded and ends the idle wait below.
        if (!isWaitingForClick && !skipped_ && !levelledUp &&
            engine::Time::realtimeSinceStartup() - began < timeToFillBeforeSnap) {
            skipped_ = true;
            speed = 10.0f;
            if (engine::AudioManager* audio = engine::AudioManager::Instance())
                audio->StopAllOfSound(startSound);
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime() * speed;
    }
    for (const auto& ref : stars_)
        if (engine::Transform* star = ref.Get()) engine::Destroy(&star->gameObject());
    stars_.clear();
    if (skipped_) {
        ScreenSoundCues::Play(quickSound);
        co_await engine::WaitSeconds{1.5f};
    } else {
        for (float left = maxFullIdleTime; left > 0.0f && isWaitingForClick;) {
            co_await engine::NextFrame{};
            left -= engine::Time::deltaTime();
        }
    }
    ScreenSoundCues::Play(stopSound);
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) {
        audio->StopAllOfSound(loopSound);
        audio->StopAllOfSound(sparkleSound);
    }
    co_await engine::WaitSeconds{finishDelay};
    running_ = false;
    // Looked up afresh, as the state may have gone during the waits.
    PostGameCompletedStarLevelState* state = state_.Get();
    if (GameStateCanvas* w = window.Get(); w && state) {
        // The state's window hands the round on once it has faded out.
        w->CloseWindow();
        co_return;
    }
    // Reached without a window or without a state; nothing fades then, so the screen is switched
    // off directly.
    if (state) state->FinishState();
    if (engine::GameObject* go = screenObject.Get()) go->SetActive(false);
}

}  // namespace sy

/*
 * Builds a row of star medals on the first enabling that has a city, then chooses which one to
 * show as selected. Bind has to come before that enabling, since OnEnable does nothing without a
 * city. Later enablings keep the same medals and let each one resume. Separately, a tap on a
 * locked medal arrives through selectedLockedLevel and restarts the bubble's clock, which Update
 * turns into alpha and scale until the bubble is switched off.
 */
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/text/text.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardStarMedalsPanel);

namespace {

// Replaces every "{0}" and then every "{1}". With the names B (locked) and A (below), "Complete
// {1} to unlock {0}" becomes "Complete A to unlock B". The search resumes after the inserted text,
// so a name that contains its own key cannot loop forever.
std::string FillLevelNames(std::string format, const std::string& locked, const std::string& below) {
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", locked}, {"{1}", below}})
        for (std::size_t at = format.find(key); at != std::string::npos;
             at = format.find(key, at + value.size()))
            format.replace(at, key.size(), value);
    return format;
}

// An empty curve counts as zero seconds long, which makes Update hide the bubble at once.
float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.back().time;
}

}  // namespace

void GameRewardStarMedalsPanel::Bind(std::shared_ptr<StarMedalCity> city,
                                     std::function<StarMedalRound()> results) {
    city_ = std::move(city);
    // The function is only stored here; BuildMedals calls it, so the results are read as they
    // stand at that moment.
    results_ = std::move(results);
}

void GameRewardStarMedalsPanel::Start() {
    subscriptions_ += selectedLockedLevel.Subscribe(
        [this](GameRewardStarMedal& medal, int level) { ShowLockedBubble(medal, level); });
    if (engine::ui::Button* close = unlockDifficultyInfoBubble.closeButton.Get())
        subscriptions_ += close->onClick.Subscribe([this] {
            UnlockData& bubble = unlockDifficultyInfoBubble;
            // Closing jumps ahead to the curves' closing part. The max keeps a bubble that is
            // already past that point from going back.
            bubble.time = std::max(bubble.time, bubble.skipToTimeOnClose);
        });
}

void GameRewardStarMedalsPanel::OnDestroy() {
    subscriptions_.Clear();
}

void GameRewardStarMedalsPanel::BuildMedals() {
    // Set before the checks, so a build that fails logs its error once and is not tried again on
    // each enabling.
    built_ = true;
    if (results_) round_ = results_();
    const int maxLevel = city_->MaxLevel();
    engine::Transform* parent = medalPrefabParent.Get();
    if (!starMedalPrefab || !parent) {
        engine::Log::Error(
            "GameRewardStarMedalsPanel: no medal template or parent; the star tab shows no medals");
        return;
    }
    for (int i = 0; i < maxLevel; ++i) {
        engine::GameObject& made = engine::Instantiate(*starMedalPrefab, parent);
        GameRewardStarMedal* medal = made.GetComponent<GameRewardStarMedal>();
        if (!medal) {
            engine::Log::Error("GameRewardStarMedalsPanel: the medal template has no GameRewardStarMedal");
            // The instance already hangs under the parent, so it is removed before giving up; each
            // further copy would lack the component too.
            engine::Destroy(&made);
            return;
        }
        // With ChaosPlus played, the third medal carries its name (it stands for both Chaos levels).
        const int nameLevel = round_.playedLevel == 3 && i == 2 ? 3 : i;
        medal->Bind(*this, city_, round_);
        medal->SetMedalLevel(i, city_->LevelName(nameLevel));
        medals.emplace_back(medal);
    }
}

void GameRewardStarMedalsPanel::OnEnable() {
    // built_ stays false here, so an enabling after Bind still builds the medals.
    if (!city_) return;
    // The first showing runs the count that building started; a later one resumes or settles it.
    if (!built_) {
        BuildMedals();
    } else {
        for (const auto& ref : medals)
            if (GameRewardStarMedal* medal = ref.Get()) medal->DoOnEnabled();
    }
    SelectAfterEnabling();
    // The sound needs both the top level unlocked and the last medal's animation already shown.
    if (!medals.empty() && city_->UnlockedLevel() >= city_->MaxLevel())
        if (const GameRewardStarMedal* last = medals.back().Get(); last && last->HasShownAnimation())
            ScreenSoundCues::Play(viewAllUnlockedSound);
}

void GameRewardStarMedalsPanel::SelectAfterEnabling() {
    if (medals.empty()) return;
    GameRewardStarMedal* chosen = nullptr;
    // A played level can lie past the last medal: level 3 with three medals gives index 2.
    const int played = std::clamp(round_.playedLevel, 0, static_cast<int>(medals.size()) - 1);
    // The played level's medal goes first while it has something to animate or count; otherwise
    // the city's selected level decides.
    if (GameRewardStarMedal* medal = medals[static_cast<std::size_t>(played)].Get();
        medal && (medal->IsAnimating() || medal->countPending()))
        chosen = medal;
    if (!chosen) {
        const int level = std::clamp(city_->SelectedLevel(), 0, static_cast<int>(medals.size()) - 1);
        chosen = medals[static_cast<std::size_t>(level)].Get();
    }
    if (chosen) chosen->ShowAsSelected();
}

void GameRewardStarMedalsPanel::ShowLockedBubble(GameRewardStarMedal& medal, int level) {
    // The event may carry a medal that is no longer locked; such a tap leaves the bubble alone.
    if (medal.unlockState != GameRewardStarMedal::UnlockState::LOCKED || !city_) return;
    UnlockData& bubble = unlockDifficultyInfoBubble;
    // Restarts the curves, so a tap while the bubble is showing plays it from the beginning.
    bubble.time = 0.0f;
    if (engine::ui::CanvasGroup* group = bubble.warningBubble.Get()) group->gameObject().SetActive(true);
    if (engine::ui::Text* label = bubble.completeLevelLabel.Get())
        label->SetText(FillLevelNames(bubble.completeLevelFormat, city_->LevelName(level),
                                      city_->LevelName(std::max(0, level - 1))));
}

void GameRewardStarMedalsPanel::Update() {
    UnlockData& bubble = unlockDifficultyInfoBubble;
    engine::ui::CanvasGroup* group = bubble.warningBubble.Get();
    if (!group) return;
    // The clock starts at 1e9, far past ordinary curves, so a bubble left active in the layout is
    // hidden by the first update.
    bubble.time += engine::Time::deltaTime();
    // Both curves must still be running, so the shorter one sets the duration: with ends at 2.0 s
    // and 1.5 s the bubble goes at 1.5 s.
    if (bubble.time < LastKeyTime(bubble.showAlphaCurve) &&
        bubble.time < LastKeyTime(bubble.showScaleCurve)) {
        group->alpha = bubble.showAlphaCurve.Evaluate(bubble.time);
        if (engine::Transform* target = bubble.scaleTarget.Get())
            target->localScale = engine::Vector3(bubble.showScaleCurve.Evaluate(bubble.time));
    } else if (group->gameObject().activeSelf()) {
        group->gameObject().SetActive(false);
    }
}

bool GameRewardStarMedalsPanel::IsUnlockingStarRewards() const {
    // A disabled panel reports false even if a medal is part way through, so a hidden tab does not
    // hold the score screen's buttons.
    if (!isActiveAndEnabled() || medals.empty()) return false;
    return std::any_of(medals.begin(), medals.end(), [](const engine::Ref<GameRewardStarMedal>& ref) {
        const GameRewardStarMedal* medal = ref.Get();
        return medal && medal->IsUnlockingStarReward();
    });
}

}  // namespace sy

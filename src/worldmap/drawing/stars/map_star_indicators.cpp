/*
 * Builds and drives a city's row of stars, from folding and opening to choosing a level and
 * handing out rewards. ShowStars creates the stars once; SetFocused and ClearFocus move them
 * between the open and folded layouts. Opening the row also queues claimable rewards in pending_,
 * Update counts their delays down, and ClaimNow passes each to its star. The waiting count is
 * static and so shared by all rows, which is why each queued reward has to be taken off it again.
 */
#include "worldmap/drawing/stars/map_star_indicators.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "playerdata/records/progress_records.h"
#include "playerdata/save/active_save.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"
#include "worldmap/drawing/stars/star_meshes.h"
#include "worldmap/drawing/stars/star_row_difficulty.h"

namespace sy {

namespace {
using engine::Vector3;
using State = MapStarTouchSelector::State;

// With 2 achieved, levels 0 and 1 are complete, 2 is playable and 3 upwards are locked.
State StateFor(int level, int achieved) {
    return level < achieved ? State::Complete : level == achieved ? State::Playable : State::Locked;
}
}  // namespace

engine::Event<bool>& MapStarIndicators::OnWaitingForStarRewardChanged() {
    static engine::Event<bool> event;
    return event;
}

void MapStarIndicators::SetWaitingCount(int count) {
    // The event marks only the crossing between zero and above zero: going from 0 to 1 raises
    // true, 1 to 2 raises nothing. The new count is stored first, so subscribers already read it.
    const bool before = waitingForRewardsCount_ > 0;
    waitingForRewardsCount_ = count;
    const bool after = count > 0;
    if (before != after && OnWaitingForStarRewardChanged().HasSubscribers())
        OnWaitingForStarRewardChanged()(after);
}

std::vector<MapStarTouchSelector*> MapStarIndicators::CreatedStars() const {
    std::vector<MapStarTouchSelector*> out;
    for (const auto& ref : createdStars_)
        if (MapStarTouchSelector* s = ref.Get()) out.push_back(s);
    return out;
}

int MapStarIndicators::GetVisibleStarCount() const {
    int n = 0;
    for (const MapStarTouchSelector* s : CreatedStars())
        n += s->IsComplete() ? 1 : 0;
    return n;
}

Vector3 MapStarIndicators::OpenPosition(int i, int n) const {
    // Centres the row on this object: 3 stars with a spacing of 1.214 sit at -1.214, 0 and 1.214.
    return -spacing * (static_cast<float>(n - 1) * 0.5f) + spacing * static_cast<float>(i);
}

void MapStarIndicators::ShowStars(int achieved, std::shared_ptr<const CityLocation> city) {
    city_ = std::move(city);
    // Later calls keep the existing stars and their states, so `achieved` matters only for the
    // call that builds the row.
    if (createdStars_.empty() && !hiddenForCrashMode_) {
        CreateStars(achieved);
        // Focus may have come before there were stars; the new ones are then opened at once.
        if (isFocused_) SetFocused();
    }
    UpdateMeshes();
    if (city_) UpdateSelectedLevel(city_->CityLevelForCurrentObjective());
}

void MapStarIndicators::CreateStars(int achieved) {
    // Nothing is created here, so createdStars_ stays empty and a later ShowStars tries again.
    if (achieved < 0 || !city_) return;
    const Vector3 start = -spacing * (static_cast<float>(achieved - 1) * 0.5f);
    for (int level = 0; level < city_->MaxLevel(); ++level) {
        engine::GameObject& go = engine::GameObject::Create("Star", &transform());
        go.layer = gameObject().layer;
        auto& star = go.AddComponent<MapStarTouchSelector>();
        star.parent = *this;
        star.index = level;
        star.disabledMesh = StarMeshes::Disabled();
        star.Build(StarMeshes::Empty(), StarMeshes::Earned());
        star.SetLocation(StateFor(level, achieved));
        // With 3 achieved, levels 0 to 2 sit at -1.214, 0 and 1.214, and the higher levels share
        // the last place at 1.214.
        go.transform().localPosition = start + spacing * static_cast<float>(std::min(level, achieved - 1));
        createdStars_.emplace_back(star);
        // A reached level shows a reward only while it can still be claimed; an unreached one
        // shows it as soon as the level has one.
        const bool reached = level < achieved;
        if ((reached && city_->CanReceieveRewardForStarLevel(level)) ||
            (!reached && city_->HasRewardForStarlevel(level)))
            if (rewardServices.makeRewardObject)
                if (engine::GameObject* reward = rewardServices.makeRewardObject(*city_, level))
                    star.ShowLockedReward(*reward);
        // Zero duration applies the folded layout at once; container scale 0 hides the large star.
        star.MoveAndScale(easing, go.transform().localPosition, 0.0f, Vector3(1.0f), 0.0f);
        star.SetFocused(false);
    }
}

void MapStarIndicators::SetFocused() {
    isFocused_ = true;
    // The focus is remembered even while the row is hidden, so ShowAllStars can open it later.
    if (hiddenForCrashMode_) return;
    const std::vector<MapStarTouchSelector*> stars = CreatedStars();
    const int n = static_cast<int>(stars.size());
    for (int i = 0; i < n; ++i) {
        stars[static_cast<std::size_t>(i)]->MoveAndScale(easing, OpenPosition(i, n), 1.0f, focusedScale,
                                                         duration);
        stars[static_cast<std::size_t>(i)]->SetFocused(true);
    }
    if (StarRowDifficulty* d = difficultyIndicator.Get()) d->SetFocused();
    UpdateMeshes();
    // Comes after isFocused_ is set, since ClaimNow refuses rewards for an unfocused row.
    CheckToClaimStarRewardLevels();
}

void MapStarIndicators::ClearFocus() {
    isFocused_ = false;
    pending_.clear();
    // Unfocusing the stars below drops their claim callbacks uncalled, and those would have
    // lowered the count, so it is reset here.
    SetWaitingCount(0);
    if (hiddenForCrashMode_) return;
    // Index of the last completed star, at which the higher ones are stacked; 0 when none is
    // complete.
    const int a = std::max(0, GetVisibleStarCount() - 1);
    const Vector3 start = -spacing * (static_cast<float>(a) * 0.5f);
    const std::vector<MapStarTouchSelector*> stars = CreatedStars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->MoveAndScale(easing, start + spacing * static_cast<float>(std::min(static_cast<int>(i), a)),
                               0.0f, Vector3(1.0f), duration);
        stars[i]->SetFocused(false);
    }
    if (StarRowDifficulty* d = difficultyIndicator.Get()) d->ClearFocus();
}

// Leaves isFocused_ as it is, so ShowAllStars knows which layout to restore.
void MapStarIndicators::HideAllStars() {
    if (hiddenForCrashMode_) return;
    for (MapStarTouchSelector* star : CreatedStars()) {
        star->MoveAndScale(easing, Vector3(0.0f), 0.0f, Vector3(0.0f), duration);
        star->SetFocused(false);
    }
    if (StarRowDifficulty* d = difficultyIndicator.Get()) d->ClearFocus();
    SetVisible(false);
    hiddenForCrashMode_ = true;
}

void MapStarIndicators::ShowAllStars() {
    if (!hiddenForCrashMode_) return;
    // Cleared first, because SetFocused and ClearFocus skip their layout work while it is set.
    hiddenForCrashMode_ = false;
    if (isFocused_)
        SetFocused();
    else
        ClearFocus();
    SetVisible(true);
}

void MapStarIndicators::SetVisible(bool visible) {
    visible_ = visible;
    for (MapStarTouchSelector* star : CreatedStars())
        star->SetVisibleOnMap(visible);
    if (gameObject().activeSelf() != visible) gameObject().SetActive(visible);
}

void MapStarIndicators::UpdateMeshes() {
    // The special event's star while the city's objective runs for one (the map's screens tell).
    const MapLocationLooks* looks = city_ ? MapLocationLooks::Of(*this) : nullptr;
    std::shared_ptr<const engine::Mesh> mesh =
        looks && looks->specialEventStarMesh ? looks->specialEventStarMesh(*city_) : nullptr;
    if (!mesh) mesh = StarMeshes::Empty();
    for (MapStarTouchSelector* star : CreatedStars())
        star->SetStarMesh(mesh);
}

void MapStarIndicators::UpdateSelectedLevel(int level) {
    if (city_)
        if (StarRowDifficulty* d = difficultyIndicator.Get()) d->ShowDifficulty(level, *city_);
    const std::vector<MapStarTouchSelector*> stars = CreatedStars();
    // The level is clamped to the stars that exist: level 7 in a row of 5 selects index 4.
    const int next = stars.empty() ? -1 : std::clamp(level, 0, static_cast<int>(stars.size()) - 1);
    if (next == selected_) return;
    // The list holds only living stars, so the old index may no longer fit it.
    if (selected_ >= 0 && selected_ < static_cast<int>(stars.size()))
        stars[static_cast<std::size_t>(selected_)]->SetSelected(false);
    selected_ = next;
    if (next >= 0) stars[static_cast<std::size_t>(next)]->SetSelected(true);
}

void MapStarIndicators::SelectedNewStar(int level) {
    if (!city_) return;
    const int minimum = city_->GetMinimumAllowedLevel();
    // A blocked tap reports the minimum level and leaves the saved choice alone.
    if (level < minimum) {
        if (MapLocationBase::OnLowerDifficultyBlockedByObjective().HasSubscribers())
            MapLocationBase::OnLowerDifficultyBlockedByObjective()(minimum);
        return;
    }
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    LevelProgress& progress = save->GetLocationProgressFromCityName(city_->name());
    // Level 2 is stood in for by level 3 once that is open; the choice is stored clamped to the unlocked
    // level, and as "follow the unlocked level" (-1) when it is the unlocked level.
    const int unlocked = city_->UnlockedCityLevel();
    // Tapping 2 while 1 is chosen gives 3 when level 4 is unlocked, and 3 is stored. If only level
    // 2 is unlocked, the 3 is clamped back to 2, which equals the unlocked level, so -1 is stored.
    int chosen = level == 2 && city_->SelectedCityLevel() < 3 ? 3 : level;
    chosen = std::clamp(chosen, 0, unlocked);
    progress.selectedCityLevel = chosen == unlocked ? -1 : chosen;
    // The level is read back from the city, as the stored value may be -1.
    UpdateSelectedLevel(city_->SelectedCityLevel());
}

void MapStarIndicators::CheckToClaimStarRewardLevels() {
    if (createdStars_.empty() || hiddenForCrashMode_ || !city_) return;
    // k counts claimable levels only, so the delays have no gaps: if levels 0 and 2 are claimable,
    // they wait 1.0 and 1.5 seconds with the default settings.
    int k = 0;
    for (int level = 0; level < city_->UnlockedCityLevel(); ++level)
        if (city_->CanReceieveRewardForStarLevel(level)) ProcessRewardForIndex(level, k++);
}

void MapStarIndicators::ProcessRewardForIndex(int level, int k) {
    // Counted when queued, so the screens already hold back during the delay.
    SetWaitingCount(waitingForRewardsCount_ + 1);
    pending_.push_back({rewardBaseDelay + rewardDelayPerLevel * static_cast<float>(k), level});
}

void MapStarIndicators::ClaimNow(int level) {
    const std::vector<MapStarTouchSelector*> stars = CreatedStars();
    // Checked again because focus, city state or stars may have changed during the delay; a
    // refused reward still comes off the count.
    const bool can = isFocused_ && isActiveAndEnabled() && city_ &&
                     city_->CanReceieveRewardForStarLevel(level) && level < static_cast<int>(stars.size());
    if (!can) {
        SetWaitingCount(waitingForRewardsCount_ - 1);
        return;
    }
    MapStarTouchSelector& star = *stars[static_cast<std::size_t>(level)];
    const std::shared_ptr<const CityLocation> city = city_;
    // The callbacks run later from the star's Update. They share ownership of the city, hold the
    // star by a reference that may turn up empty, and do not capture the row. The count drops
    // whether or not the claim succeeds, but the level is marked only on success.
    star.ClaimReward(
        [city, level, ref = engine::Ref<MapStarTouchSelector>(star)] {
            MapStarTouchSelector* s = ref.Get();
            return s && rewardServices.claim && rewardServices.claim(*city, level, *s);
        },
        [city, level](bool claimed) {
            SetWaitingCount(waitingForRewardsCount_ - 1);
            if (claimed) city->MarkRewardClaimed(level);
        });
}

void MapStarIndicators::Update() {
    if (pending_.empty()) return;
    const float dt = engine::Time::deltaTime();
    // Due levels are collected and removed before any claim runs, because claiming can raise
    // events whose subscribers may change pending_.
    std::vector<int> due;
    for (PendingReward& p : pending_)
        if ((p.secondsLeft -= dt) <= 0.0f) due.push_back(p.level);
    std::erase_if(pending_, [](const PendingReward& p) { return p.secondsLeft <= 0.0f; });
    for (int level : due)
        ClaimNow(level);
}

void MapStarIndicators::OnDestroy() {
    pending_.clear();
    // The static count outlives this row, so leaving it raised would keep the screens waiting.
    SetWaitingCount(0);
}

}  // namespace sy

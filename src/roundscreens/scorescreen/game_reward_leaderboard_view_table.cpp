#include "roundscreens/scorescreen/game_reward_leaderboard_view_table.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "playerdata/records/progress_records.h"
#include "round/level/level_data.h"
#include "ui/leaderboard/leaderboard_view_table_row.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardLeaderboardViewTable);

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace

int GameRewardLeaderboardViewTable::Board() const {
    return level_ && level_->HasLeaderboard() ? level_->leaderboard : LevelData::LEADERBOARD_INVALID;
}

bool GameRewardLeaderboardViewTable::ActiveAndEnabled() const {
    return isActiveAndEnabled();
}

void GameRewardLeaderboardViewTable::Start() {
    if (engine::ui::Button* open = openLeaderboardButton.Get())
        subscriptions_.push_back(open->onClick.Subscribe([this] { HandleOpenLeaderboardButtonOnClick(); }));
    if (engine::ui::Button* retry = tryAgainButton.Get())
        subscriptions_.push_back(retry->onClick.Subscribe([this] { HandleOnPressedTryAgain(); }));
    subscriptions_.push_back(HighscoreTable::OnSubmittedHighscore.Subscribe(
        [this](const std::string&, bool, int) { HandleOnSubmittedHighscore(); }));
    subscriptions_.push_back(UIPlatformHooks::OnSocialLoggedIn().Subscribe([this] { HandleOnLoggedIn(); }));
    subscriptions_.push_back(
        UIPlatformHooks::OnSocialLoginFailed().Subscribe([this] { HandleOnLoginFailed(); }));
}

void GameRewardLeaderboardViewTable::OnDestroy() {
    *alive_ = false;
    subscriptions_.clear();
}

void GameRewardLeaderboardViewTable::OnEnable() {
    if (!UIPlatformHooks::SocialLoggedIn() || hasSetLeaderboard_) {
        // Not signed in, or filled already (or without a board): nothing new to download now. A filled table
        // keeps its rows.
        if (activeRows_.empty()) ShowCannotConnect();
    } else {
        DownloadLeaderboardForLocation();
    }
    scopeSubscriptions_.clear();
    if (engine::ui::Button* time = toggleTimeScope.Get())
        scopeSubscriptions_.push_back(time->onClick.Subscribe([this] { HandleToggleTimeScope(); }));
    if (engine::ui::Button* users = toggleUserScope.Get())
        scopeSubscriptions_.push_back(users->onClick.Subscribe([this] { HandleToggleUserScope(); }));
    SetScopeTexts();
}

void GameRewardLeaderboardViewTable::OnDisable() {
    scopeSubscriptions_.clear();
}

void GameRewardLeaderboardViewTable::SetScopeTexts() {
    if (engine::ui::Text* t = toggleTimeScopeText.Get())
        t->SetText(Localisation::GetString(
            preferredTimeScope == SocialTimeScope::AllTime ? timeScopeAllTimeString : timeScopeWeeklyString));
    if (engine::ui::Text* t = toggleUserScopeText.Get())
        t->SetText(Localisation::GetString(friendsOnly ? userScopeFriendsString : userScopeWorldString));
}

void GameRewardLeaderboardViewTable::ShowCannotConnect() {
    SetShown(spinner, false);
    SetShown(scrollArea, false);
    SetShown(cantConnectPanel, true);
}

void GameRewardLeaderboardViewTable::DownloadLeaderboardForLocation() {
    SetInteractable(openLeaderboardButton, Board() != LevelData::LEADERBOARD_INVALID);
    SetShown(cantConnectPanel, false);
    SetShown(scrollArea, true);
    LoadDetails();
}

void GameRewardLeaderboardViewTable::LoadDetails() {
    const int board = Board();
    if (board == LevelData::LEADERBOARD_INVALID) {
        ShowCannotConnect();
        hasSetLeaderboard_ = true;
        return;
    }
    ClearTableAndShowSpinner();
    if (!UIPlatformHooks::SocialLoggedIn()) {
        if (!waitingForLogin_) {
            waitingForLogin_ = true;
            if (UIPlatformHooks::Get().socialLogin) UIPlatformHooks::Get().socialLogin();
        }
        return;
    }
    StartedDownloadingLeaderboard();
    const auto& download = UIPlatformHooks::Get().downloadScores;
    auto done = [this, alive = alive_](std::vector<SocialBoardScore> scores) {
        if (!*alive) return;
        isDownloadingLeaderboard_ = false;
        retrievedScoresFromServer_ = true;
        cachedScores_ = std::move(scores);
    };
    if (download) {
        download(board, preferredTimeScope, friendsOnly, std::move(done));
    } else {
        done({});
    }
}

void GameRewardLeaderboardViewTable::ClearTableAndShowSpinner() {
    for (const engine::Ref<LeaderboardViewTableRow>& row : activeRows_)
        if (LeaderboardViewTableRow* r = row.Get()) engine::Destroy(r->gameObject());
    activeRows_.clear();
    SetShown(spinner, true);
}

void GameRewardLeaderboardViewTable::StartedDownloadingLeaderboard() {
    isWaitingForLeaderboardDownload_ = true;
    isDownloadingLeaderboard_ = true;
    SetInteractable(toggleTimeScope, false);
    SetInteractable(toggleUserScope, false);
}

void GameRewardLeaderboardViewTable::StoppedDownloadingLeaderboard() {
    isWaitingForLeaderboardDownload_ = false;
    isDownloadingLeaderboard_ = false;
    SetInteractable(toggleTimeScope, true);
    SetInteractable(toggleUserScope, true);
}

void GameRewardLeaderboardViewTable::Update() {
    if (waitingForLogin_) {
        timeSpentWaiting_ += engine::Time::deltaTime();
        if (timeSpentWaiting_ > maxTimeToWaitForLogin) HandleOnLoginFailed();
    }
    if (retrievedScoresFromServer_) {
        retrievedScoresFromServer_ = false;
        // The back end sends no pictures: the rows show their default ones at once.
        ProcessScores(cachedScores_);
    }
    if (isWaitingForLeaderboardDownload_ && !isDownloadingLeaderboard_) StoppedDownloadingLeaderboard();
}

void GameRewardLeaderboardViewTable::ProcessScores(const std::vector<SocialBoardScore>& scores) {
    if (!ActiveAndEnabled() || hasSetLeaderboard_) return;
    if (scores.empty()) {
        ShowCannotConnect();
        return;
    }
    std::vector<LeaderboardData> entries;
    for (const SocialBoardScore& score : scores) {
        if (!score.userFound) continue;  // a player without a profile has no name to show
        if (score.isLocalUser) CheckAndUpdateLocalHighscoresWithScoreFromServer(score.score);
        entries.push_back({score.name, score.score, score.rank});
    }
    LoadScores(entries);
}

void GameRewardLeaderboardViewTable::LoadScores(const std::vector<LeaderboardData>& entries) {
    SetShown(spinner, false);
    engine::ui::RectTransform* container = rowContainer.Get();
    if (rowPrefab && container) {
        for (const LeaderboardData& entry : entries) {
            if (static_cast<int>(activeRows_.size()) >= maxToShow) break;
            engine::GameObject& made = engine::Instantiate(*rowPrefab, &container->transform());
            LeaderboardViewTableRow* row = made.GetComponent<LeaderboardViewTableRow>();
            if (!row) {
                engine::Log::Error(
                    "GameRewardLeaderboardViewTable: the row template has no LeaderboardViewTableRow");
                engine::Destroy(made);
                break;
            }
            row->SetScore(entry.name, entry.score, entry.rank);
            row->SetPic(nullptr);
            activeRows_.emplace_back(row);
        }
        const float n = static_cast<float>(activeRows_.size());
        const float height =
            std::max(MIN_CONTAINER_HEIGHT, rowHeight * n + rowSpacing * std::max(0.0f, n - 1.0f));
        container->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
    }
    if (engine::GameObject* area = scrollArea.Get())
        if (auto* scroll = area->GetComponent<engine::ui::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1.0f);
    hasSetLeaderboard_ = true;
}

void GameRewardLeaderboardViewTable::CheckAndUpdateLocalHighscoresWithScoreFromServer(
    std::int64_t serverScore) {
    if (!level_ || !level_->HasLeaderboard()) return;
    RoundHighScores* scores = highScores_ ? highScores_() : nullptr;
    if (level_->GetHighScore(scores) < serverScore) {
        engine::Log::Error("Updating local high-score from Game Center ({0})", serverScore);
        level_->SetHighscoreFromServer(scores, static_cast<int>(serverScore));
    }
}

void GameRewardLeaderboardViewTable::HandleOnLoggedIn() {
    promptIfLoginFailed_ = false;
    if (isTryingToOpenLeaderboard_) {
        isTryingToOpenLeaderboard_ = false;
        if (UIPlatformHooks::Get().forceOpenLeaderboard)
            UIPlatformHooks::Get().forceOpenLeaderboard(Board(), preferredTimeScope);
    }
    if (waitingForLogin_) {
        waitingForLogin_ = false;
        if (ActiveAndEnabled()) DownloadLeaderboardForLocation();
    }
}

void GameRewardLeaderboardViewTable::HandleOnLoginFailed() {
    const auto force = [this] {
        if (UIPlatformHooks::Get().forceOpenLeaderboard)
            UIPlatformHooks::Get().forceOpenLeaderboard(Board(), preferredTimeScope);
    };
    if (promptIfLoginFailed_) {
        promptIfLoginFailed_ = false;
        force();
    }
    if (isTryingToOpenLeaderboard_) {
        isTryingToOpenLeaderboard_ = false;
        force();
    }
    if (waitingForLogin_) {
        waitingForLogin_ = false;
        if (ActiveAndEnabled()) ShowCannotConnect();
    }
}

void GameRewardLeaderboardViewTable::HandleOpenLeaderboardButtonOnClick() {
    isTryingToOpenLeaderboard_ = true;
    waitingForLogin_ = true;
    if (UIPlatformHooks::SocialLoggedIn()) {
        if (UIPlatformHooks::Get().openLeaderboard)
            UIPlatformHooks::Get().openLeaderboard(Board(), preferredTimeScope);
        isTryingToOpenLeaderboard_ = false;
        waitingForLogin_ = false;
    } else if (UIPlatformHooks::Get().socialLogin) {
        UIPlatformHooks::Get().socialLogin();
    }
}

void GameRewardLeaderboardViewTable::HandleOnPressedTryAgain() {
    if (!UIPlatformHooks::NetworkReachable()) {
        if (UIPlatformHooks::Get().showInternetUnavailable) UIPlatformHooks::Get().showInternetUnavailable();
        return;
    }
    ++numPressesOfTryAgain_;
    if (numPressesOfTryAgain_ > maxPressesBeforeForceMessage) {
        numPressesOfTryAgain_ = 0;
        promptIfLoginFailed_ = false;
        if (UIPlatformHooks::Get().forceOpenLeaderboard)
            UIPlatformHooks::Get().forceOpenLeaderboard(Board(), preferredTimeScope);
        return;
    }
    promptIfLoginFailed_ = true;
    DownloadLeaderboardForLocation();
}

void GameRewardLeaderboardViewTable::HandleToggleTimeScope() {
    preferredTimeScope =
        preferredTimeScope == SocialTimeScope::AllTime ? SocialTimeScope::Week : SocialTimeScope::AllTime;
    SetScopeTexts();
    hasSetLeaderboard_ = false;
    DownloadLeaderboardForLocation();
}

void GameRewardLeaderboardViewTable::HandleToggleUserScope() {
    friendsOnly = !friendsOnly;
    SetScopeTexts();
    hasSetLeaderboard_ = false;
    DownloadLeaderboardForLocation();
}

void GameRewardLeaderboardViewTable::HandleOnSubmittedHighscore() {
    if (!ActiveAndEnabled()) return;
    hasSetLeaderboard_ = false;
    DownloadLeaderboardForLocation();
}

}  // namespace sy

/*
 * Connects the game to the current game service: sign-in, score posts and downloads, and
 * achievement progress. A sign-in runs from Authenticate to HandleLoginFinished, which tells
 * listeners through OnLoggedIn or OnLoginFailed. Score downloads end in FinishScores, which adds
 * the profiles of the users before calling back. Achievement progress is written to the save
 * before it is sent, and LoadAchievements later sends what the service lacks. The busy flags set
 * along the way are what GetState reports, and service answers check alive_ before they touch the
 * object.
 */
#include "services/social/zintu_social.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/routines/coroutine_runner.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "round/scoring/level_stats_progress_link.h"
#include "services/social/leaderboard_list.h"

namespace sy {

// Several flags can be set at once, and the order of the tests decides which one is reported: a
// score download hides a highscore post running beside it. Without a sign-in the download and post
// flags are not looked at.
ZintuSocial::State ZintuSocial::GetState() {
    const ZintuSocial* self = instance();
    if (!self) return State::Uninitialised;
    if (!self->IsLoggedIn()) return self->loggingIn ? State::LoggingIn : State::None;
    if (self->downloadingScores) return State::DownloadingScores;
    if (self->downloadingFriends) return State::DownloadingFriends;
    if (self->downloadingAchievements) return State::DownloadingAchievements;
    if (self->postingHighscore) return State::PostingHighscore;
    return State::LoggedIn;
}

std::string ZintuSocial::GetUserName() {
    const ZintuSocial* self = instance();
    if (!self || !self->IsLoggedIn()) return UNKNOWN_NAME;
    return IGameServices::Current().LocalUserName();
}

void ZintuSocial::OnDestroy() {
    *alive_ = false;
    SingletonBehaviour::OnDestroy();
}

// Runs once per object, and silently; later calls do nothing even if that sign-in failed. Further
// tries go through Authenticate.
void ZintuSocial::InitialAuthentication() {
    if (initialised) return;
    initialised = true;
    Authenticate(true);
}

void ZintuSocial::Authenticate(bool silentAuth) {
    // Set before the request, because a service may answer within the call. HandleLoginFinished
    // would otherwise ignore that answer and the flag would then stay set.
    loggingIn = true;
    IGameServices::Current().Authenticate(silentAuth, [this, alive = alive_](bool ok) {
        if (*alive) HandleLoginFinished(ok);
    });
}

void ZintuSocial::HandleLoginFinished(bool didLogIn) {
    if (!loggingIn) return;  // a late or repeated answer
    // Cleared before the events, so listeners no longer see a sign-in in progress and one that
    // starts a new sign-in keeps its flag.
    loggingIn = false;
    if (didLogIn) {
        OnLoggedIn.Invoke();
    } else {
        OnLoginFailed.Invoke();
    }
}

// When not signed in this starts a sign-in with silent off and returns false. The caller's request
// is not remembered, so it has to be made again after the sign-in.
bool ZintuSocial::EnsureLoggedIn() {
    if (IsLoggedIn()) return true;
    Authenticate(false);
    return false;
}

void ZintuSocial::ShowAchievementsUI() {
    if (EnsureLoggedIn()) IGameServices::Current().ShowAchievementsUI();
}

void ZintuSocial::ShowLeaderboardUI() {
    if (EnsureLoggedIn()) IGameServices::Current().ShowLeaderboardUI(std::nullopt);
}

bool ZintuSocial::OpenLeaderboard(LeaderboardId id, LeaderboardTimeScope time) {
    if (!EnsureLoggedIn()) return false;
    ForceOpenLeaderboard(id, time);
    return true;
}

// Skips the sign-in check that OpenLeaderboard makes, and does not use the time scope. An id
// without a key is passed on as an empty optional, the same value ShowLeaderboardUI sends for no
// particular board.
void ZintuSocial::ForceOpenLeaderboard(LeaderboardId id, LeaderboardTimeScope) {
    IGameServices::Current().ShowLeaderboardUI(LeaderboardUtils::ID(id));
}

// Without a sign-in the score is dropped here without a log line, and the highscore table is not
// told.
void ZintuSocial::PostHighscore(LeaderboardId id, std::int32_t score) {
    if (!IsLoggedIn()) return;
    const std::optional<std::string> key = LeaderboardUtils::ID(id);
    if (!key) {
        engine::Log::Error("Leaderboard {0} has no key; the score {1} is not posted", ToString(id), score);
        return;
    }
    postingHighscore = true;
    IGameServices::Current().ReportScore(*key, score, [this, alive = alive_, id, score](bool success) {
        if (!*alive) return;
        postingHighscore = false;
        // The table is told of failures too, through the success value. The score goes along with
        // it, so the table can tell which score the answer is for.
        if (PlayerProgression* p = PlayerProgression::instance(); p && p->activePlayerData())
            p->activePlayerData()->GetHighscoreTable().MarkHighscoreRecorded(
                PlayerProgressionStatsLink::LeaderboardName(static_cast<int>(id)), success, score);
    });
}

// Every path ends in done, which clears downloadingScores and calls back once. Invalid and empty
// results both give the caller two empty lists; only the invalid one is logged.
void ZintuSocial::FinishScores(const std::string& key, bool valid, std::vector<SocialScore> scores,
                               ScoresCallback callback) {
    auto done = [this, alive = alive_, callback](std::vector<SocialScore> s, std::vector<SocialProfile> p) {
        if (*alive) downloadingScores = false;
        if (callback) callback(std::move(s), std::move(p));
    };
    if (!valid) {
        engine::Log::Error("Leaderboard [{0}] returned invalid data!", key);
        done({}, {});
        return;
    }
    if (scores.empty()) {
        done({}, {});
        return;
    }
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const SocialScore& s : scores) {
        // Asks for each user once, in the order of first appearance: rows by a, b and a request a
        // and b.
        if (seen.insert(s.userId).second) ids.push_back(s.userId);
    }
    IGameServices::Current().LoadUsers(
        ids, [done, scores = std::move(scores)](std::vector<SocialProfile> profiles) mutable {
            done(std::move(scores), std::move(profiles));
        });
}

void ZintuSocial::DownloadScoresForLevel(LeaderboardId id, LeaderboardTimeScope time,
                                         LeaderboardUserScope users, ScoresCallback callback) {
    // Set before the early exit as well, because FinishScores clears it on both paths.
    downloadingScores = true;
    const std::string key = LeaderboardUtils::ID(id).value_or("");
    if (!IsLoggedIn() || key.empty()) {
        // Passed as valid, so being signed out or having no key gives an empty result without an
        // error in the log. The callback then runs before this method returns.
        FinishScores(key, true, {}, std::move(callback));
        return;
    }
    IGameServices::Current().LoadScores(
        key, users, time, 1, SCORE_ROWS,
        [this, alive = alive_, key, callback](bool valid, std::vector<SocialScore> scores) {
            if (*alive) FinishScores(key, valid, std::move(scores), callback);
        });
}

// Same course as DownloadScoresForLevel, but the service picks the rows around the local user, so
// there is no start row or scope to give.
void ZintuSocial::DownloadScoresAroundPlayer(LeaderboardId id, ScoresCallback callback) {
    downloadingScores = true;
    const std::string key = LeaderboardUtils::ID(id).value_or("");
    if (!IsLoggedIn() || key.empty()) {
        FinishScores(key, true, {}, std::move(callback));
        return;
    }
    IGameServices::Current().LoadScoresAroundUser(
        key, SCORE_ROWS, [this, alive = alive_, key, callback](bool valid, std::vector<SocialScore> scores) {
            if (*alive) FinishScores(key, valid, std::move(scores), callback);
        });
}

// Looks at the local user first, then friends, then the given profiles, so the first match wins
// when an id is in more than one. The result is a copy and outlives the lists made for the loop.
std::optional<SocialProfile> ZintuSocial::GetUserWithID(const std::vector<SocialProfile>& profiles,
                                                        const std::string& id) {
    const IGameServices& services = IGameServices::Current();
    if (services.IsAuthenticated() && services.LocalUserId() == id)
        return SocialProfile{services.LocalUserId(), services.LocalUserName()};
    for (const std::vector<SocialProfile>& list : {services.Friends(), profiles}) {
        for (const SocialProfile& p : list) {
            if (p.id == id) return p;
        }
    }
    return std::nullopt;
}

bool ZintuSocial::IsLoggedInUser(const SocialProfile& profile) {
    return profile.id == IGameServices::Current().LocalUserId();
}

void ZintuSocial::LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> callback) {
    // The callback is not called in this case, so a caller must not wait for it without a sign-in.
    if (!IsLoggedIn()) return;
    downloadingAchievements = true;
    IGameServices::Current().LoadAchievements(
        [this, alive = alive_, callback](std::vector<SocialAchievementState> states) {
            if (!*alive) return;
            // Progress the save kept while offline goes to the service now, and counts at once.
            PlayerProgression* progression = PlayerProgression::instance();
            if (progression && progression->activePlayerData()) {
                for (const auto& [key, value] : progression->activePlayerData()->intDataStore) {
                    // rfind with position 0 matches only at the start of the key, so this skips
                    // entries of the store that are not saved achievement progress.
                    if (key.rfind(SAVED_ACHIEVEMENT_PREFIX, 0) != 0) continue;
                    const std::string id = key.substr(std::string(SAVED_ACHIEVEMENT_PREFIX).size());
                    auto it =
                        std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.id == id; });
                    // An achievement the service did not list is added at 0 percent. The insertion
                    // may move the vector's storage, so the iterator is taken from its result.
                    if (it == states.end())
                        it = states.insert(states.end(), SocialAchievementState{id, 0.0, false, false});
                    // Only a save that is ahead is sent: 60 saved against 40 at the service
                    // reports 60 and shows 60, while 40 against 40 is skipped.
                    if (it->percentCompleted >= value) continue;
                    // No callback is given, so the list shows the saved value whether or not the
                    // service accepts it.
                    IGameServices::Current().ReportProgress(id, value, nullptr);
                    it->percentCompleted = value;
                    it->completed = value >= 100;
                    it->hidden = false;
                }
            }
            // Handed over a frame later, as the platform's answer would be.
            CoroutineRunner::CallbackThisFrame([this, alive, callback, states = std::move(states)]() mutable {
                // The object can be destroyed during the wait for this callback too, so the flag
                // is tested a second time.
                if (!*alive) return;
                downloadingAchievements = false;
                if (callback) callback(std::move(states));
            });
        });
}

void ZintuSocial::ReportAchievementProgress(const std::string&, const std::string& playGamesId, float percent,
                                            std::function<void(bool)> callback) {
    // Saved before the sign-in check, so progress made offline is kept for LoadAchievements to
    // send, even though the callback then gets false.
    SaveAchievementProgress(playGamesId, percent);
    if (!IsLoggedIn()) {
        if (callback) callback(false);
        return;
    }
    IGameServices::Current().ReportProgress(playGamesId, percent, std::move(callback));
}

void ZintuSocial::CancelWaitingForLoginCoroutine() {
    if (waitingForLoginRoutine.IsSet()) {
        engine::StopRoutine(waitingForLoginRoutine);
        // The handle is emptied so that a second call finds nothing to stop.
        waitingForLoginRoutine = {};
    }
}

// Gives 0 both for an achievement without saved progress and when there is no active player.
std::int32_t ZintuSocial::SavedAchievementProgress(const std::string& playGamesId) {
    PlayerProgression* p = PlayerProgression::instance();
    return p && p->activePlayerData() ? p->GetInt(SAVED_ACHIEVEMENT_PREFIX + playGamesId, 0) : 0;
}

void ZintuSocial::SaveAchievementProgress(const std::string& playGamesId, float percent) {
    PlayerProgression* p = PlayerProgression::instance();
    // An empty id would be stored under the bare prefix, and a NaN would pass through the clamp
    // into a cast to integer that has no defined result.
    if (!p || !p->activePlayerData() || playGamesId.empty() || !std::isfinite(percent)) return;
    // Whole percents, rounded down: 66.7 is saved as 66, 150 as 100 and -1 as 0.
    const auto value = static_cast<std::int32_t>(std::clamp(percent, 0.0f, 100.0f));
    // Saved progress only rises, and a repeated value causes no further save.
    if (value <= SavedAchievementProgress(playGamesId)) return;
    p->SetInt(SAVED_ACHIEVEMENT_PREFIX + playGamesId, value);
    p->DoSave(SavePriority::PRIORITY_MEDIUM);
}

}  // namespace sy

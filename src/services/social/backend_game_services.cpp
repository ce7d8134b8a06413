/*
 * Sends sign-in, leaderboard, profile, achievement and event requests over one link and turns the
 * JSON answers into plain structs for the caller's callback. Answer callbacks hold a copy of the
 * alive_ pointer and test it before using this object or calling done, so once the flag is false a
 * late answer is dropped and the caller hears nothing. Fields are checked for presence and type
 * before they are read. One broken row fails a whole leaderboard, whereas broken profiles,
 * achievements and events are skipped one by one.
 */
#include "services/social/backend_game_services.h"

#include "engine/log/log.h"

namespace sy {

namespace {

using Json = nlohmann::json;

bool IsText(const Json& j, const char* key) {
    // The order matters: operator[] on a const object is undefined for a missing key, and contains
    // is false for anything that is not an object.
    return j.contains(key) && j[key].is_string();
}

bool IsInteger(const Json& j, const char* key) {
    // A number written with a fraction, such as 5.0, does not count as an integer.
    return j.contains(key) && j[key].is_number_integer();
}

/// The rows of a leaderboard answer; none when any row is broken.
std::optional<std::vector<SocialScore>> ReadRows(const Json& data) {
    const auto board = data.find("Leaderboard");
    // No value means a malformed answer; an empty array is a valid board with no rows.
    if (board == data.end() || !board->is_array()) return std::nullopt;
    std::vector<SocialScore> out;
    for (const Json& row : *board) {
        // Position must stay below INT32_MAX so that the rank, which is one higher, still fits 32
        // bits.
        if (!row.is_object() || !IsText(row, "PlayFabId") || !IsInteger(row, "StatValue") ||
            !IsInteger(row, "Position") || row["Position"].get<std::int64_t>() < 0 ||
            row["Position"].get<std::int64_t>() >= INT32_MAX)
            return std::nullopt;
        const std::int64_t value = row["StatValue"].get<std::int64_t>();
        // The answer counts positions from 0 and SocialScore ranks from 1, so position 0 becomes
        // rank 1.
        out.push_back({row["PlayFabId"].get<std::string>(), value, row["Position"].get<std::int64_t>() + 1,
                       std::to_string(value)});
    }
    return out;
}

}  // namespace

// Runs two calls in a row, the login and then the profile lookup. done gets false only when the
// login fails, and it is held back until the lookup ends so that a display name is already stored
// when the caller hears of success.
void BackendGameServices::Authenticate(bool, Done done) {
    link_.Login([this, alive = alive_, done = std::move(done)](bool ok) {
        // Tested before any member is touched, since this may no longer be valid by then.
        if (!*alive) return;
        if (!ok) {
            signedIn_ = false;
            if (done) done(false);
            return;
        }
        signedIn_ = true;
        // The display name, when the player has one; the sign-in holds without it.
        link_.Call(
            "GetPlayerProfiles", Json{{"PlayFabIds", Json::array({link_.playerId()})}},
            [this, alive, done](const Json& data) {
                if (!*alive) return;
                // An answer without a usable name leaves userName_ as it was and still counts as
                // success.
                const auto profiles = data.find("Profiles");
                if (profiles != data.end() && profiles->is_array() && !profiles->empty() &&
                    IsText((*profiles)[0], "DisplayName"))
                    userName_ = (*profiles)[0]["DisplayName"].get<std::string>();
                if (done) done(true);
            },
            [alive, done](const PlayFabClient::Error&) {
                // The player is already signed in at this point, so a failed name lookup is
                // reported as true.
                if (*alive && done) done(true);
            });
    });
}

void BackendGameServices::SignOut() {
    signedIn_ = false;
    userName_.clear();
    link_.Logout();
}

// Reduces a call to success or failure and ignores the content of the answer. done may be empty.
void BackendGameServices::CallDone(const std::string& call, Json body, Done done) {
    link_.Call(
        call, std::move(body),
        [alive = alive_, done](const Json&) {
            if (*alive && done) done(true);
        },
        [alive = alive_, done](const PlayFabClient::Error&) {
            if (*alive && done) done(false);
        });
}

void BackendGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Done done) {
    CallDone("SubmitScore", Json{{"Leaderboard", leaderboard}, {"Score", score}}, std::move(done));
}

// Unlike in CallDone, done is called without a test, so it must hold a function; an empty one
// would throw std::bad_function_call.
void BackendGameServices::LoadBoard(const std::string& call, Json body, ScoresDone done) {
    link_.Call(
        call, std::move(body),
        [alive = alive_, done](const Json& data) {
            if (!*alive) return;
            std::optional<std::vector<SocialScore>> rows = ReadRows(data);
            // A malformed board reaches the caller as false with no rows, just like a failed call.
            // Moving the rows out does not empty the optional, so the order in which the arguments
            // are evaluated does not matter.
            done(rows.has_value(), rows ? std::move(*rows) : std::vector<SocialScore>{});
        },
        [alive = alive_, done](const PlayFabClient::Error&) {
            if (*alive) done(false, {});
        });
}

// start counts from 1 and the request from 0: 1 becomes 0, 11 becomes 10, and 0 or less is held at
// 0. The two scope arguments have no effect on the request.
void BackendGameServices::LoadScores(const std::string& leaderboard, LeaderboardUserScope,
                                     LeaderboardTimeScope, int start, int rows, ScoresDone done) {
    LoadBoard("GetLeaderboard",
              Json{{"Leaderboard", leaderboard},
                   {"StartPosition", std::max(0, start - 1)},
                   {"MaxResultsCount", rows}},
              std::move(done));
}

void BackendGameServices::LoadScoresAroundUser(const std::string& leaderboard, int rows, ScoresDone done) {
    LoadBoard("GetLeaderboardAroundPlayer", Json{{"Leaderboard", leaderboard}, {"MaxResultsCount", rows}},
              std::move(done));
}

// The result can be shorter than ids, because profiles lacking an id or a display name are left
// out; match entries by id, not by index. A failed call gives an empty list, which looks the same
// as nobody found.
void BackendGameServices::LoadUsers(const std::vector<std::string>& ids,
                                    std::function<void(std::vector<SocialProfile>)> done) {
    link_.Call(
        "GetPlayerProfiles", Json{{"PlayFabIds", ids}},
        [alive = alive_, done](const Json& data) {
            if (!*alive) return;
            std::vector<SocialProfile> out;
            if (const auto p = data.find("Profiles"); p != data.end() && p->is_array()) {
                for (const Json& profile : *p) {
                    if (IsText(profile, "PlayFabId") && IsText(profile, "DisplayName"))
                        out.push_back({profile["PlayFabId"].get<std::string>(),
                                       profile["DisplayName"].get<std::string>()});
                }
            }
            done(std::move(out));
        },
        [alive = alive_, done](const PlayFabClient::Error&) {
            if (*alive) done({});
        });
}

void BackendGameServices::ReportProgress(const std::string& achievement, double percent, Done done) {
    CallDone("ReportAchievement", Json{{"Id", achievement}, {"Percent", percent}}, std::move(done));
}

void BackendGameServices::LoadAchievements(std::function<void(std::vector<SocialAchievementState>)> done) {
    link_.Call(
        "GetAchievements", Json::object(),
        [alive = alive_, done](const Json& data) {
            if (!*alive) return;
            std::vector<SocialAchievementState> out;
            if (const auto a = data.find("Achievements"); a != data.end() && a->is_array()) {
                for (const Json& s : *a) {
                    // Skips only this entry, so one bad achievement does not hide the others.
                    if (!IsText(s, "Id") || !s.contains("PercentCompleted") ||
                        !s["PercentCompleted"].is_number())
                        continue;
                    const double percent = s["PercentCompleted"].get<double>();
                    // Completion is derived from the percentage: 100 counts as completed, 99.9
                    // does not.
                    out.push_back({s["Id"].get<std::string>(), percent, percent >= 100.0, false});
                }
            }
            done(std::move(out));
        },
        [alive = alive_, done](const PlayFabClient::Error& e) {
            // Logged before the alive test, which is fine because it uses the error alone and no
            // member.
            engine::Log::Warning("Achievements could not be loaded: {0}", e.ToString());
            if (*alive) done({});
        });
}

void BackendGameServices::FetchAllEvents(
    std::function<void(EventFetchStatus, std::vector<SocialEventCounter>)> done) {
    link_.Call(
        "GetEvents", Json::object(),
        [alive = alive_, done](const Json& data) {
            if (!*alive) return;
            const auto events = data.find("Events");
            // A missing list is reported as an error, so Success with an empty vector really means
            // that there are no events.
            if (events == data.end() || !events->is_array()) {
                done(EventFetchStatus::NetworkError, {});
                return;
            }
            std::vector<SocialEventCounter> out;
            for (const Json& e : *events) {
                // The count must be a non-negative integer: 12 is read, while -1 and 12.5 cause
                // the entry to be skipped.
                if (!IsText(e, "Id") || !e.contains("CurrentCount") ||
                    !e["CurrentCount"].is_number_unsigned())
                    continue;
                const std::string id = e["Id"].get<std::string>();
                // The id stands in for a missing name.
                out.push_back({id, IsText(e, "Name") ? e["Name"].get<std::string>() : id,
                               e["CurrentCount"].get<std::uint64_t>()});
            }
            done(EventFetchStatus::Success, std::move(out));
        },
        [alive = alive_, done](const PlayFabClient::Error& e) {
            if (*alive)
                done(e.httpStatus == 401 ? EventFetchStatus::NotAuthorized : EventFetchStatus::NetworkError,
                     {});
        });
}

void BackendGameServices::IncrementEvent(const std::string& id, std::uint32_t steps) {
    // No callbacks are given, so the caller is not told whether the increment arrived.
    link_.Call("IncrementEvent", Json{{"Id", id}, {"Steps", steps}}, nullptr, nullptr);
}

}  // namespace sy

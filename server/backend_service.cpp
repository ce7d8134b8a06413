/*
 * Answers the game client's backend calls as JSON over HTTP, on top of a store of players,
 * sessions, scores and title data. Client calls share one path: read and check the body, take the
 * lock, apply a planned fault, find the player behind the ticket, run the call's own work and wrap
 * its result. Failures leave that path as exceptions and become a status with a named error. A
 * client logs in first, and the ticket it receives opens the other client calls. One mutex covers
 * the store, the login attempts and the planned faults, so the works run one at a time.
 */
#include "backend_service.h"

#include <httplib.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "backend_store.h"
#include "engine/assets/json_text_check.h"

namespace backend_server {

namespace {

using Json = nlohmann::json;

/// A call's failure as the client sees it: an HTTP status with a named error.
struct CallError {
    int status;
    std::string error;
    std::string message;
};

// Draws afresh for each of the 48 hex digits, 4 bits apiece, which makes 192 bits. The remainder
// favours no digit, since 16 divides the range of the device evenly. The static device is shared
// by all threads; the login work calls this with the service's mutex held.
std::string NewTicket() {
    static std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 48; ++i)
        out += hex[device() % 16];
    return out;
}

void Answer(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The status is sent twice, as the HTTP status and as "code" in the body, so a client that reads
// just the body can still tell what happened.
void AnswerError(httplib::Response& res, const CallError& e) {
    Answer(res, e.status, Json{{"code", e.status}, {"error", e.error}, {"errorMessage", e.message}});
}

// The kind has to match exactly, and the JSON library tells unsigned, signed and floating numbers
// apart: 5, -5 and 5.0 are three kinds. The result refers into `body`, which must outlive it.
const Json& Member(const Json& body, const char* key, Json::value_t kind) {
    const auto it = body.find(key);
    if (it == body.end() || it->type() != kind)
        throw CallError{400, "InvalidParams", std::string("\"") + key + "\" is missing or of the wrong kind"};
    return *it;
}

std::string Text(const Json& body, const char* key) {
    return Member(body, key, Json::value_t::string).get<std::string>();
}

CallError WrongKind(const std::string& key, const char* kind) {
    return CallError{400, "InvalidParams", "\"" + key + "\" is not " + kind};
}

// The fallback stands in for an absent key alone. A key that is present with null counts as the
// wrong kind and is refused.
std::string OptionalText(const Json& body, const char* key, const std::string& fallback) {
    const auto it = body.find(key);
    if (it == body.end()) return fallback;
    if (!it->is_string()) throw WrongKind(key, "a text");
    return it->get<std::string>();
}

bool OptionalBool(const Json& body, const char* key, bool fallback) {
    const auto it = body.find(key);
    if (it == body.end()) return fallback;
    if (!it->is_boolean()) throw WrongKind(key, "true or false");
    return it->get<bool>();
}

/// An integer from `min` to `max`; a number beyond 64 bits, a fraction or a text is refused by name.
std::int64_t Integer(const Json& value, const std::string& key, std::int64_t min, std::int64_t max) {
    const std::string range = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // The parser stores integers from 0 up as unsigned, so this branch takes them, and comparing
    // as unsigned keeps 18446744073709551615 from turning into -1. The minimum is not looked at
    // here: the callers pass 0 or a negative one, which no unsigned value can undercut.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) throw WrongKind(key, range.c_str());
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    // Negative integers arrive here. A number too large for 64 bits was parsed as floating point,
    // so it fails the first test just as a fraction does.
    if (!value.is_number_integer() || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max)
        throw WrongKind(key, range.c_str());
    return value.get<std::int64_t>();
}

std::int64_t OptionalInteger(const Json& body, const char* key, std::int64_t fallback, std::int64_t min,
                             std::int64_t max) {
    // The fallback is returned as it is, without a range check.
    const auto it = body.find(key);
    return it == body.end() ? fallback : Integer(*it, key, min, max);
}

// Title data goes out inside an answer's own few levels.
constexpr int TITLE_DATA_DEPTH = engine::JsonTextCheck::MAX_DEPTH - 8;
// Held in 64 bits so that -INT32_LIMIT - 1 gives -2147483648, the lowest 32-bit value, without
// overflow.
constexpr std::int64_t INT32_LIMIT = std::numeric_limits<std::int32_t>::max();

}  // namespace

BackendService::BackendService(BackendStore& store, bool testControls, int loginsPerMinute,
                               std::int64_t ticketSeconds)
    : store_(store),
      testControls_(testControls),
      loginsPerMinute_(loginsPerMinute),
      ticketSeconds_(ticketSeconds) {}

// Counts attempts in a window that slides with the clock, oldest first in the queue. With a limit
// of 3 and attempts at 0, 10 and 20 s, one at 30 s is refused and one at 60 s passes, because the
// first has just expired. The caller must hold the mutex.
bool BackendService::TakeLoginAttempt(const std::string& address) {
    const auto now = std::chrono::steady_clock::now();
    std::deque<std::chrono::steady_clock::time_point>& attempts = loginAttempts_[address];
    while (!attempts.empty() && now - attempts.front() >= std::chrono::minutes(1))
        attempts.pop_front();
    // A refused attempt is not recorded, so a client that keeps trying does not push its own
    // waiting time further out. A limit of 0 refuses every login.
    if (static_cast<int>(attempts.size()) >= loginsPerMinute_) return false;
    attempts.push_back(now);
    // Addresses that went quiet are forgotten, so the table does not grow without end.
    if (loginAttempts_.size() > 10000) {
        // The entry of the current address survives this sweep, as its newest time is `now`.
        // Erasing hands back the next iterator, so the loop must not step on as well.
        for (auto it = loginAttempts_.begin(); it != loginAttempts_.end();) {
            if (it->second.empty() || now - it->second.back() >= std::chrono::minutes(1)) {
                it = loginAttempts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return true;
}

// Gives the first planned fault, in the order they were added, whose path begins the called one. A
// fault for "/Client/GetLeaderboard" therefore also hits "/Client/GetLeaderboardAroundPlayer". The
// caller must hold the mutex.
BackendService::Fault BackendService::TakeFault(const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (path.rfind(it->path, 0) != 0) continue;
        // Copied first, because the entry may be erased on the next line. The count is lowered
        // before it is tested, so a fault planned with 0 still strikes once.
        Fault f = *it;
        if (--it->remaining <= 0) faults_.erase(it);
        return f;
    }
    return {};
}

// The handlers keep `this`, so the service has to stay alive for as long as the server answers
// requests.
void BackendService::Register(httplib::Server& server) {
    // Larger bodies are refused before they are read. (Idle connections and slow requests are cut off by
    // the server's own loop: see DeadlineServer.)
    server.set_payload_max_length(MAX_BODY_BYTES);

    // A call: body read (within the size limit, also when inflated) and parsed (within the nesting
    // limit), session checked (unless a login, which is limited per address), the fault applied, the
    // work done under the store's lock.
    using Work = std::function<Json(const Json& body, const std::string& player)>;
    // Turns a call's work into a complete route. The handler owns copies of the path and the work,
    // since it runs long after this function has returned.
    auto call = [this, &server](const std::string& path, bool needsSession, Work work) {
        server.Post(path, [this, path, needsSession, work](const httplib::Request& req,
                                                           httplib::Response& res,
                                                           const httplib::ContentReader& reader) {
            // Declared outside the try block because both are needed after it, when the lock has
            // been released.
            Fault fault;
            Json answer;
            try {
                std::string text;
                bool tooLarge = false;
                // The body comes in pieces. The size is tested before a piece is added, so `text`
                // never grows past the limit, and returning false stops the reading.
                const bool read = reader([&](const char* data, std::size_t length) {
                    if (text.size() + length > MAX_BODY_BYTES) {
                        tooLarge = true;
                        return false;
                    }
                    text.append(data, length);
                    return true;
                });
                // This has to come before the test of `read`, which is false here too and would
                // give a 400. The rest of the body may still be on its way, so the connection
                // cannot be used for another request.
                if (tooLarge || res.status == 413) {
                    res.set_header("Connection", "close");
                    throw CallError{413, "RequestTooLarge",
                                    "the body is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes"};
                }
                if (!read) throw CallError{400, "InvalidParams", "the body could not be read"};
                // Works on the raw text, so that a body nested too deeply is turned away before
                // the parser sees it.
                if (std::optional<std::string> tooDeep = engine::JsonTextCheck::NestingError(text))
                    throw CallError{400, "InvalidParams", "the body is " + *tooDeep};
                // An empty body counts as {}, which lets calls without fields be sent with none.
                // The last argument turns parse exceptions off; bad text yields a discarded value,
                // caught by the next test.
                const Json body = Json::parse(text.empty() ? std::string("{}") : text, nullptr, false);
                if (body.is_discarded() || !body.is_object())
                    throw CallError{400, "InvalidParams", "the body is not a JSON object"};
                // Held until the try block ends. Taking it only now means a client that sends its
                // body slowly keeps nobody else waiting.
                std::lock_guard lock(mutex_);
                // Comes before the fault is taken, so a login refused here does not use one up. A
                // login with missing fields has already been counted when its work rejects it.
                if (!needsSession && !TakeLoginAttempt(req.remote_addr))
                    throw CallError{429, "TooManyRequests",
                                    "too many login attempts from this address; try again in a minute"};
                // Taken before the session check, so a planned failure also strikes a call with no
                // valid ticket.
                fault = TakeFault(path);
                // Stall sleeps with the lock held, and other client calls wait along with it.
                // Delay, further down, sleeps after the work is stored and the lock is gone.
                if (fault.mode == FaultMode::Stall) {
                    // Held before any work: a server stopped now has not carried the call out.
                    std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
                }
                if (fault.mode == FaultMode::Fail)
                    throw CallError{503, "ServiceUnavailable", "the call was told to fail"};
                std::string player;
                if (needsSession) {
                    // The player comes from the ticket and not from the body, so the works below
                    // act for the account that logged in.
                    const std::optional<std::string> owner =
                        store_.PlayerOfSession(req.get_header_value("X-Authorization"), ticketSeconds_);
                    if (!owner) throw CallError{401, "NotAuthenticated", "no valid session ticket"};
                    player = *owner;
                }
                answer = work(body, player);
            } catch (const CallError& e) {
                AnswerError(res, e);
                return;
            } catch (const DataQuotaError& e) {
                AnswerError(res, {400, "DataQuotaExceeded", e.what()});
                return;
            } catch (const Json::exception&) {
                // A field read without its own check: still the caller's fault, not the server's.
                AnswerError(res, {400, "InvalidParams", "a field is of the wrong kind"});
                return;
            } catch (const std::exception& e) {
                // Has to stay behind the JSON handler: those exceptions derive from std::exception
                // as well, and would otherwise be reported as a server error.
                AnswerError(res, {500, "InternalServerError", e.what()});
                return;
            }
            if (fault.mode == FaultMode::Delay)
                std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
            if (fault.mode == FaultMode::Drop) {
                // The work is done and stored; the connection closes before the answer is complete.
                const std::string text = Json{{"code", 200}, {"data", answer}}.dump();
                // The announced length is 64 bytes more than the text, and the provider gives up
                // without writing any. The client sees a broken answer to a call that did take
                // effect, and has to cope with sending it again.
                res.set_content_provider(text.size() + 64, "application/json",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            Answer(res, 200, Json{{"code", 200}, {"data", answer}});
        });
    };

    // Serves both login routes. The fields in the body decide which kind of key is used, not the
    // route, and "CustomId" wins when both are present.
    auto login = [this](const Json& body, const std::string&) {
        const std::string title = Text(body, "TitleId");
        // A device id, or the key of an account several devices share (the platform sign-in's stand-in).
        const char* keyName = body.contains("CustomId") ? "CustomId" : "AndroidDeviceId";
        const std::string key = Text(body, keyName);
        if (title.empty()) throw CallError{400, "InvalidParams", "empty title id"};
        if (key.size() < MIN_KEY_LENGTH)
            throw CallError{400, "InvalidParams",
                            std::string("\"") + keyName + "\" is shorter than " +
                                std::to_string(MIN_KEY_LENGTH) + " characters"};
        // The prefix keeps the two kinds of key apart, so the same text sent as a device id and as
        // a custom id names two different accounts.
        const std::string device = (body.contains("CustomId") ? "custom:" : "device:") + key;
        // Unless the client asks for an account to be created, an unknown key ends in the 404
        // below.
        const bool create = OptionalBool(body, "CreateAccount", false);
        const std::optional<Player> player = store_.FindOrCreatePlayer(title, device, create);
        if (!player) throw CallError{404, "AccountNotFound", "no account for this device"};
        // Every login makes a new ticket, and it is stored before it is sent, so the client can
        // use it at once.
        const std::string ticket = NewTicket();
        store_.StoreSession(ticket, player->playFabId, ticketSeconds_);
        return Json{{"PlayFabId", player->playFabId},
                    {"SessionTicket", ticket},
                    {"NewlyCreated", player->newlyCreated}};
    };
    call("/Client/LoginWithAndroidDeviceID", false, login);
    call("/Client/LoginWithCustomID", false, login);

    call("/Client/GetUserData", true, [this](const Json& body, const std::string& player) {
        const std::uint32_t version = store_.DataVersion(player);
        const std::int64_t minimum = OptionalInteger(body, "IfChangedFromDataVersion", 0, 0,
                                                     std::numeric_limits<std::uint32_t>::max());
        Json data = Json::object();
        // Strictly greater: a client that already has version 7 gets an empty "Data" while the
        // version is 7. From version 8 on it gets all entries back, not just the changed ones.
        if (static_cast<std::int64_t>(version) > minimum) {
            for (const auto& [key, value] : store_.UserData(player))
                data[key] = Json{{"Value", value}};
        }
        return Json{{"Data", data}, {"DataVersion", version}};
    });

    call("/Client/UpdateUserData", true, [this](const Json& body, const std::string& player) {
        std::map<std::string, std::string> data;
        // Additions and removals are both checked to the end before the store is called, so a
        // wrong kind anywhere leaves the player's data as it was.
        for (const auto& [key, value] : Member(body, "Data", Json::value_t::object).items()) {
            if (!value.is_string()) throw WrongKind("Data." + key, "a text");
            data[key] = value.get<std::string>();
        }
        std::vector<std::string> remove;
        if (const auto it = body.find("KeysToRemove"); it != body.end()) {
            if (!it->is_array()) throw WrongKind("KeysToRemove", "a list of texts");
            for (std::size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_string())
                    throw WrongKind("KeysToRemove[" + std::to_string(i) + "]", "a text");
                remove.push_back((*it)[i].get<std::string>());
            }
        }
        // Both changes go to the store in one call together with the size limit. Going over it
        // surfaces as DataQuotaError, which the shared path answers with a 400.
        return Json{{"DataVersion", store_.UpdateUserData(player, data, remove, MAX_PLAYER_DATA_BYTES)}};
    });

    call("/Client/GetTitleData", true, [this](const Json&, const std::string& player) {
        Json data = Json::object();
        for (const auto& [key, value] : store_.TitleData(store_.TitleOfPlayer(player)))
            data[key] = value;
        return Json{{"Data", data}};
    });

    call("/Client/UpdatePlayerStatistics", true, [this](const Json& body, const std::string& player) {
        // Every statistic is checked before any is stored: a bad one changes nothing.
        std::vector<std::pair<std::string, std::int64_t>> values;
        const Json& statistics = Member(body, "Statistics", Json::value_t::array);
        for (std::size_t i = 0; i < statistics.size(); ++i) {
            const Json& s = statistics[i];
            const std::string at = "Statistics[" + std::to_string(i) + "]";
            if (!s.is_object()) throw WrongKind(at, "an object");
            // `s` is const, and reading an absent key of a const JSON object is undefined, so
            // contains() has to come first.
            if (!s.contains("StatisticName") || !s["StatisticName"].is_string())
                throw WrongKind(at + ".StatisticName", "a text");
            if (!s.contains("Value")) throw WrongKind(at + ".Value", "a 32-bit integer");
            // The position is part of the error name, so a bad third entry is reported as
            // "Statistics[2].Value".
            values.emplace_back(s["StatisticName"].get<std::string>(),
                                Integer(s["Value"], at + ".Value", -INT32_LIMIT - 1, INT32_LIMIT));
        }
        for (const auto& [name, value] : values)
            store_.SetStatistic(player, name, value);
        return Json::object();
    });

    call("/Client/UpdateUserTitleDisplayName", true, [this](const Json& body, const std::string& player) {
        const std::string name = Text(body, "DisplayName");
        if (name.size() < 3 || name.size() > 25)
            throw CallError{400, "InvalidParams", "a display name has 3 to 25 characters"};
        // Shown on other players' boards and in logs: no NUL, line break or other control character.
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            throw CallError{400, "InvalidParams", "\"DisplayName\" holds a control character"};
        store_.SetDisplayName(player, name);
        return Json{{"DisplayName", name}};
    });

    call("/Client/GetCatalogItems", true, [this](const Json& body, const std::string& player) {
        Json items = Json::array();
        // An item nested too deeply goes out as null, which keeps the other items at their places
        // in the list.
        for (const std::string& item :
             store_.CatalogItems(store_.TitleOfPlayer(player), OptionalText(body, "CatalogVersion", "")))
            items.push_back(engine::JsonTextCheck::NestingError(item, TITLE_DATA_DEPTH)
                                ? Json()
                                : Json::parse(item, nullptr, false));
        return Json{{"Catalog", items}};
    });

    // Remote configuration: the title data entry "RemoteConfig", a JSON object of keyed values. The
    // player's attributes come with the request; this server serves every player the same values.
    call("/Client/GetRemoteConfig", true, [this](const Json&, const std::string& player) {
        const std::string title = store_.TitleOfPlayer(player);
        const auto data = store_.TitleData(title);
        // Stays an empty object when the title has no such entry, so a missing configuration is an
        // answer and not an error.
        Json config = Json::object();
        if (const auto it = data.find("RemoteConfig"); it != data.end()) {
            // Within the depth every reader of the answer allows, with room for the answer's own levels.
            if (std::optional<std::string> tooDeep =
                    engine::JsonTextCheck::NestingError(it->second, TITLE_DATA_DEPTH))
                throw CallError{500, "InvalidTitleData", "the remote configuration is " + *tooDeep};
            // Text that does not parse gives a discarded value, which is no object either, so the
            // next test covers both cases. The status is 500 because the stored data is at fault,
            // not the request.
            config = Json::parse(it->second, nullptr, false);
            if (!config.is_object())
                throw CallError{500, "InvalidTitleData", "the remote configuration is not a JSON object"};
        }
        return Json{{"Config", config}, {"EnvironmentId", title}};
    });

    // Shared by the leaderboard calls, so a key of 1 to 64 bytes is required alike for submitting
    // and for reading.
    auto boardName = [](const Json& body) {
        const std::string board = Text(body, "Leaderboard");
        if (board.empty() || board.size() > 64) throw CallError{400, "InvalidParams", "bad leaderboard key"};
        return board;
    };
    auto rows = [](const std::vector<ScoreRow>& scores) {
        Json out = Json::array();
        for (const ScoreRow& r : scores)
            out.push_back({{"PlayFabId", r.playFabId},
                           {"DisplayName", r.displayName},
                           {"StatValue", r.value},
                           {"Position", r.rank}});
        return out;
    };
    // A count outside 0 to 100 is refused, not trimmed. Both callers pass a fallback of 10.
    auto count = [](const Json& body, const char* key, std::int64_t fallback) {
        const auto it = body.find(key);
        if (it == body.end()) return fallback;
        return Integer(*it, key, 0, 100);
    };
    call("/Client/SubmitScore", true, [this, boardName](const Json& body, const std::string& player) {
        const auto value = body.find("Score");
        if (value == body.end()) throw WrongKind("Score", "a 32-bit integer");
        const std::int64_t score = Integer(*value, "Score", -INT32_LIMIT - 1, INT32_LIMIT);
        // What goes back is the value the store returns, which need not be the score just
        // submitted.
        return Json{{"Best", store_.SubmitScore(boardName(body), player, score)}};
    });
    call("/Client/GetLeaderboard", true,
         [this, boardName, rows, count](const Json& body, const std::string& player) {
             const std::int64_t start = OptionalInteger(body, "StartPosition", 0, 0, INT32_LIMIT);
             return Json{{"Leaderboard", rows(store_.TopScores(store_.TitleOfPlayer(player), boardName(body),
                                                               start, count(body, "MaxResultsCount", 10)))}};
         });
    call("/Client/GetLeaderboardAroundPlayer", true,
         [this, boardName, rows, count](const Json& body, const std::string& player) {
             return Json{{"Leaderboard",
                          rows(store_.ScoresAroundPlayer(store_.TitleOfPlayer(player), boardName(body),
                                                         player, count(body, "MaxResultsCount", 10)))}};
         });
    call("/Client/GetPlayerProfiles", true, [this](const Json& body, const std::string& player) {
        const std::string title = store_.TitleOfPlayer(player);
        Json out = Json::array();
        // Ids that are not texts or belong to another title are passed over without an error. The
        // answer can be shorter than the request, so a client must match profiles by id and not by
        // position.
        for (const Json& id : Member(body, "PlayFabIds", Json::value_t::array)) {
            if (!id.is_string()) continue;
            const std::string who = id.get<std::string>();
            if (store_.TitleOfPlayer(who) != title) continue;  // other titles' players are not shown
            out.push_back({{"PlayFabId", who}, {"DisplayName", store_.DisplayName(who)}});
        }
        return Json{{"Profiles", out}};
    });

    call("/Client/GetAchievements", true, [this](const Json&, const std::string& player) {
        // "Completed" is worked out from the percentage on each request, so there is no second
        // value to keep in step.
        Json out = Json::array();
        for (const auto& [id, percent] : store_.Achievements(player))
            out.push_back({{"Id", id}, {"PercentCompleted", percent}, {"Completed", percent >= 100.0}});
        return Json{{"Achievements", out}};
    });
    call("/Client/ReportAchievement", true, [this](const Json& body, const std::string& player) {
        const std::string id = Text(body, "Id");
        const auto it = body.find("Percent");
        // Written as a negated comparison so that a NaN would be refused too. Whole numbers and
        // fractions both pass, as is_number() covers either.
        if (id.empty() || it == body.end() || !it->is_number() || !(it->get<double>() >= 0.0) ||
            it->get<double>() > 100.0)
            throw CallError{400, "InvalidParams", "an achievement needs an id and a percent from 0 to 100"};
        return Json{{"PercentCompleted", store_.ReportAchievement(player, id, it->get<double>())}};
    });

    call("/Client/GetEvents", true, [this](const Json&, const std::string& player) {
        // An event has no separate name here, so "Name" repeats the id.
        Json out = Json::array();
        for (const auto& [id, n] : store_.EventCounters(player))
            out.push_back({{"Id", id}, {"Name", id}, {"CurrentCount", n}});
        return Json{{"Events", out}};
    });
    call("/Client/IncrementEvent", true, [this](const Json& body, const std::string& player) {
        const std::string id = Text(body, "Id");
        // Asking for the unsigned kind already refuses -3, 2.0 and "5". What is left to check is
        // zero and the upper limit, which also makes the later conversion to a signed number
        // exact.
        const Json& steps = Member(body, "Steps", Json::value_t::number_unsigned);
        if (id.empty() || steps.get<std::uint64_t>() == 0 || steps.get<std::uint64_t>() > 1000000000u)
            throw CallError{400, "InvalidParams", "an event needs an id and 1 to 10^9 steps"};
        return Json{{"CurrentCount", store_.IncrementEvent(player, id, steps.get<std::int64_t>())}};
    });

    // Needs neither ticket nor lock, so it still answers while a stalled call holds the mutex.
    server.Get("/health",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

    // Without test controls the routes below are never registered, so the server does not know
    // their paths.
    if (!testControls_) return;
    server.Post("/Test/Fault", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return AnswerError(res, {400, "InvalidParams", "not a JSON object"});
        Fault f;
        // A mode that is not one of the four names counts as "none", and that clears every planned
        // fault. {"mode": "fail", "path": "/Client/SubmitScore", "count": 2} makes the next two
        // submissions fail, after which the entry is gone.
        const std::string mode = body.value("mode", "none");
        f.mode = mode == "fail"    ? FaultMode::Fail
                 : mode == "delay" ? FaultMode::Delay
                 : mode == "stall" ? FaultMode::Stall
                 : mode == "drop"  ? FaultMode::Drop
                                   : FaultMode::None;
        f.path = body.value("path", "");
        f.remaining = body.value("count", 1);
        f.delayMs = body.value("delayMs", 0);
        // The same mutex as the client calls use, so a fault is never added while one of them
        // searches the list.
        std::lock_guard lock(mutex_);
        if (f.mode == FaultMode::None) {
            faults_.clear();
        } else {
            faults_.push_back(f);
        }
        Answer(res, 200, Json{{"code", 200}});
    });
    server.Post("/Test/TitleData", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return AnswerError(res, {400, "InvalidParams", "not a JSON object"});
        std::lock_guard lock(mutex_);
        // The value is stored without a check of its content. A bad "RemoteConfig" shows up when a
        // client asks for it.
        store_.SetTitleData(body.value("TitleId", ""), body.value("Key", ""), body.value("Value", ""));
        Answer(res, 200, Json{{"code", 200}});
    });
    server.Post("/Test/Statistic", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return AnswerError(res, {400, "InvalidParams", "not a JSON object"});
        std::lock_guard lock(mutex_);
        // A statistic the store does not have is answered with null, which keeps it apart from one
        // whose value is 0.
        const auto v = store_.Statistic(body.value("PlayFabId", ""), body.value("StatisticName", ""));
        Answer(res, 200, Json{{"code", 200}, {"Value", v ? Json(*v) : Json(nullptr)}});
    });
}

}  // namespace backend_server

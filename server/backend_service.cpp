#include "backend_service.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "backend_store.h"

namespace backend_server {

namespace {

using Json = nlohmann::json;

/// A call's failure as the client sees it: an HTTP status with a named error.
struct CallError {
    int status;
    std::string error;
    std::string message;
};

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

void AnswerError(httplib::Response& res, const CallError& e) {
    Answer(res, e.status, Json{{"code", e.status}, {"error", e.error}, {"errorMessage", e.message}});
}

const Json& Member(const Json& body, const char* key, Json::value_t kind) {
    const auto it = body.find(key);
    if (it == body.end() || it->type() != kind)
        throw CallError{400, "InvalidParams", std::string("\"") + key + "\" is missing or of the wrong kind"};
    return *it;
}

std::string Text(const Json& body, const char* key) {
    return Member(body, key, Json::value_t::string).get<std::string>();
}

}  // namespace

BackendService::BackendService(BackendStore& store, bool testControls)
    : store_(store), testControls_(testControls) {}

BackendService::Fault BackendService::TakeFault(const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (path.rfind(it->path, 0) != 0) continue;
        Fault f = *it;
        if (--it->remaining <= 0) faults_.erase(it);
        return f;
    }
    return {};
}

void BackendService::Register(httplib::Server& server) {
    // A call: body parsed, session checked (unless a login), the fault applied, the work done under the
    // store's lock.
    using Work = std::function<Json(const Json& body, const std::string& player)>;
    auto call = [this, &server](const std::string& path, bool needsSession, Work work) {
        server.Post(
            path, [this, path, needsSession, work](const httplib::Request& req, httplib::Response& res) {
                Fault fault;
                Json answer;
                try {
                    const Json body =
                        Json::parse(req.body.empty() ? std::string("{}") : req.body, nullptr, false);
                    if (body.is_discarded() || !body.is_object())
                        throw CallError{400, "InvalidParams", "the body is not a JSON object"};
                    std::lock_guard lock(mutex_);
                    fault = TakeFault(path);
                    if (fault.mode == FaultMode::Stall) {
                        // Held before any work: a server stopped now has not carried the call out.
                        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
                    }
                    if (fault.mode == FaultMode::Fail)
                        throw CallError{503, "ServiceUnavailable", "the call was told to fail"};
                    std::string player;
                    if (needsSession) {
                        const std::optional<std::string> owner =
                            store_.PlayerOfSession(req.get_header_value("X-Authorization"));
                        if (!owner) throw CallError{401, "NotAuthenticated", "no valid session ticket"};
                        player = *owner;
                    }
                    answer = work(body, player);
                } catch (const CallError& e) {
                    AnswerError(res, e);
                    return;
                } catch (const std::exception& e) {
                    AnswerError(res, {500, "InternalServerError", e.what()});
                    return;
                }
                if (fault.mode == FaultMode::Delay)
                    std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
                if (fault.mode == FaultMode::Drop) {
                    // The work is done and stored; the connection closes before the answer is complete.
                    const std::string text = Json{{"code", 200}, {"data", answer}}.dump();
                    res.set_content_provider(text.size() + 64, "application/json",
                                             [](size_t, size_t, httplib::DataSink&) { return false; });
                    return;
                }
                Answer(res, 200, Json{{"code", 200}, {"data", answer}});
            });
    };

    auto login = [this](const Json& body, const std::string&) {
        const std::string title = Text(body, "TitleId");
        // A device id, or the key of an account several devices share (the platform sign-in's stand-in).
        const std::string device = body.contains("CustomId") ? "custom:" + Text(body, "CustomId")
                                                             : "device:" + Text(body, "AndroidDeviceId");
        if (title.empty() || device.size() <= 7)
            throw CallError{400, "InvalidParams", "empty title or device id"};
        const bool create = body.value("CreateAccount", false);
        const std::optional<Player> player = store_.FindOrCreatePlayer(title, device, create);
        if (!player) throw CallError{404, "AccountNotFound", "no account for this device"};
        const std::string ticket = NewTicket();
        store_.StoreSession(ticket, player->playFabId);
        return Json{{"PlayFabId", player->playFabId},
                    {"SessionTicket", ticket},
                    {"NewlyCreated", player->newlyCreated}};
    };
    call("/Client/LoginWithAndroidDeviceID", false, login);
    call("/Client/LoginWithCustomID", false, login);

    call("/Client/GetUserData", true, [this](const Json& body, const std::string& player) {
        const std::uint32_t version = store_.DataVersion(player);
        const auto since = body.find("IfChangedFromDataVersion");
        const std::uint64_t minimum =
            since != body.end() && since->is_number_unsigned() ? since->get<std::uint64_t>() : 0;
        Json data = Json::object();
        if (version > minimum) {
            for (const auto& [key, value] : store_.UserData(player))
                data[key] = Json{{"Value", value}};
        }
        return Json{{"Data", data}, {"DataVersion", version}};
    });

    call("/Client/UpdateUserData", true, [this](const Json& body, const std::string& player) {
        std::map<std::string, std::string> data;
        for (const auto& [key, value] : Member(body, "Data", Json::value_t::object).items()) {
            if (!value.is_string()) throw CallError{400, "InvalidParams", "a user data value is not a text"};
            data[key] = value.get<std::string>();
        }
        std::vector<std::string> remove;
        if (const auto it = body.find("KeysToRemove"); it != body.end() && it->is_array()) {
            for (const Json& k : *it) {
                if (k.is_string()) remove.push_back(k.get<std::string>());
            }
        }
        return Json{{"DataVersion", store_.UpdateUserData(player, data, remove)}};
    });

    call("/Client/GetTitleData", true, [this](const Json&, const std::string& player) {
        Json data = Json::object();
        for (const auto& [key, value] : store_.TitleData(store_.TitleOfPlayer(player)))
            data[key] = value;
        return Json{{"Data", data}};
    });

    call("/Client/UpdatePlayerStatistics", true, [this](const Json& body, const std::string& player) {
        for (const Json& s : Member(body, "Statistics", Json::value_t::array)) {
            if (!s.is_object() || !s.contains("StatisticName") || !s["StatisticName"].is_string() ||
                !s.contains("Value") || !s["Value"].is_number_integer())
                throw CallError{400, "InvalidParams", "a statistic needs a name and an integer value"};
            store_.SetStatistic(player, s["StatisticName"].get<std::string>(),
                                s["Value"].get<std::int64_t>());
        }
        return Json::object();
    });

    call("/Client/UpdateUserTitleDisplayName", true, [this](const Json& body, const std::string& player) {
        const std::string name = Text(body, "DisplayName");
        if (name.size() < 3 || name.size() > 25)
            throw CallError{400, "InvalidParams", "a display name has 3 to 25 characters"};
        store_.SetDisplayName(player, name);
        return Json{{"DisplayName", name}};
    });

    call("/Client/GetCatalogItems", true, [this](const Json& body, const std::string& player) {
        Json items = Json::array();
        for (const std::string& item :
             store_.CatalogItems(store_.TitleOfPlayer(player), body.value("CatalogVersion", "")))
            items.push_back(Json::parse(item, nullptr, false));
        return Json{{"Catalog", items}};
    });

    // Remote configuration: the title data entry "RemoteConfig", a JSON object of keyed values. The
    // player's attributes come with the request; this server serves every player the same values.
    call("/Client/GetRemoteConfig", true, [this](const Json&, const std::string& player) {
        const std::string title = store_.TitleOfPlayer(player);
        const auto data = store_.TitleData(title);
        Json config = Json::object();
        if (const auto it = data.find("RemoteConfig"); it != data.end()) {
            config = Json::parse(it->second, nullptr, false);
            if (!config.is_object())
                throw CallError{500, "InvalidTitleData", "the remote configuration is not a JSON object"};
        }
        return Json{{"Config", config}, {"EnvironmentId", title}};
    });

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
    auto count = [](const Json& body, const char* key, std::int64_t fallback) {
        const auto it = body.find(key);
        if (it == body.end()) return fallback;
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 100)
            throw CallError{400, "InvalidParams", std::string("\"") + key + "\" is not 0 to 100"};
        return it->get<std::int64_t>();
    };
    call("/Client/SubmitScore", true, [this, boardName](const Json& body, const std::string& player) {
        const auto value = body.find("Score");
        if (value == body.end() || !value->is_number_integer())
            throw CallError{400, "InvalidParams", "\"Score\" is missing or not an integer"};
        return Json{{"Best", store_.SubmitScore(boardName(body), player, value->get<std::int64_t>())}};
    });
    call("/Client/GetLeaderboard", true,
         [this, boardName, rows, count](const Json& body, const std::string& player) {
             const std::int64_t start = body.value("StartPosition", 0);
             if (start < 0) throw CallError{400, "InvalidParams", "a negative start position"};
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
        for (const Json& id : Member(body, "PlayFabIds", Json::value_t::array)) {
            if (!id.is_string()) continue;
            const std::string who = id.get<std::string>();
            if (store_.TitleOfPlayer(who) != title) continue;  // other titles' players are not shown
            out.push_back({{"PlayFabId", who}, {"DisplayName", store_.DisplayName(who)}});
        }
        return Json{{"Profiles", out}};
    });

    call("/Client/GetAchievements", true, [this](const Json&, const std::string& player) {
        Json out = Json::array();
        for (const auto& [id, percent] : store_.Achievements(player))
            out.push_back({{"Id", id}, {"PercentCompleted", percent}, {"Completed", percent >= 100.0}});
        return Json{{"Achievements", out}};
    });
    call("/Client/ReportAchievement", true, [this](const Json& body, const std::string& player) {
        const std::string id = Text(body, "Id");
        const auto it = body.find("Percent");
        if (id.empty() || it == body.end() || !it->is_number() || !(it->get<double>() >= 0.0) ||
            it->get<double>() > 100.0)
            throw CallError{400, "InvalidParams", "an achievement needs an id and a percent from 0 to 100"};
        return Json{{"PercentCompleted", store_.ReportAchievement(player, id, it->get<double>())}};
    });

    call("/Client/GetEvents", true, [this](const Json&, const std::string& player) {
        Json out = Json::array();
        for (const auto& [id, n] : store_.EventCounters(player))
            out.push_back({{"Id", id}, {"Name", id}, {"CurrentCount", n}});
        return Json{{"Events", out}};
    });
    call("/Client/IncrementEvent", true, [this](const Json& body, const std::string& player) {
        const std::string id = Text(body, "Id");
        const Json& steps = Member(body, "Steps", Json::value_t::number_unsigned);
        if (id.empty() || steps.get<std::uint64_t>() == 0 || steps.get<std::uint64_t>() > 1000000000u)
            throw CallError{400, "InvalidParams", "an event needs an id and 1 to 10^9 steps"};
        return Json{{"CurrentCount", store_.IncrementEvent(player, id, steps.get<std::int64_t>())}};
    });

    server.Get("/health",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

    if (!testControls_) return;
    server.Post("/Test/Fault", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return AnswerError(res, {400, "InvalidParams", "not a JSON object"});
        Fault f;
        const std::string mode = body.value("mode", "none");
        f.mode = mode == "fail"    ? FaultMode::Fail
                 : mode == "delay" ? FaultMode::Delay
                 : mode == "stall" ? FaultMode::Stall
                 : mode == "drop"  ? FaultMode::Drop
                                   : FaultMode::None;
        f.path = body.value("path", "");
        f.remaining = body.value("count", 1);
        f.delayMs = body.value("delayMs", 0);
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
        store_.SetTitleData(body.value("TitleId", ""), body.value("Key", ""), body.value("Value", ""));
        Answer(res, 200, Json{{"code", 200}});
    });
    server.Post("/Test/Statistic", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return AnswerError(res, {400, "InvalidParams", "not a JSON object"});
        std::lock_guard lock(mutex_);
        const auto v = store_.Statistic(body.value("PlayFabId", ""), body.value("StatisticName", ""));
        Answer(res, 200, Json{{"code", 200}, {"Value", v ? Json(*v) : Json(nullptr)}});
    });
}

}  // namespace backend_server

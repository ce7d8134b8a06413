// The back-end server against callers that do not play by the rules: huge or compressed bodies, deep
// nesting, fields of the wrong kind or range, idle connections, requests trickled in, login floods,
// guessable keys, stale tickets and players who would store without end. Each runs against the real
// server on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend_server_process.h"
#include "support/engine_fixture.h"

namespace {

using backend_test::BackendServerProcess;
using Json = nlohmann::json;

constexpr const char* TITLE = "SwitchyardTest";
constexpr const char* ACCOUNT = "limits-test-account-key";
// The server's limits (BackendService): seconds for a whole request, bytes of one player's data.
constexpr int REQUEST_SECONDS = 5;
constexpr long MAX_PLAYER_DATA_BYTES = 4L << 20;

class BackendServerLimits : public ::testing::Test {
  protected:
    void Start(std::vector<std::string> args = {}) { server.emplace(folder.path() / "backend.sqlite", args); }
    void SetUp() override { Start(); }

    engine::HttpResponse Login(const std::string& key, const std::string& extra = "") {
        return server->Send("/Client/LoginWithCustomID", R"({"TitleId":")" + std::string(TITLE) +
                                                             R"(","CustomId":")" + key +
                                                             R"(","CreateAccount":true)" + extra + "}");
    }
    std::string Ticket() {
        const engine::HttpResponse r = Login(ACCOUNT);
        const Json j = Json::parse(r.body, nullptr, false);
        EXPECT_EQ(r.status, 200) << r.body;
        return j.is_object() ? j["data"].value("SessionTicket", "") : "";
    }
    std::string PlayFabId() {
        const Json j = Json::parse(Login(ACCOUNT).body, nullptr, false);
        return j.is_object() ? j["data"].value("PlayFabId", "") : "";
    }
    engine::HttpResponse Call(const std::string& path, const std::string& body,
                              std::vector<std::pair<std::string, std::string>> headers = {}) {
        if (ticket_.empty()) ticket_ = Ticket();
        headers.emplace_back("X-Authorization", ticket_);
        return server->Send(path, body, headers);
    }
    // The server still answers an ordinary call.
    void ExpectStillServing() {
        const engine::HttpResponse r = Call("/Client/GetUserData", "{}");
        EXPECT_EQ(r.status, 200) << r.error << r.body;
    }

    testing_support::TempDir folder;
    std::optional<BackendServerProcess> server;
    std::string ticket_;
};

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// `size` zero bytes, gzip-compressed.
std::string GzipOfZeros(std::size_t size) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::vector<unsigned char> zeros(1 << 20, 0);
    std::string out;
    std::vector<unsigned char> buffer(1 << 16);
    std::size_t left = size;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t take = std::min(left, zeros.size());
        left -= take;
        z.next_in = const_cast<unsigned char*>(zeros.data());
        z.avail_in = static_cast<uInt>(take);
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

TEST_F(BackendServerLimits, BodiesOverTheLimitAnswer413AndTheServerGoesOn) {
    for (const std::size_t size : {std::size_t{16} << 20, std::size_t{128} << 20}) {
        const std::string body = "{\"Data\":{\"a\":\"" + std::string(size, 'x') + "\"}}";
        const engine::HttpResponse r = Call("/Client/UpdateUserData", body);
        EXPECT_EQ(r.status, 413) << size << " " << r.error << r.body.substr(0, 200);
    }
    ExpectStillServing();
}

TEST_F(BackendServerLimits, ACompressedBodyMayNotInflatePastTheLimit) {
    const std::string bomb = GzipOfZeros(std::size_t{256} << 20);
    ASSERT_LT(bomb.size(), 300'000u);
    ExpectStillServing();
    const long before = server->ResidentKb();
    const engine::HttpResponse r = Call("/Client/UpdateUserData", bomb, {{"Content-Encoding", "gzip"}});
    (void)r;  // the server may answer 413 or close the connection on it; what matters is what it kept
    EXPECT_TRUE(r.status == 413 || r.status == 0) << r.status << " " << r.body.substr(0, 200);
    const long after = server->ResidentKb();
    EXPECT_LT(after - before, 64 * 1024) << "kB before " << before << ", after " << after;
    ExpectStillServing();
}

TEST_F(BackendServerLimits, FieldsOfTheWrongKindOrRangeAnswer400NamingTheField) {
    const std::string id = PlayFabId();
    struct Case {
        const char* path;
        std::string body;
        const char* field;
    };
    const Case cases[] = {
        {"/Client/GetLeaderboard", R"({"Leaderboard":"coins","StartPosition":"10"})", "StartPosition"},
        {"/Client/GetLeaderboard", R"({"Leaderboard":"coins","StartPosition":9223372036854775808})",
         "StartPosition"},
        {"/Client/GetLeaderboard", R"({"Leaderboard":"coins","MaxResultsCount":18446744073709551615})",
         "MaxResultsCount"},
        {"/Client/GetCatalogItems", R"({"CatalogVersion":3})", "CatalogVersion"},
        {"/Client/UpdatePlayerStatistics",
         R"({"Statistics":[{"StatisticName":"huge","Value":18446744073709551615}]})", "Statistics[0].Value"},
        {"/Client/UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"huge","Value":4294967296}]})",
         "Statistics[0].Value"},
        {"/Client/SubmitScore", R"({"Leaderboard":"coins","Score":18446744073709551615})", "Score"},
        {"/Client/GetUserData", R"({"IfChangedFromDataVersion":"7"})", "IfChangedFromDataVersion"},
        {"/Client/UpdateUserTitleDisplayName", R"({"DisplayName":"Null\u0000Name"})", "DisplayName"},
        {"/Client/UpdateUserTitleDisplayName", R"({"DisplayName":"Two\nLines"})", "DisplayName"},
        {"/Client/UpdateUserData", R"({"Data":{},"KeysToRemove":[7,8]})", "KeysToRemove[0]"},
        {"/Client/UpdateUserData", R"({"Data":{},"KeysToRemove":["a",{}]})", "KeysToRemove[1]"},
        {"/Client/UpdateUserData", R"({"Data":{},"KeysToRemove":"a"})", "KeysToRemove"},
    };
    for (const Case& c : cases) {
        const engine::HttpResponse r = Call(c.path, c.body);
        EXPECT_EQ(r.status, 400) << c.path << " " << c.body << ": " << r.body;
        EXPECT_NE(r.body.find(std::string("\\\"") + c.field + "\\\""), std::string::npos) << r.body;
    }
    const engine::HttpResponse login = Login("another-test-account-key", R"(,"CreateAccount":"yes")");
    EXPECT_EQ(login.status, 400) << login.body;
    EXPECT_NE(login.body.find("CreateAccount"), std::string::npos) << login.body;
    // Nothing of the refused statistics was stored.
    const Json stat = Json::parse(
        server->Post("/Test/Statistic", Json{{"PlayFabId", id}, {"StatisticName", "huge"}}.dump()));
    EXPECT_TRUE(stat["Value"].is_null()) << stat.dump();
}

TEST_F(BackendServerLimits, DeepNestingIsRefusedInBodiesAndTitleData) {
    const engine::HttpResponse body = Call("/Client/UpdateUserData", "{\"Data\":" + Nested(300'000) + "}");
    EXPECT_EQ(body.status, 400) << body.body.substr(0, 200);
    EXPECT_NE(body.body.find("nested deeper"), std::string::npos) << body.body.substr(0, 200);

    server->Post(
        "/Test/TitleData",
        Json{{"TitleId", TITLE}, {"Key", "RemoteConfig"}, {"Value", "{\"a\":" + Nested(300'000) + "}"}}
            .dump());
    const engine::HttpResponse config = Call("/Client/GetRemoteConfig", "{}");
    EXPECT_EQ(config.status, 500) << config.error << config.body.substr(0, 200);
    EXPECT_NE(config.body.find("InvalidTitleData"), std::string::npos) << config.body.substr(0, 200);
    ExpectStillServing();
}

TEST_F(BackendServerLimits, IdleConnectionsAreClosedAndTheServerKeepsServing) {
    ExpectStillServing();
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        idle.push_back(fd);
    }
    // A caller behind 200 silent connections is answered (the client gives up after 30 s).
    ExpectStillServing();
    // And the server closes the silent ones: each reads as ended well before a minute.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int closed = 0;
    for (int fd : idle) {
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 1000) > 0) {
                char c;
                if (recv(fd, &c, 1, 0) <= 0) ++closed;
                break;
            }
        }
        close(fd);
    }
    EXPECT_EQ(closed, 200);
}

TEST_F(BackendServerLimits, LoginsAreLimitedPerAddressAndShortKeysRefused) {
    const engine::HttpResponse shortKey = Login("k");
    EXPECT_EQ(shortKey.status, 400) << shortKey.body;
    EXPECT_NE(shortKey.body.find("CustomId"), std::string::npos) << shortKey.body;
    const engine::HttpResponse shortDevice =
        server->Send("/Client/LoginWithAndroidDeviceID",
                     Json{{"TitleId", TITLE}, {"AndroidDeviceId", "1234"}, {"CreateAccount", true}}.dump());
    EXPECT_EQ(shortDevice.status, 400) << shortDevice.body;

    server.reset();
    Start({"--login-limit", "5"});
    int accepted = 0, limited = 0;
    for (int i = 0; i < 20; ++i) {
        const long status = Login(ACCOUNT).status;
        accepted += status == 200;
        limited += status == 429;
    }
    EXPECT_EQ(accepted, 5);
    EXPECT_EQ(limited, 15);
}

TEST_F(BackendServerLimits, RequestsTrickledInAreCutOffAndCannotTakeEveryWorker) {
    ExpectStillServing();
    // More slow callers than workers, each sending one header line a second and never finishing.
    std::vector<int> slow;
    for (int i = 0; i < 70; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        const std::string start = "POST /Client/GetUserData HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::vector<bool> cut(slow.size(), false);
    std::thread trickle([&] {
        for (int second = 0; second < 20 && !done; ++second) {
            for (std::size_t i = 0; i < slow.size(); ++i) {
                const std::string line = "X-Slow-" + std::to_string(second) + ": 1\r\n";
                if (!cut[i] && send(slow[i], line.data(), line.size(), MSG_NOSIGNAL) < 0) cut[i] = true;
                pollfd p{slow[i], POLLIN, 0};
                // An answer (the server's refusal) or the end of the connection: the server let it go.
                if (!cut[i] && poll(&p, 1, 0) > 0) cut[i] = true;
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    const engine::HttpResponse r = Call("/Client/GetUserData", "{}");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 200) << r.error << r.body;
    EXPECT_LT(seconds, 2.0 * REQUEST_SECONDS) << "an ordinary call waited behind the slow ones";
    done = true;
    trickle.join();
    int closed = 0;
    for (std::size_t i = 0; i < slow.size(); ++i) {
        pollfd p{slow[i], POLLIN, 0};
        if (cut[i] || poll(&p, 1, 3000) > 0) ++closed;
        close(slow[i]);
    }
    EXPECT_EQ(closed, static_cast<int>(slow.size())) << "each slow request is cut off at its deadline";
}

TEST_F(BackendServerLimits, TicketsExpireAndAPlayersOldTicketsArePruned) {
    const std::string first = Ticket();
    for (int i = 0; i < 20; ++i)
        Ticket();
    const std::string newest = Ticket();
    auto status = [&](const std::string& ticket) {
        return server->Send("/Client/GetUserData", "{}", {{"X-Authorization", ticket}}).status;
    };
    EXPECT_EQ(status(first), 401) << "a ticket 21 logins old is gone";
    EXPECT_EQ(status(newest), 200);
    server->Restart();
    EXPECT_EQ(status(first), 401) << "and stays gone after a restart";
    EXPECT_EQ(status(newest), 200);

    server.reset();
    Start({"--ticket-seconds", "1"});
    const std::string brief = Ticket();
    EXPECT_EQ(status(brief), 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(status(brief), 401) << "an expired ticket no longer works";
    EXPECT_EQ(status(Ticket()), 200);
}

TEST_F(BackendServerLimits, APlayersStoredDataHasACap) {
    const std::string chunk(900'000, 'x');
    long lastVersion = 0;
    for (int i = 0; i < 4; ++i) {
        const engine::HttpResponse r =
            Call("/Client/UpdateUserData", Json{{"Data", {{"k" + std::to_string(i), chunk}}}}.dump());
        ASSERT_EQ(r.status, 200) << i << " " << r.body.substr(0, 200);
        lastVersion = Json::parse(r.body)["data"]["DataVersion"].get<long>();
    }
    const engine::HttpResponse over = Call("/Client/UpdateUserData", Json{{"Data", {{"k4", chunk}}}}.dump());
    EXPECT_EQ(over.status, 400) << over.body.substr(0, 200);
    EXPECT_NE(over.body.find("DataQuotaExceeded"), std::string::npos) << over.body.substr(0, 200);
    EXPECT_NE(over.body.find(std::to_string(MAX_PLAYER_DATA_BYTES)), std::string::npos)
        << over.body.substr(0, 200);
    const Json stored = Json::parse(Call("/Client/GetUserData", "{}").body)["data"];
    EXPECT_EQ(stored["DataVersion"].get<long>(), lastVersion) << "the refused update changed nothing";
    EXPECT_EQ(stored["Data"].size(), 4u);
    // Room made by removing a key is usable again.
    const engine::HttpResponse swap =
        Call("/Client/UpdateUserData", Json{{"Data", {{"k4", chunk}}}, {"KeysToRemove", {"k0"}}}.dump());
    EXPECT_EQ(swap.status, 200) << swap.body.substr(0, 200);
}

}  // namespace

// The back-end client against malformed answers from a server on 127.0.0.1: a field of the wrong kind is a
// failed call (the game plays offline), never an exception out of the answer's callback.
#include <gtest/gtest.h>

#include "backend/playfab_client.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "support/engine_fixture.h"
#include "support/loopback_http_server.h"

namespace {

using namespace sy;
using testing_support::LoopbackHttpServer;

using PlayFabClientAnswers = testing_support::EngineTest;

// Each body goes through the whole login path: the loopback server sends it, the client parses it,
// and exactly one of the two callbacks has to run. The outcome is read from the counters and the
// session only after the callbacks have been pumped.
TEST_F(PlayFabClientAnswers, AnswersWithFieldsOfTheWrongKindFailTheLoginWithoutAThrow) {
    struct Case {
        int status;
        const char* body;
    };
    // The bad field moves through the answer: inside the login data, the data itself, and the
    // error fields under a failure status. The last body comes with status 200 but has no data at
    // all, so the status alone must not count as a login.
    const Case cases[] = {
        {200, R"({"code":200,"data":{"PlayFabId":"A1","SessionTicket":"t","NewlyCreated":{}}})"},
        {200, R"({"code":200,"data":{"PlayFabId":"A1","SessionTicket":"t","NewlyCreated":"yes"}})"},
        {200, R"({"code":200,"data":[1,2]})"},
        {200, R"({"code":200,"data":{"PlayFabId":7,"SessionTicket":"t"}})"},
        {400, R"({"code":400,"error":{"a":1},"errorMessage":"bad"})"},
        {400, R"({"code":400,"error":"InvalidParams","errorMessage":12})"},
        {503, R"({"code":503,"error":null,"errorMessage":["x"]})"},
        {200, R"({"error":5,"errorMessage":false})"},
    };
    for (const Case& c : cases) {
        // Server and client are new for each body, so a session or an error from one case cannot
        // colour the next.
        LoopbackHttpServer server(c.body, c.status);
        PlayFabClient client({server.url(""), "TestTitle", "a-shared-account-key-1", 5.0});
        int logins = 0, errors = 0;
        client.Login(
            [&](const PlayFabClient::LoginResult&, PlayFabClient::AuthenticationMethod) { ++logins; },
            [&](const PlayFabClient::Error&) { ++errors; });
        // The answer has to be in before the pump, or there would be no callback to run and both
        // counters would stay 0.
        engine::Http::WaitIdle();
        EXPECT_NO_THROW(engine::Http::PumpCallbacks()) << c.body;
        EXPECT_EQ(logins, 0) << c.body;
        // Exactly one: 0 would leave the caller waiting for an outcome, 2 would report the same
        // failure twice.
        EXPECT_EQ(errors, 1) << c.body;
        EXPECT_FALSE(client.HasSession()) << c.body;
    }
}

// The counterpart of the cases above: the first body there with a real boolean in NewlyCreated, so
// a client that refused every answer would fail here.
TEST_F(PlayFabClientAnswers, AWellFormedLoginStillSignsIn) {
    LoopbackHttpServer server(
        R"({"code":200,"data":{"PlayFabId":"A1","SessionTicket":"t","NewlyCreated":true}})");
    PlayFabClient client({server.url(""), "TestTitle", "a-shared-account-key-1", 5.0});
    std::optional<PlayFabClient::LoginResult> result;
    client.Login(
        [&](const PlayFabClient::LoginResult& r, PlayFabClient::AuthenticationMethod) { result = r; },
        [](const PlayFabClient::Error&) {});
    engine::Http::WaitIdle();
    engine::Http::PumpCallbacks();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->playFabId, "A1");
    EXPECT_TRUE(result->newlyCreated);
    EXPECT_TRUE(client.HasSession());
}

TEST_F(PlayFabClientAnswers, AGameCallbackThatThrowsIsOneLoggedErrorNotAnAbort) {
    LoopbackHttpServer server(R"({"code":200,"data":{"Data":{"k":"v"}}})");
    PlayFabClient client({server.url(""), "TestTitle", "a-shared-account-key-1", 5.0});
    engine::LogCapture log;
    bool finished = false;
    client.LoadTitleData([](const std::map<std::string, std::string>&) { throw std::runtime_error("boom"); });
    // Both calls get the same body. This callback sets the flag whatever it is handed, so the flag
    // shows only that the pump went on after the throw.
    client.GetCatalogItems([&](const std::optional<nlohmann::json>&) { finished = true; });
    engine::Http::WaitIdle();
    EXPECT_NO_THROW(engine::Http::PumpCallbacks());
    EXPECT_TRUE(finished) << "the next answer is still handled";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetTitleData"), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "support/engine_fixture.h"
#include "support/loopback_http_server.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::LoopbackHttpServer;

namespace {

TEST(Http, CurlGetsAndPostsOnLoopback) {
    LoopbackHttpServer server("hello", 200);
    CurlHttpBackend curl;
    HttpRequest get;
    get.url = server.url("/a");
    HttpResponse r = curl.Perform(get);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, "hello");
    EXPECT_EQ(r.Header("x-test"), "yes");

    HttpRequest post;
    post.method = "POST";
    post.url = server.url("/b");
    post.body = R"({"k": 1})";
    post.headers = {{"Content-Type", "application/json"}};
    r = curl.Perform(post);
    EXPECT_TRUE(r.ok());
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rfind("POST /b", 0), 0u);
    EXPECT_NE(seen[1].find(R"({"k": 1})"), std::string::npos);
}

TEST(Http, ErrorsAndTimeoutsAreReportedNotThrown) {
    LoopbackHttpServer slow("late", 200, 600);
    CurlHttpBackend curl;
    HttpRequest r;
    r.url = slow.url();
    r.timeoutSeconds = 0.1;
    HttpResponse timedOut = curl.Perform(r);
    EXPECT_FALSE(timedOut.ok());
    EXPECT_FALSE(timedOut.error.empty());

    LoopbackHttpServer missing("nope", 404);
    r.url = missing.url();
    r.timeoutSeconds = 5;
    HttpResponse notFound = curl.Perform(r);
    EXPECT_TRUE(notFound.error.empty());
    EXPECT_EQ(notFound.status, 404);
    EXPECT_FALSE(notFound.ok());
}

using HttpEngineTest = EngineTest;

TEST_F(HttpEngineTest, CallbacksRunOnTheMainThreadInAFrame) {
    auto recorder = std::make_shared<RecordingHttpBackend>();
    HttpResponse canned;
    canned.status = 200;
    canned.body = "{}";
    recorder->Respond("https://example.invalid/title", canned);
    Http::SetBackend(recorder);
    int calls = 0;
    std::string body;
    HttpRequest request;
    request.url = "https://example.invalid/title/data";
    Http::Send(request, [&](const HttpResponse& resp) {
        ++calls;
        body = resp.body;
    });
    Http::WaitIdle();
    EXPECT_EQ(calls, 0) << "never on the worker thread";
    eng().Frame(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "{}");
    ASSERT_EQ(recorder->Requests().size(), 1u);
    Http::SetBackend(nullptr);
}

}  // namespace

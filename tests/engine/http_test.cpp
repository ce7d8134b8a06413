/*
 * Exercises the HTTP client against small servers on the loopback address and, for delivery of
 * callbacks, against a recording backend that needs no network. Perform blocks and returns a
 * response in which a transport failure shows as error text and an HTTP failure as a status.
 * Http::Send instead passes the request to the backend set for the whole process, and its callback
 * waits for the next engine frame.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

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
    // The server keeps the raw request text in order of arrival, so index 1 is the POST. rfind
    // with position 0 looks only at the start, which makes it a "starts with" check.
    EXPECT_EQ(seen[1].rfind("POST /b", 0), 0u);
    EXPECT_NE(seen[1].find(R"({"k": 1})"), std::string::npos);
}

TEST(Http, ErrorsAndTimeoutsAreReportedNotThrown) {
    // The server holds its answer for 600 ms, six times the 0.1 s timeout set below.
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
    // A 404 is a complete answer, so there is no transport error, yet ok() is still false. Callers
    // that need to know why must look at both error and status.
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
    // The address registered here is shorter than the one requested below, so the canned answer is
    // not matched by equality.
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
    // The request must be finished before the count is read; otherwise a count of 0 could just
    // mean that the worker had not got to it yet.
    Http::WaitIdle();
    EXPECT_EQ(calls, 0) << "never on the worker thread";
    eng().Frame(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "{}");
    ASSERT_EQ(recorder->Requests().size(), 1u);
    // The backend is shared by the whole process, so it is reset here to keep the recorder from
    // answering later tests.
    Http::SetBackend(nullptr);
}

// Streams an answer without a length, 64 kB at a time, until `total` bytes are sent or the reader leaves.
class EndlessAnswerServer {
  public:
    explicit EndlessAnswerServer(std::size_t total) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0, so the system picks a free one and getsockname reads it back. The
        // socket is listening before the thread starts, so a client may connect as soon as the
        // constructor returns.
        bind(listen_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(listen_, 1);
        socklen_t length = sizeof at;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&at), &length);
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this, total] {
            // Gives up after ten seconds without a client, so the join in the destructor cannot
            // wait forever on accept.
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 10'000) <= 0) return;
            const int fd = accept(listen_, nullptr, nullptr);
            char request[4096];
            (void)recv(fd, request, sizeof request, 0);
            // There is no Content-Length; the body ends when the connection closes, so the client
            // cannot know the size beforehand.
            const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it,
            // the client leaving early would raise SIGPIPE and end the test process.
            send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string block(64 << 10, 'x');
            for (std::size_t sent = 0; sent < total; sent += block.size()) {
                if (send(fd, block.data(), block.size(), MSG_NOSIGNAL) < 0) break;
            }
            close(fd);
        });
    }
    ~EndlessAnswerServer() {
        // The thread uses listen_, so it must end before the socket is closed.
        thread_.join();
        close(listen_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(Http, AnAnswerLargerThanTheCapIsCutOffAndReportedNotRead) {
    // 300 << 20 is 314,572,800 bytes. That must stay above DEFAULT_MAX_BODY_BYTES, or the whole
    // answer would fit and no error would come.
    CurlHttpBackend curl;
    // Without a length, read until the cap is passed.
    EndlessAnswerServer endless(std::size_t{300} << 20);
    HttpRequest request;
    request.url = endless.url();
    HttpResponse r = curl.Perform(request);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("larger than " + std::to_string(HttpRequest::DEFAULT_MAX_BODY_BYTES)),
              std::string::npos)
        << r.error;
    // What was received before the cut is not handed on as if it were the answer.
    EXPECT_TRUE(r.body.empty());

    // With a length past a request's own cap: refused before the body is read; within it, read.
    LoopbackHttpServer sized(std::string(5000, 'y'), 200);
    request.url = sized.url();
    // The cap is inclusive: a body of 5000 bytes fails at 4999 and passes at 5000.
    request.maxBodyBytes = 4999;
    r = curl.Perform(request);
    EXPECT_NE(r.error.find("larger than 4999 bytes"), std::string::npos) << r.error;
    request.maxBodyBytes = 5000;
    r = curl.Perform(request);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body.size(), 5000u);
}

}  // namespace

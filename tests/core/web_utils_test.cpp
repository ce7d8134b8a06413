/*
 * Tests the parsing and building of URL query strings, then downloads against a small HTTP server.
 * The query tests are plain text in and out. Most download tests start a routine on an owner
 * component and run frames until its callback has fired, and several then look at the content and
 * the completion flag that the helper keeps outside any one download. That state is shared, so the
 * fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "core/utils/web_utils.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "support/engine_fixture.h"
#include "support/loopback_http_server.h"

using namespace sy;
using testing_support::LoopbackHttpServer;

namespace {

TEST(WebUtilsQueryTest, QueryParametersComeFromTheTextAfterTheFirstQuestionMark) {
    EXPECT_TRUE(WebUtils::GetQueryParamsFromURL("https://x.test/page").empty());
    const auto p = WebUtils::GetQueryParamsFromURL("https://x.test/page?a=1&b=two");
    EXPECT_EQ(p, (WebUtils::QueryParams{{"a", "1"}, {"b", "two"}}));
    // Only the first question mark starts the query; a second one ends it, so "b" is not read.
    EXPECT_EQ(WebUtils::GetQueryParamsFromURL("u?a=1?b=2"), (WebUtils::QueryParams{{"a", "1"}}));
}

// "x" has no equals sign and "=y" has no key, so both are skipped, while "k=" is kept with an
// empty value. Only the first equals sign splits a piece, which gives "e" the value "1=2". Both
// "%20" and "+" turn into a space.
TEST(WebUtilsQueryTest, PiecesWithoutAKeyAreSkippedAndValuesAreUnescaped) {
    EXPECT_EQ(WebUtils::ParseQueryString("x&=y&k=&n=a%20b+c&e=1=2"),
              (WebUtils::QueryParams{{"k", ""}, {"n", "a b c"}, {"e", "1=2"}}));
    // An absent key gives nullopt, which keeps it apart from a key with an empty value.
    EXPECT_EQ(WebUtils::GetQueryParameterFromURL("u?a=1", "b"), std::nullopt);
    EXPECT_EQ(WebUtils::GetQueryParameterFromURL("u?a=1", "a"), "1");
}

// An integer must use up the whole text and fit an int, so "1.5" and "99999999999" fall back to
// -7. Booleans are read as the words true and false in either case; "1" is not one of them and
// gives the default. No URL here carries -7, so that result can only be the fallback.
TEST(WebUtilsQueryTest, TypedParametersFallBackWhenAbsentOrUnparsable) {
    struct Case {
        const char* url;
        bool boolWant;
        int intWant;
    };
    for (const Case& c : {Case{"u?v=True", true, -7}, Case{"u?v=FALSE", false, -7}, Case{"u?v=1", false, 1},
                          Case{"u?v=12", false, 12}, Case{"u?v=1.5", false, -7}, Case{"u?v=-3", false, -3},
                          Case{"u?v=99999999999", false, -7}, Case{"u", false, -7}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebUtils::GetBoolParameterFromURL(c.url, "v", false), c.boolWant);
        EXPECT_EQ(WebUtils::GetIntParameterFromURL(c.url, "v", -7), c.intWant);
    }
}

TEST(WebUtilsQueryTest, QueryStringEscapesKeysAndValuesInOrder) {
    EXPECT_EQ(WebUtils::QueryString({}), "");
    EXPECT_EQ(WebUtils::QueryString({{"a", "1"}, {"b", "x y"}}), "?a=1&b=x%20y");
    EXPECT_EQ(WebUtils::QueryString({{"k&", "v="}}), "?k%26=v%3D");
    // Without escaping, the ampersand in the value would start a new piece and cut the name short.
    // The text built here is "u?name=Mons%20%26%20Namur".
    const std::string url = "u" + WebUtils::QueryString({{"name", "Mons & Namur"}});
    EXPECT_EQ(WebUtils::GetQueryParameterFromURL(url, "name"), "Mons & Namur");
}

class WebUtilsDownloadTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Http::SetBackend(nullptr);
        WebUtils::ResetForTest();
        owner = &engine::GameObject::Create("Downloader").AddComponent<Host>();
    }
    void TearDown() override {
        // Waits for requests still under way before the engine is torn down.
        engine::Http::WaitIdle();
        EngineTest::TearDown();
    }
    // Adds nothing to its base; it only gives the routines a component to run on.
    struct Host : engine::Behaviour {};
    /// Runs frames until `done`, waiting for the network between them.
    template <typename F>
    bool RunUntil(F done) {
        // The wait lets the network finish and the frame lets the routine go on. After 200 frames
        // the loop gives up, and the final call to done turns that into a false result for the
        // caller to assert on.
        for (int i = 0; i < 200 && !done(); ++i) {
            engine::Http::WaitIdle();
            eng().Frame(1.0 / 60);
        }
        return done();
    }
    Host* owner = nullptr;
};

TEST_F(WebUtilsDownloadTest, DownloadAndCallbackKeepsTheTextAndMarksTheDownloadComplete) {
    LoopbackHttpServer server("hello, world");
    std::vector<std::pair<std::string, std::string>> got;
    engine::StartRoutine(*owner, WebUtils::DownloadAndCallback(
                                     server.url("/page"), [&](const std::string& u, const std::string& c) {
                                         got.emplace_back(u, c);
                                     }));
    // No frame has run since the start, so the download can't be reported as complete yet.
    EXPECT_FALSE(WebUtils::IsDownloadComplete());
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0].first, server.url("/page"));
    EXPECT_EQ(got[0].second, "hello, world");
    EXPECT_EQ(WebUtils::Content(), "hello, world");
    EXPECT_TRUE(WebUtils::IsDownloadComplete());
    ASSERT_EQ(server.requests().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // request.
    EXPECT_EQ(server.requests()[0].rfind("GET /page", 0), 0u);
}

// A 404 counts as a failure: its body "not here" is discarded and the callback gets empty text,
// yet the download is still marked complete.
TEST_F(WebUtilsDownloadTest, AFailedDownloadLogsAndCallsBackEmpty) {
    engine::LogCapture log;
    LoopbackHttpServer server("not here", 404);
    bool called = false;
    // Starts with text so that an empty value later proves the callback wrote it.
    std::string content = "unset";
    engine::StartRoutine(*owner, WebUtils::DownloadAndCallback(server.url("/missing"),
                                                               [&](const std::string&, const std::string& c) {
                                                                   called = true;
                                                                   content = c;
                                                               }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_EQ(content, "");
    EXPECT_EQ(WebUtils::Content(), "");
    EXPECT_TRUE(WebUtils::IsDownloadComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error downloading [" + server.url("/missing") + "]"), 1);
}

TEST_F(WebUtilsDownloadTest, DownloadEnumeratorLeavesTheSharedStateAlone) {
    LoopbackHttpServer server("rows");
    std::string content;
    engine::StartRoutine(
        *owner, WebUtils::DownloadEnumerator(server.url(),
                                             [&](const std::string&, const std::string& c) { content = c; }));
    ASSERT_TRUE(RunUntil([&] { return !content.empty(); }));
    EXPECT_EQ(content, "rows");
    // The text went to the callback only; the shared content and flag still have their reset
    // values.
    EXPECT_EQ(WebUtils::Content(), "");
    EXPECT_FALSE(WebUtils::IsDownloadComplete());
}

TEST_F(WebUtilsDownloadTest, DownloadToTextureDecodesAnImageOrReportsNone) {
    // A 1x1 red PNG.
    static const unsigned char PNG[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
        0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D,
        0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the data contains zero bytes, which would end a C
    // string early.
    LoopbackHttpServer server(std::string(reinterpret_cast<const char*>(PNG), sizeof(PNG)));
    bool called = false;
    std::shared_ptr<engine::Texture2D> texture;
    engine::StartRoutine(
        *owner, WebUtils::DownloadToTexture(server.url("/red.png"),
                                            [&](const std::string&, std::shared_ptr<engine::Texture2D> t) {
                                                called = true;
                                                texture = std::move(t);
                                            }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->GetPixel(0, 0).r, 255);
    EXPECT_EQ(texture->GetPixel(0, 0).g, 0);

    engine::LogCapture log;
    LoopbackHttpServer text("plain words");
    // Cleared so that the wait below is for the second download. The texture still holds the first
    // image, so the null checked later must come from the new callback.
    called = false;
    engine::StartRoutine(
        *owner, WebUtils::DownloadToTexture(text.url(),
                                            [&](const std::string&, std::shared_ptr<engine::Texture2D> t) {
                                                called = true;
                                                texture = std::move(t);
                                            }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error Downloading:"), 1);
}

TEST_F(WebUtilsDownloadTest, RunDownloadBlocksAndSetsTheSharedState) {
    LoopbackHttpServer server("blocking text");
    std::string got;
    WebUtils download(server.url("/x"), [&](const std::string&, const std::string& c) { got = c; });
    // Needs no routine and no frames: the callback has already run when this returns.
    download.RunDownload();
    EXPECT_EQ(got, "blocking text");
    EXPECT_EQ(WebUtils::Content(), "blocking text");
    EXPECT_TRUE(WebUtils::IsDownloadComplete());
}

}  // namespace

/*
 * Checks references that name an asset by path and load it on demand, at once or through the
 * AsyncResourceManager. A load looks in a cache shared by references of the same asset type before
 * it asks the engine's Resources, then keeps the asset and raises OnResourceLoaded. An
 * asynchronous load needs the manager to be set up first and finishes during later frames, unless
 * the asset is already cached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/resource_reference.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "support/engine_fixture.h"

using namespace sy;
using engine::Resources;

namespace {

class Tuning : public engine::DataAsset {
  public:
    int power = 0;
};

// Has no relation to Tuning beyond their common base, so a cast from one to the other fails.
class OtherAsset : public engine::DataAsset {};

// Registers the asset in memory under its path, so a load finds it without a file. The returned
// pointer lets a test check that it got this very object.
std::shared_ptr<Tuning> AddTuning(const std::string& path, int power) {
    auto t = std::make_shared<Tuning>();
    t->power = power;
    Resources::Add(path, t);
    return t;
}

// Counts the events a reference raises and remembers the last asset.
struct Listener {
    // The callback captures this, so a listener has to stay where it was built. The tests keep it
    // as a local and do not copy it.
    explicit Listener(ResourceReference<Tuning>& r)
        : sub(r.OnResourceLoaded.Subscribe([this](std::shared_ptr<Tuning> t) {
              ++calls;
              last = std::move(t);
          })) {}
    engine::Subscription sub;
    int calls = 0;
    std::shared_ptr<Tuning> last;
};

class ResourceReferenceTest : public testing_support::EngineTest {
  protected:
    engine::LogCapture log;
};

TEST_F(ResourceReferenceTest, TwoReferencesShareTheCachedAssetAndEachRaisesItsEvent) {
    auto asset = AddTuning("ref/shared", 3);
    ResourceReference<Tuning> a("ref/shared"), b("ref/shared");
    Listener la(a), lb(b);
    EXPECT_TRUE(a.HasResourceToLoad());
    EXPECT_EQ(a.LoadResource(), asset);
    Resources::Unload("ref/shared");  // gone from the engine: the second must come from the type's cache
    b.Load();
    EXPECT_EQ(b.resource(), asset);
    EXPECT_EQ(la.calls, 1);
    EXPECT_EQ(lb.calls, 1);
    // The event belongs to the act of loading, so a second Load on the same reference does not
    // raise it again.
    b.Load();  // already loaded: nothing more
    EXPECT_EQ(lb.calls, 1);
}

TEST_F(ResourceReferenceTest, UnloadDropsTheCacheEntryWhileTheOtherKeepsItsAsset) {
    auto asset = AddTuning("ref/unload", 1);
    ResourceReference<Tuning> a("ref/unload"), b("ref/unload");
    a.Load();
    b.Load();
    // Unloading through one reference clears its own pointer, the type's cache entry and the
    // engine's entry. The other reference holds a shared pointer, so its asset lives on.
    a.Unload();
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_FALSE(ResourceReference<Tuning>::IsCached("ref/unload"));
    EXPECT_FALSE(Resources::Exists("ref/unload"));
    EXPECT_EQ(b.resource(), asset);
}

TEST_F(ResourceReferenceTest, AMissIsNotCachedSoALaterAssetIsFound) {
    ResourceReference<Tuning> r("ref/late");
    Listener l(r);
    // A failed load at once raises no event and leaves no cache entry. A remembered miss would
    // hide the asset added below.
    EXPECT_EQ(r.LoadResource(), nullptr);
    EXPECT_FALSE(ResourceReference<Tuning>::IsCached("ref/late"));
    EXPECT_EQ(l.calls, 0);
    auto asset = AddTuning("ref/late", 9);
    EXPECT_EQ(r.LoadResource(), asset);
    EXPECT_EQ(l.calls, 1);
}

TEST_F(ResourceReferenceTest, AnAssetOfTheWrongTypeCountsAsNone) {
    Resources::Add("ref/other", std::make_shared<OtherAsset>());
    ResourceReference<Tuning> r("ref/other");
    EXPECT_EQ(r.LoadResource(), nullptr);
    EXPECT_FALSE(r.IsLoaded());
    // The same path succeeds when asked for by the base type, so the earlier mismatch did not
    // spoil it for other references.
    ResourceReference<engine::DataAsset> any("ref/other");
    EXPECT_NE(any.LoadResource(), nullptr);
}

TEST_F(ResourceReferenceTest, TemplatesAndTextsLoadFromTheDataFolder) {
    data().Write("ref/table.csv", "**A,V\nL0,1\n");
    data().Write("ref/thing.json", R"({"type":"Prefab","object":{"name":"Thing"}})");
    // The path is given without the file's extension.
    ResourceReference<engine::TextAsset> text("ref/table");
    ASSERT_TRUE(text.LoadResource());
    EXPECT_EQ(text.resource()->text, "**A,V\nL0,1\n");
    GameObjectResourceReference prefab("ref/thing");
    EXPECT_TRUE(prefab.LoadResource());
}

TEST_F(ResourceReferenceTest, LoadAsyncOnACachedPathRaisesWithinTheCall) {
    AsyncResourceManager::Init();
    AddTuning("ref/async-cached", 2);
    ResourceReference<Tuning> first("ref/async-cached"), r("ref/async-cached");
    // Puts the asset in the type's cache, so the second reference has no need of a request to the
    // manager.
    first.Load();
    Listener l(r);
    r.LoadAsync();
    EXPECT_EQ(l.calls, 1);
    EXPECT_FALSE(r.IsLoading());
    EXPECT_EQ(AsyncResourceManager::instance()->PendingCount(), 0u);
}

TEST_F(ResourceReferenceTest, LoadAsyncOnAnUncachedPathRaisesOnceTheEngineHasLoadedIt) {
    AsyncResourceManager::Init();
    data().Write("ref/from-disk.json", R"({"type":"Prefab","object":{"name":"Thing"}})");
    GameObjectResourceReference r("ref/from-disk");
    int calls = 0;
    std::shared_ptr<engine::Prefab> got;
    auto sub = r.OnResourceLoaded.Subscribe([&](std::shared_ptr<engine::Prefab> p) {
        ++calls;
        got = std::move(p);
    });
    r.LoadAsync();
    EXPECT_TRUE(r.IsLoading());
    EXPECT_EQ(calls, 0);
    // The load may take a few frames, so the loop stops as soon as the callback has come and gives
    // up after three.
    for (int i = 0; i < 3 && calls == 0; ++i)
        eng().Frame(1.0 / 60);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(r.IsLoaded());
    EXPECT_FALSE(r.IsLoading());
    EXPECT_TRUE(GameObjectResourceReference::IsCached("ref/from-disk"));
}

TEST_F(ResourceReferenceTest, LoadAsyncOfAMissingPathRaisesWithNone) {
    AsyncResourceManager::Init();
    ResourceReference<Tuning> r("ref/nowhere");
    Listener l(r);
    r.LoadAsync();
    eng().RunFrames(3, 1.0 / 60);
    // Unlike a failed load at once, a failed asynchronous one does raise the event, with null. The
    // count is what proves it, since last is null from the start.
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.last, nullptr);
    EXPECT_FALSE(r.IsLoading());
    EXPECT_FALSE(ResourceReference<Tuning>::IsCached("ref/nowhere"));
}

TEST_F(ResourceReferenceTest, AReferenceGoneBeforeItsLoadFinishesIsNotCalled) {
    AsyncResourceManager::Init();
    AddTuning("ref/gone", 4);
    {
        // The inner scope destroys the reference while its request is still pending. The request
        // itself must still finish and leave the manager's list.
        ResourceReference<Tuning> r("ref/gone");
        r.LoadAsync();
    }
    eng().RunFrames(3, 1.0 / 60);  // must not touch the destroyed reference
    EXPECT_EQ(AsyncResourceManager::instance()->PendingCount(), 0u);
}

TEST_F(ResourceReferenceTest, WithoutAManagerLoadAsyncLoadsAtOnceAndLogs) {
    auto asset = AddTuning("ref/no-manager", 5);
    ResourceReference<Tuning> r("ref/no-manager");
    Listener l(r);
    // Init is left out on purpose, so there is no manager to track a request. The reference falls
    // back to loading within the call, and the event still comes once.
    r.LoadAsync();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.last, asset);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No AsyncResourceManager"), 1);
}

TEST_F(ResourceReferenceTest, ManagerCallsBackInTrackedOrderAndKeepsUnfinishedRequests) {
    AsyncResourceManager::Init();
    AsyncResourceManager& m = *AsyncResourceManager::instance();
    std::vector<std::string> order;
    AddTuning("ref/m1", 1);
    AddTuning("ref/m2", 2);
    // Requests are given to the manager directly, with no reference in between, to watch its order
    // and its pending list.
    m.TrackRequest(Resources::LoadAsync("ref/m1"),
                   [&](const engine::ResourceRequest&) { order.push_back("m1"); });
    m.TrackRequest(Resources::LoadAsync("ref/m2"),
                   [&](const engine::ResourceRequest&) { order.push_back("m2"); });
    m.Update();  // nothing finished yet
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(m.PendingCount(), 2u);
    // This step finishes the engine's requests. The manager's Update then finds them done, calls
    // back in the order they were tracked and drops them.
    Resources::TickAsync();
    m.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(m.PendingCount(), 0u);
}

TEST_F(ResourceReferenceTest, ReadFromAuthoredData) {
    const auto r = nlohmann::json::parse(R"({"resourceName":"ref/x"})").get<ResourceReference<Tuning>>();
    EXPECT_EQ(r.resourceName, "ref/x");
    // A default reference has no name, and so has nothing to load.
    EXPECT_FALSE(ResourceReference<Tuning>().HasResourceToLoad());
}

}  // namespace

/*
 * Checks four kinds of single instance: a plain object, a scene component, a component copied from
 * a template, and a loaded asset. They differ mainly in what reading instance() does: the first
 * two give null until something registers, while the other two create or load on demand. They also
 * differ in how they treat a second Init and in how long the instance lasts. The engine-based
 * tests share a fixture and step frames by hand, because ordinary destruction completes only then.
 */
#include "core/singletons/singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/singletons/singleton_behaviour.h"
#include "core/singletons/singleton_resource.h"
#include "core/singletons/singleton_scriptable_object.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::EngineTest;

namespace {

// ---- Singleton ----

class PlainService : public sy::Singleton<PlainService> {
  public:
    int initCalls = 0;
    bool registeredBeforeInit = false;

  protected:
    void OnInit() override {
        ++initCalls;
        // True only if the pointer was stored before this hook ran, which lets code in OnInit use
        // instance().
        registeredBeforeInit = instance() == this;
    }
};

TEST(SingletonTest, InitRegistersBeforeOnInitAndRefusesASecondInit) {
    EXPECT_EQ(PlainService::instance(), nullptr);
    PlainService::SafeInit();
    PlainService* first = PlainService::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->registeredBeforeInit);

    LogCapture log;
    // With an instance present SafeInit does nothing and stays silent, while Init logs an error.
    // Neither replaces the object or runs OnInit again.
    PlainService::SafeInit();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    PlainService::Init();
    EXPECT_EQ(log.Count(LogLevel::Error, "Singleton::Init() called more than once!"), 1);
    EXPECT_EQ(PlainService::instance(), first);
    EXPECT_EQ(first->initCalls, 1);
}

// ---- SingletonBehaviour ----

class RoundManager : public sy::SingletonBehaviour<RoundManager> {
  public:
    // Init gives this name to the object it creates.
    static constexpr const char* kResourceName = "RoundManager";
};

class SingletonBehaviourTest : public EngineTest {};

TEST_F(SingletonBehaviourTest, ReadingTheInstanceNeverCreatesOne) {
    EXPECT_EQ(RoundManager::instance(), nullptr);
    EXPECT_FALSE(RoundManager::IsInitialised());
    // No object was made as a side effect of the two reads above.
    EXPECT_TRUE(eng().world().AllObjects().empty());
}

TEST_F(SingletonBehaviourTest, TheFirstCreatedRegistersAndAnotherStaysUnregistered) {
    RoundManager& first = GameObject::Create("one").AddComponent<RoundManager>();
    RoundManager& second = GameObject::Create("two").AddComponent<RoundManager>();
    EXPECT_EQ(RoundManager::instance(), &first);
    // Removing an unregistered component must leave the slot alone, so clearing it has to depend
    // on which component is going away.
    engine::Destroy(&second.gameObject());
    eng().Frame(1.0 / 60);
    EXPECT_EQ(RoundManager::instance(), &first);

    // Once the registered one is gone the slot is empty; an existing unregistered one does not take over.
    RoundManager& third = GameObject::Create("three").AddComponent<RoundManager>();
    EXPECT_EQ(RoundManager::instance(), &first);
    engine::Destroy(&first.gameObject());
    eng().Frame(1.0 / 60);
    EXPECT_EQ(RoundManager::instance(), nullptr);
    // Registration happens on creation only: the slot was empty, so this new component takes it
    // although the third one is older and still exists.
    RoundManager& fourth = GameObject::Create("four").AddComponent<RoundManager>();
    EXPECT_EQ(RoundManager::instance(), &fourth);
    (void)third;
}

TEST_F(SingletonBehaviourTest, SetStaysTrueUntilTheDestructionHandlerRunsAliveDoesNot) {
    RoundManager& m = GameObject::Create("m").AddComponent<RoundManager>();
    EXPECT_TRUE(RoundManager::IsInitialised());
    EXPECT_TRUE(RoundManager::IsNotDestroyed());
    // Destroy only marks the object here; the frame step below finishes the job. In between the
    // slot is still set, so code that needs a live object must ask IsNotDestroyed, not
    // IsInitialised.
    engine::Destroy(&m.gameObject());
    EXPECT_TRUE(RoundManager::IsInitialised());
    EXPECT_FALSE(RoundManager::IsNotDestroyed());
    eng().Frame(1.0 / 60);
    EXPECT_FALSE(RoundManager::IsInitialised());
}

TEST_F(SingletonBehaviourTest, InitMakesANamedObjectUnderGameManagersOnce) {
    // Init looks for its parent by name, so this object has to exist before the call.
    GameObject& managers = GameObject::Create(sy::GAME_MANAGERS_NAME);
    RoundManager::Init();
    RoundManager* m = RoundManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name, "RoundManager");
    EXPECT_EQ(m->transform().parent(), &managers.transform());

    LogCapture log;
    RoundManager::Init();
    EXPECT_EQ(log.Count(LogLevel::Error, "SingletonBehaviour::Init() called more than once!"), 1);
    EXPECT_EQ(RoundManager::instance(), m);
    // The refused second Init left no extra object behind.
    EXPECT_EQ(managers.transform().childCount(), 1);
}

TEST_F(SingletonBehaviourTest, InitWithoutGameManagersMakesTheParent) {
    RoundManager::Init();
    ASSERT_NE(RoundManager::instance(), nullptr);
    engine::Transform* parent = RoundManager::instance()->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name, "GameManagers");
}

TEST_F(SingletonBehaviourTest, DestroyInstanceRemovesTheObjectAtOnce) {
    RoundManager& m = GameObject::Create("m").AddComponent<RoundManager>();
    // The reference can still be asked about the object after it is gone, when m must no longer be
    // used. No frame step follows, as DestroyInstance removes the object immediately.
    engine::Ref<GameObject> go(m.gameObject());
    m.DestroyInstance();
    EXPECT_FALSE(go.IsAlive());
    EXPECT_FALSE(RoundManager::IsInitialised());
}

// ---- SingletonResource ----

class Decorator : public sy::SingletonResource<Decorator> {
  public:
    static constexpr const char* kResourceName = "EventDressing.Decorator";
};

// Its name is never added to the resources, so each lookup fails.
class MissingResource : public sy::SingletonResource<MissingResource> {
  public:
    static constexpr const char* kResourceName = "NoSuchThing";
};

class SingletonResourceTest : public EngineTest {
  protected:
    // Adds a template under the resource name but creates nothing from it, so each test starts
    // without an instance.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::Add(Decorator::kResourceName,
                               std::make_shared<engine::Prefab>(
                                   "Decorator", [](GameObject& go) { go.AddComponent<Decorator>(); }));
    }
    // Objects in this scene survive scene loads, so being in it is how the tests tell that an
    // instance is kept.
    engine::Scene* Persistent() { return &eng().scenes().DontDestroyOnLoadScene(); }
};

TEST_F(SingletonResourceTest, InstanceMakesACopyOfTheTemplateNamedWithItsNamespaceAndKeepsIt) {
    // Asking this does not create the instance; the read on the next line does.
    EXPECT_FALSE(Decorator::IsInitialised());
    Decorator* d = Decorator::instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->gameObject().scene(), Persistent());
    EXPECT_EQ(Decorator::instance(), d);
    EXPECT_TRUE(Decorator::IsInitialised());
    EXPECT_NE(Decorator::GetPrefab(), nullptr);
}

TEST_F(SingletonResourceTest, APlacedObjectRegistersItselfButOnlySafeInitKeepsIt) {
    Decorator& placed = GameObject::Create("placed").AddComponent<Decorator>();
    EXPECT_EQ(Decorator::instance(), &placed);
    EXPECT_NE(placed.gameObject().scene(), Persistent()) << "registered by itself, it ends with its scene";
    EXPECT_EQ(Decorator::SafeInit(), &placed);
    EXPECT_EQ(placed.gameObject().scene(), Persistent());
    // Still one object: with a placed component registered, neither instance() nor SafeInit copied
    // the template.
    EXPECT_EQ(engine::FindObjectsOfType<Decorator>().size(), 1u);
}

TEST_F(SingletonResourceTest, InitTwiceMakesOneObjectAndLogsNothing) {
    LogCapture log;
    Decorator::Init();
    // For this kind a repeated Init is no error, unlike the two kinds above.
    Decorator::Init();
    EXPECT_EQ(engine::FindObjectsOfType<Decorator>().size(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonResourceTest, ALaterCopyRemovesItselfAndLeavesTheInstance) {
    Decorator* d = Decorator::SafeInit();
    ASSERT_NE(d, nullptr);
    // The copy's component finds the slot taken and destroys its own object, which is complete
    // only after the frame step below.
    GameObject& copy = engine::Instantiate(*Decorator::GetPrefab());
    engine::Ref<GameObject> copyRef(copy);
    eng().Frame(1.0 / 60);
    EXPECT_FALSE(copyRef.IsAlive());
    EXPECT_EQ(Decorator::instance(), d);
}

TEST_F(SingletonResourceTest, AMissingTemplateIsALoggedErrorAndNoInstance) {
    LogCapture log;
    EXPECT_EQ(MissingResource::instance(), nullptr);
    MissingResource::Init();
    EXPECT_EQ(MissingResource::SafeInit(), nullptr);
    // One error for each of the three calls: a failed lookup is not remembered, so each call tries
    // again.
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to find resource 'NoSuchThing'"), 3);
    EXPECT_FALSE(MissingResource::IsInitialised());
    EXPECT_TRUE(eng().world().AllObjects().empty());
}

// ---- SingletonScriptableObject ----

class GameSettingsAsset : public sy::SingletonScriptableObject<GameSettingsAsset> {
  public:
    static constexpr const char* kResourceName = "GlobalGameSettingsForTest";
    // Static, so it counts for the whole process and is not reset between tests. The exact count
    // of 1 below relies on no other test reading this asset.
    static inline int initCalls = 0;

  protected:
    void OnInit() override { ++initCalls; }
};

class MissingAsset : public sy::SingletonScriptableObject<MissingAsset> {
  public:
    static constexpr const char* kResourceName = "NoSuchAsset";
};

class SingletonScriptableObjectTest : public EngineTest {};

TEST_F(SingletonScriptableObjectTest, LoadsOnceAndRunsOnInitOnTheFirstRead) {
    auto asset = std::make_shared<GameSettingsAsset>();
    engine::Resources::Add(GameSettingsAsset::kResourceName, asset);
    EXPECT_FALSE(GameSettingsAsset::IsInitialised());
    // The result is the registered asset itself, not a copy as with a template. OnInit runs on
    // this first read and not on the second.
    EXPECT_EQ(GameSettingsAsset::instance(), asset.get());
    EXPECT_EQ(GameSettingsAsset::instance(), asset.get());
    EXPECT_EQ(GameSettingsAsset::initCalls, 1);
    EXPECT_TRUE(GameSettingsAsset::IsInitialised());
}

TEST_F(SingletonScriptableObjectTest, AMissingAssetIsALoggedErrorAndNull) {
    LogCapture log;
    EXPECT_EQ(MissingAsset::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to find resource 'NoSuchAsset'"), 1);
}

}  // namespace

/*
 * Checks scene loading from JSON files: at once, at the next frame, asynchronously with held
 * activation, and additively. The fixture writes three small scenes and a build list, whose order
 * gives the indices 0, 1 and 2 that the tests load by. Marker carries a label read from the file,
 * and tests find objects by name in the world to see which scene is present. Deferred loads take
 * effect only when eng().Frame runs, so the tests step frames between a request and its checks.
 */
#include <gtest/gtest.h>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts its Awake calls, so a test can tell that loading wakes a component exactly once.
class Marker : public Behaviour {
  public:
    std::string label;
    int awakes = 0;
    // Takes the label from the component's JSON entry; an entry without one gives an empty label.
    void Read(const FieldReader& r) { label = r.Get<std::string>("label", ""); }
    void Awake() override { ++awakes; }
};
// Ties the class to the name "Marker", which the scene files use as the component type.
SY_REGISTER_COMPONENT(Marker);

class SceneTest : public EngineTest {
  protected:
    // The files are written before the base set-up runs, so they are already in place for whatever
    // it starts.
    void SetUp() override {
        data().Write("scenes/build.json", R"({"scenes": ["First", "Second", "Broken"]})");
        data().Write("scenes/First.json", R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Marker", "label": "keep"}]},
            {"name": "Plain", "position": [1, 2, 3], "children": [{"name": "Kid"}]}]})");
        data().Write("scenes/Second.json", R"({"objects": [
            {"name": "Other", "components": [{"type": "Marker", "label": "second"}]}]})");
        // No component is registered as "Nope", so this file is valid JSON that fails at one known
        // field.
        data().Write("scenes/Broken.json",
                     R"({"objects": [{"name": "Bad", "components": [{"type": "Nope"}]}]})");
        EngineTest::SetUp();
    }
    SceneManager& sm() { return eng().scenes(); }
};

TEST_F(SceneTest, LoadsObjectsAndComponentsFromTheSceneFile) {
    Scene& s = sm().LoadSceneNow(0);
    EXPECT_EQ(s.name(), "First");
    EXPECT_EQ(&sm().GetActiveScene(), &s);
    // Keeper and Plain are the roots; Kid hangs under Plain and is not counted.
    ASSERT_EQ(s.rootCount(), 2);
    auto* m = FindObjectOfType<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->label, "keep");
    EXPECT_EQ(m->awakes, 1);
    GameObject* plain = eng().world().Find("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform().localPosition, Vector3(1, 2, 3));
    EXPECT_NE(plain->transform().Find("Kid"), nullptr);
}

TEST_F(SceneTest, AsyncLoadWithHeldActivationReportsProgressAndWaits) {
    sm().LoadSceneNow(0);
    auto op = sm().LoadSceneAsync(1);
    op->allowSceneActivation = false;
    float last = 0.0f;
    for (int i = 0; i < 10; ++i) {
        eng().Frame(1.0 / 60);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // Progress stops at 0.9 while activation is held, so a loop waiting for 1.0 would never end
    // unless it allows activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(eng().world().Find("Keeper"), nullptr) << "the old scene stays until activation";
    EXPECT_EQ(eng().world().Find("Other"), nullptr);
    bool completed = false;
    auto sub = op->completed.Subscribe([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    eng().Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(eng().world().Find("Keeper"), nullptr);
    EXPECT_NE(eng().world().Find("Other"), nullptr);
    EXPECT_EQ(sm().GetActiveScene().name(), "Second");
}

TEST_F(SceneTest, TheFrameASceneArrivesInIsNotDrawnTheNextOneIs) {
    // A scene that arrives has not taken its first step: nothing of it is drawn before that.
    sm().LoadSceneNow(0);
    int drawn = 0;
    auto sub = eng().onRender.Subscribe([&] { ++drawn; });
    eng().Frame(1.0 / 60);
    EXPECT_EQ(drawn, 1);
    // LoadScene only requests the change; the scene arrives during the next Frame.
    sm().LoadScene(1);
    eng().Frame(1.0 / 60);
    ASSERT_NE(eng().world().Find("Other"), nullptr);
    EXPECT_EQ(drawn, 1) << "the frame of its arrival keeps the one before";
    eng().Frame(1.0 / 60);
    EXPECT_EQ(drawn, 2);
    auto op = sm().LoadSceneAsync(0);
    // The bound of 4 keeps a load that never finishes from hanging the test.
    for (int i = 0; i < 4 && !op->isDone(); ++i)
        eng().Frame(1.0 / 60);
    ASSERT_TRUE(op->isDone());
    // The load takes three frames: two still draw the old scene and the third, its arrival, does
    // not, so the count goes from 2 to 4.
    EXPECT_EQ(drawn, 2 + 2) << "of the async load's frames, only its arrival's is not drawn";
}

TEST_F(SceneTest, AdditiveLoadThenMergeLeavesOneSceneWithBoth) {
    Scene& first = sm().LoadSceneNow(0);
    int loadedEvents = 0;
    // Subscribed after the first load, so only the additive one is counted.
    auto sub = sm().sceneLoaded.Subscribe([&](Scene&, LoadSceneMode m) {
        EXPECT_EQ(m, LoadSceneMode::Additive);
        ++loadedEvents;
    });
    Scene& second = sm().LoadSceneNow(1, LoadSceneMode::Additive);
    EXPECT_EQ(sm().sceneCount(), 2);
    // An additive load does not change the active scene.
    EXPECT_EQ(&sm().GetActiveScene(), &first);
    sm().MergeScenes(second, first);
    EXPECT_EQ(sm().sceneCount(), 1);
    // Two roots from First and one from Second; the merge raises no further sceneLoaded event.
    EXPECT_EQ(first.rootCount(), 3);
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(SceneTest, DontDestroyOnLoadObjectsSurviveASingleLoad) {
    sm().LoadSceneNow(0);
    GameObject* keeper = eng().world().Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // A Ref can still be asked whether its object lives after the load has destroyed it, which a
    // raw pointer cannot.
    Ref<GameObject> keep(keeper);
    Ref<GameObject> plain(eng().world().Find("Plain"));
    sm().DontDestroyOnLoad(*keeper);
    sm().LoadScene(1);
    eng().Frame(1.0 / 60);
    EXPECT_TRUE(keep.IsAlive());
    EXPECT_FALSE(plain.IsAlive());
    EXPECT_EQ(keep->scene(), &sm().DontDestroyOnLoadScene());
}

TEST_F(SceneTest, ABrokenSceneFileIsALoggedErrorNamingTheField) {
    LogCapture capture;
    // A failed load still returns a scene, with nothing in it.
    Scene& s = sm().LoadSceneNow(2);
    EXPECT_EQ(s.rootCount(), 0);
    // The message gives the path to the bad value: first object, first component, its type.
    EXPECT_EQ(capture.Count(LogLevel::Error, "Broken.json: field 'objects[0].components[0].type'"), 1);
}

TEST_F(SceneTest, ObjectsCreatedAtRunTimeGoToTheActiveScene) {
    Scene& s = sm().LoadSceneNow(0);
    GameObject& go = GameObject::Create("Late");
    EXPECT_EQ(go.scene(), &s);
}

}  // namespace

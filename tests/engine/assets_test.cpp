/*
 * Tests loading of data assets and prefabs, mostly from files that a test writes into the
 * fixture's data folder and reads back through Resources. Tuning serves as the data asset and
 * Spinner as the component; both read their fields from JSON through FieldReader, and the tests
 * check the values, the logged errors or the built objects. A loaded asset is shared by path while
 * something holds it, and the malformed cases use a new path for each row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Tuning : public DataAsset {
  public:
    int lives = 3;
    float speed = 0.0f;
    std::vector<std::string> names;
    void Read(const FieldReader& r) override {
        // Get() makes speed required, while Read() leaves lives and names at their defaults when
        // the file omits them. So the rows about lives below must still give a valid speed.
        speed = r.Get<float>("speed");
        r.Read("lives", lives);
        r.Read("names", names);
    }
};
SY_REGISTER_DATA_ASSET(Tuning);

class Spinner : public Behaviour {
  public:
    // The values checked below are 4 and 7, not this default, so a rate that was not read or
    // copied would show.
    float rate = 1.0f;
    void Read(const FieldReader& r) { r.Read("rate", rate); }
};
SY_REGISTER_COMPONENT(Spinner);

using AssetsTest = EngineTest;

TEST_F(AssetsTest, LoadsADataAssetOnceWithDefaults) {
    data().Write("tuning/basic.json", R"({"type": "Tuning", "speed": 2.5, "names": ["a", "b"]})");
    auto t = Resources::Load<Tuning>("tuning/basic");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->speed, 2.5f);
    EXPECT_EQ(t->lives, 3);
    EXPECT_EQ(t->names.size(), 2u);
    // The same pointer comes back, so the second call shares the loaded asset instead of building
    // another.
    EXPECT_EQ(Resources::Load<Tuning>("tuning/basic"), t);
}

TEST_F(AssetsTest, MalformedAssetsNameTheFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The limits differ by step: 1e400 is beyond a double and fails in the parser, 1e39 fits a
    // double but not a float, and 4294967296 is 2^32, which cut to 32 bits would be 0.
    const Case cases[] = {
        {R"({"type": "Tuning", "speed": "fast"})", "field 'speed': wrong type (string)"},
        {R"({"type": "Tuning"})", "field 'speed': is missing"},
        {R"({"type": "Tuning", "speed": 1, "names": [1]})", "field 'names'"},
        {R"({"type": "Nothing"})", "unknown data asset type 'Nothing'"},
        {R"({"type": "Tuning", "speed": )", "not valid JSON"},
        // Numbers beyond double range are the parser's error, not an escaping exception.
        {R"({"type": "Tuning", "speed": 1e400})", "not valid JSON"},
        {R"({"type": "Tuning", "speed": 1, "other": [-1e400]})", "not valid JSON"},
        // A float read as an integer outside its range names the value read.
        {R"({"type": "Tuning", "speed": 1, "lives": 1e10})", "field 'lives': 10000000000.0 is out of range"},
        {R"({"type": "Tuning", "speed": 1, "lives": -3e9})", "field 'lives': -3000000000.0 is out of range"},
        {R"({"type": "Tuning", "speed": 1, "lives": 4294967296})",
         "field 'lives': 4294967296 is out of range"},
        {R"({"type": "Tuning", "speed": 1e39})", "field 'speed': 1e+39 is out of range"},
    };
    int i = 0;
    for (const Case& c : cases) {
        LogCapture capture;
        const std::string path = "bad/" + std::to_string(i++);
        data().Write(path + ".json", c.text);
        EXPECT_EQ(Resources::Load<Tuning>(path), nullptr) << c.text;
        EXPECT_EQ(capture.Count(LogLevel::Error, c.expected), 1) << c.text;
        EXPECT_EQ(capture.Count(LogLevel::Error, path + ".json"), 1) << c.text;
    }
}

TEST_F(AssetsTest, AMissingResourceReturnsNoneAndLogsOnce) {
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Tuning>("nowhere/thing"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("nowhere/thing"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Resource not found: nowhere/thing"), 1);
    // A file that appears later is found: misses are not remembered.
    data().Write("nowhere/thing.json", R"({"type": "Tuning", "speed": 1})");
    EXPECT_NE(Resources::Load<Tuning>("nowhere/thing"), nullptr);
}

TEST_F(AssetsTest, AFileThatCannotBeReadIsNotCalledMissing) {
    // A folder and a link loop stand for any file that is there but cannot be opened (as root,
    // permissions do not stop a read).
    std::filesystem::create_directories(data().path() / "odd" / "folder.json");
    // The relative target is the link's own name in the same folder, so following it never ends at
    // a file. The folder odd must exist first, which the line above sees to.
    std::filesystem::create_symlink("loop.json", data().path() / "odd" / "loop.json");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Tuning>("odd/folder"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("odd/loop"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "not found"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Resource odd/folder cannot be read"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Is a directory"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Too many levels of symbolic links"), 1);
}

TEST(ExactInt, OnlyWholeNumbersInIntRange) {
    using nlohmann::json;
    EXPECT_EQ(ExactInt(json(3)), 3);
    EXPECT_EQ(ExactInt(json(2.0)), 2);
    // 2147483648 does not fit an int, so the lowest int has to be written as -2147483647 - 1.
    EXPECT_EQ(ExactInt(json(-2147483648LL)), -2147483647 - 1);
    // Some of these a plain conversion would let through: 2.5 would lose its fraction and true
    // would become 1.
    for (const json& bad : {json(2.5), json(4294967296LL), json(1e300), json(-3e9), json("1"), json(true)})
        EXPECT_EQ(ExactInt(bad), std::nullopt) << bad.dump();
}

TEST_F(AssetsTest, AuthoredPrefabInstantiatesWithComponents) {
    data().Write("templates/spinner.json", R"({"type": "Prefab", "object":
        {"name": "Spinner", "components": [{"type": "Spinner", "rate": 4}],
         "children": [{"name": "Blade", "scale": [2, 2, 2]}]}})");
    auto prefab = Resources::Load<Prefab>("templates/spinner");
    ASSERT_NE(prefab, nullptr);
    GameObject& a = Instantiate(*prefab, Vector3(5, 0, 0), IdentityQuaternion());
    GameObject& b = Instantiate(*prefab);
    EXPECT_NE(&a, &b);
    ASSERT_NE(a.GetComponent<Spinner>(), nullptr);
    EXPECT_FLOAT_EQ(a.GetComponent<Spinner>()->rate, 4.0f);
    EXPECT_EQ(a.transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(a.transform().Find("Blade")->localScale, Vector3(2.0f));
}

// A template that fails to build must not leave the world constructing: everything made after it would
// stay inactive (trains spawning dark, routines refusing to start).
TEST_F(AssetsTest, ATemplateThatFailsToBuildLeavesTheWorldBuildingNormally) {
    // The bad rate is found when the prefab is built, not when it is loaded: the load below still
    // succeeds.
    data().Write("templates/broken.json", R"({"type": "Prefab", "object":
        {"name": "Broken", "children": [{"name": "Blade", "components": [{"type": "Spinner", "rate": "fast"}]}]}})");
    auto authored = Resources::Load<Prefab>("templates/broken");
    ASSERT_NE(authored, nullptr);
    const Prefab coded("Coded", [](GameObject&) { throw std::runtime_error("no parts"); });
    World& world = *World::Current();
    // One template fails on its data and one on its code, and both are tried with and without a
    // position. The cast gives both list entries the same pointer type, which the braces need.
    for (const Prefab* prefab : {static_cast<const Prefab*>(authored.get()), &coded}) {
        SCOPED_TRACE(prefab->name);
        EXPECT_ANY_THROW(Instantiate(*prefab, Vector3(5, 0, 0), IdentityQuaternion()));
        EXPECT_ANY_THROW(Instantiate(*prefab));
        EXPECT_FALSE(world.IsConstructing());
        GameObject& after = GameObject::Create("After");
        after.AddComponent<Spinner>();
        EXPECT_TRUE(after.activeInHierarchy());
    }
}

TEST_F(AssetsTest, CloningALiveObjectCopiesRegisteredComponents) {
    GameObject& original = GameObject::Create("Original");
    original.AddComponent<Spinner>().rate = 7;
    GameObject::Create("Child", &original.transform());
    // Copies from a live object, not a prefab: component fields and children come along, and the
    // name gains (Clone).
    GameObject& copy = Instantiate(original);
    EXPECT_EQ(copy.name, "Original(Clone)");
    ASSERT_NE(copy.GetComponent<Spinner>(), nullptr);
    EXPECT_FLOAT_EQ(copy.GetComponent<Spinner>()->rate, 7.0f);
    EXPECT_EQ(copy.transform().childCount(), 1);
}

TEST_F(AssetsTest, UnloadUnusedAssetsFreesWhatNothingHolds) {
    data().Write("tuning/a.json", R"({"type": "Tuning", "speed": 1})");
    data().Write("tuning/b.json", R"({"type": "Tuning", "speed": 2})");
    auto held = Resources::Load<Tuning>("tuning/a");
    // The result is dropped, so nothing in the test holds b, and it is the one asset freed.
    Resources::Load<Tuning>("tuning/b");
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(Resources::Load<Tuning>("tuning/a"), held);
}

TEST_F(AssetsTest, AsyncRequestCompletesOnTheNextFrame) {
    data().Write("tuning/c.json", R"({"type": "Tuning", "speed": 3})");
    auto req = Resources::LoadAsync("tuning/c");
    // The request stays unfinished until a frame runs, even though the file is already there.
    EXPECT_FALSE(req->isDone());
    eng().Frame(1.0 / 60);
    ASSERT_TRUE(req->isDone());
    ASSERT_NE(req->As<Tuning>(), nullptr);
    EXPECT_FLOAT_EQ(req->As<Tuning>()->speed, 3.0f);
}

}  // namespace

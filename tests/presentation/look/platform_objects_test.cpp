// Objects kept per platform: the store platform's own object shows (this desktop build counts as Google
// Play) and the other store's hides; an object listed for other runtimes switches itself off when made,
// one listed for this desktop stays; an unknown runtime name in the data is logged and left out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/runtime_platform.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/quality/platform_game_objects.h"
#include "presentation/quality/runtime_dependent_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::RuntimePlatform;
using Platforms = sy::DeviceUtils::Platforms;

using PlatformObjectsTest = testing_support::EngineTest;

TEST_F(PlatformObjectsTest, OnlyTheActiveStoresObjectShows) {
    engine::GameObject& googlePlay = engine::GameObject::Create("GooglePlay");
    engine::GameObject& appStore = engine::GameObject::Create("AppStore");
    engine::GameObject& holder = engine::GameObject::Create("Stores");
    holder.SetActive(false);
    auto& objects = holder.AddComponent<sy::PlatformGameObjects>();
    objects.platformObjects = sy::PlatformGameObjects::PlatformObjects(
        {Platforms::Android, Platforms::IOS, Platforms::IOS}, {&googlePlay, &appStore, nullptr});
    holder.SetActive(true);  // applied when enabled; the entry without an object is skipped
    EXPECT_TRUE(googlePlay.activeSelf());
    EXPECT_FALSE(appStore.activeSelf());
}

TEST_F(PlatformObjectsTest, AnObjectMadeOnAnotherRuntimeSwitchesItselfOff) {
    const RuntimePlatform here = engine::CurrentRuntimePlatform();
    EXPECT_EQ(engine::RuntimePlatformFromName(engine::RuntimePlatformName(here)), here);
    struct Case {
        std::vector<RuntimePlatform> runtimes;
        bool staysOn;
    };
    const Case cases[] = {
        {{RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}, false},
        {{RuntimePlatform::Android, here}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        sy::RuntimeDependentObject prototype;
        prototype.activeRuntimes = c.runtimes;
        engine::GameObject& go = engine::GameObject::Create("PhoneOnly");
        go.AddComponent<sy::RuntimeDependentObject>(prototype);
        EXPECT_EQ(go.activeSelf(), c.staysOn) << c.runtimes.size() << " runtimes listed";
    }
}

TEST_F(PlatformObjectsTest, AnUnknownRuntimeNameIsLoggedAndLeftOut) {
    engine::LogCapture log;
    const nlohmann::json fields = {{"activeRuntimes", {"Android", "Toaster", "IPhonePlayer"}}};
    sy::RuntimeDependentObject object;
    object.Read(engine::FieldReader(fields, "scenes/Test.json", "objects[0].components[0]"));
    EXPECT_EQ(object.activeRuntimes,
              (std::vector<RuntimePlatform>{RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Toaster"), 1);
    EXPECT_TRUE(log.Contains("scenes/Test.json")) << "the file and the bad name are logged";
}

}  // namespace

// The small capture helpers: an object render that makes its own 128 by 128 texture (and keeps it when set
// up again) and places its template on the capture layer; the developer's train capture, which names its
// files after the picture ("/" written "__") and, when the file cannot be written, says so and leaves no
// half-written file; and the map's celebration, which plays its particle systems when a city joins the
// network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/effects/play_particles.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object_builder.h"
#include "presentation/capture/capture_object_render.h"
#include "presentation/capture/magic_train_capture.h"
#include "support/engine_fixture.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace {

// Drives capture and effect components through the engine and looks at what they leave behind:
// textures, placed objects, files, log lines and playing particles. CaptureObjectRender is worked
// by setting its fields and running a frame, since it picks up requests there and clears them.
// MagicTrainCapture is called directly and returns whether its picture was saved. The particle
// tests build their objects from JSON, as scenes do, and one of them then raises the network event
// by hand.
class CaptureHelpersTest : public testing_support::EngineTest {
  protected:
    void Frame() { eng().Frame(1.0 / 60.0); }
};

TEST_F(CaptureHelpersTest, AnObjectRenderMakesItsTextureOnceAndPlacesItsTemplateOnTheCaptureLayer) {
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    engine::GameObject& attach = engine::GameObject::Create("Attach", &rig.transform());
    // Only the attach point gets this layer. The placed copy and its child are expected to take it
    // over from there.
    attach.layer = 26;
    engine::Camera& camera =
        engine::GameObject::Create("Camera", &rig.transform()).AddComponent<engine::Camera>();
    auto& capture = rig.AddComponent<sy::CaptureObjectRender>();
    capture.attachPosition = &attach.transform();
    capture.cameraToUse = &camera;
    // A one-shot request: the next frame carries it out and resets it to false. As targetTexture
    // is still empty, that frame also has to create the texture.
    capture.setup = true;
    Frame();
    const std::shared_ptr<engine::RenderTexture> made = capture.targetTexture;
    ASSERT_NE(made, nullptr) << "made when it wakes without one";
    EXPECT_EQ(made->width(), 128);
    EXPECT_EQ(made->height(), 128);
    EXPECT_EQ(camera.targetTexture, made);
    EXPECT_FALSE(capture.setup);
    capture.setup = true;
    Frame();
    EXPECT_EQ(capture.targetTexture, made) << "setting up again reuses the texture";

    // The function fills in each copy that is placed. The raised position shows whether the local
    // pose survives parenting, and the child shows whether the layer reaches below the root.
    auto train = std::make_shared<engine::Prefab>("Train", [](engine::GameObject& go) {
        go.transform().localPosition = {0, 2, 0};
        engine::GameObject::Create("Wagon", &go.transform());
    });
    capture.attachPrefab = train;
    Frame();
    EXPECT_EQ(capture.attachPrefab, nullptr) << "cleared once placed";
    // The field was cleared by the first placement, so the same template has to be assigned again
    // to get a second copy.
    capture.attachPrefab = train;
    Frame();
    ASSERT_EQ(attach.transform().childCount(), 2) << "earlier placed objects stay";
    engine::Transform& placed = *attach.transform().GetChild(0);
    EXPECT_EQ(placed.localPosition, engine::Vector3(0, 2, 0)) << "the template's local pose is kept";
    EXPECT_EQ(placed.gameObject().layer, 26);
    EXPECT_EQ(placed.GetChild(0)->gameObject().layer, 26)
        << "children too, so only the capture camera sees it";
}

class TrainCaptureTest : public CaptureHelpersTest {
  protected:
    // The camera child is made before the tool is added, because the tests expect cameraToUse to
    // be filled in straight away, with no frame in between. Output goes below the fixture's own
    // data folder.
    sy::MagicTrainCapture& Tool() {
        engine::GameObject& go = engine::GameObject::Create("TrainCapture");
        engine::GameObject::Create("Camera", &go.transform()).AddComponent<engine::Camera>();
        auto& tool = go.AddComponent<sy::MagicTrainCapture>();
        tool.dataFolder = data().path();
        tool.directory = "captures";
        return tool;
    }
    // The device must stay declared before the renderer, which is built from it: members are
    // constructed in this order and destroyed in reverse. Its 320 by 200 size differs from the 512
    // by 256 picture, so the picture's size cannot come from the screen.
    engine::NullRenderDevice device_{{320, 200}};
    engine::SceneRenderer renderer_{device_};
};

TEST_F(TrainCaptureTest, APictureIsWrittenUnderItsFolderWithSlashesWrittenAsDoubleUnderscores) {
    sy::MagicTrainCapture& tool = Tool();
    ASSERT_NE(tool.cameraToUse.Get(), nullptr) << "the camera set under it";
    EXPECT_FALSE(tool.cameraToUse->enabled()) << "it draws on demand only";
    // The slash would otherwise name a subfolder; the picture lands directly in "captures" as
    // locomotives__red.png.
    ASSERT_TRUE(tool.DOIT({100, 0, 50}, "locomotives/red"));
    EXPECT_EQ(tool.transform().position(), engine::Vector3(100, 0, 50));
    const std::filesystem::path file = data().path() / "captures" / "locomotives__red.png";
    engine::Image back;
    ASSERT_TRUE(engine::ReadImageFile(file.string(), back));
    EXPECT_EQ(back.width, 512);
    EXPECT_EQ(back.height, 256);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(TrainCaptureTest, APictureThatCannotBeWrittenIsReportedAndLeavesNothing) {
    sy::MagicTrainCapture& tool = Tool();
    // A file where the pictures' folder should be: the folder cannot be made.
    std::ofstream(data().path() / "captures") << "in the way";
    // Starts listening before the call, so that the error logged during it is counted. The
    // blocking file is already closed here, as its stream was a temporary.
    engine::LogCapture log;
    EXPECT_FALSE(tool.DOIT({0, 0, 0}, "trains/SteamTrains"));
    EXPECT_GE(log.Count(engine::LogLevel::Error, "could not be written"), 1);
    // Looks at the top of the data folder only. A stray picture would carry "trains" in its name,
    // while the blocking file "captures" passes the check.
    for (const auto& entry : std::filesystem::directory_iterator(data().path()))
        EXPECT_EQ(entry.path().filename().string().find("trains"), std::string::npos) << entry.path();
}

TEST_F(CaptureHelpersTest, TheMapsCelebrationPlaysItsParticlesWhenACityJoinsTheNetwork) {
    // The shipped object, under the map's camera in the World scene.
    std::ifstream file(SWITCHYARD_DATA_DIR "/scenes/World.json");
    const nlohmann::json world = nlohmann::json::parse(file);
    // Points into the parsed document, which therefore has to outlive it and stay unchanged.
    const nlohmann::json* celebration = nullptr;
    // A std::function, because the lambda calls itself by name to go down through "children". It
    // does not stop at a match, so with several objects of that name the last one visited would
    // win.
    const std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& objects) {
        for (const nlohmann::json& o : objects) {
            if (o.value("name", "") == "NetworkCelebration") celebration = &o;
            if (o.contains("children")) find(o["children"]);
        }
    };
    find(world["objects"]);
    ASSERT_NE(celebration, nullptr);
    engine::GameObject& go = engine::BuildObject(engine::FieldReader(*celebration, "World.json"), nullptr);
    const std::vector<engine::ParticleSystem*> systems = go.GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    // Gives the built objects a frame to start up, and shows that the particles do not play by
    // themselves.
    Frame();
    for (const engine::ParticleSystem* s : systems)
        EXPECT_FALSE(s->isPlaying());

    engine::GameObject& city = engine::GameObject::Create("Mons");
    // Kept inactive, because the location serves only as the event's argument and need not run as
    // a real map tile.
    city.SetActive(false);
    sy::MapTileLocation& location = city.AddComponent<sy::MapTileLocation>();
    // The event reaches its subscribers within this call, so the systems must be playing without
    // another frame.
    sy::WorldMapLocations::OnNewLocationAddedToNetwork().Invoke(location);
    for (const engine::ParticleSystem* s : systems)
        EXPECT_TRUE(s->isPlaying()) << s->gameObject().name;
}

TEST_F(CaptureHelpersTest, AParticlePathWithoutASystemIsLoggedWithTheField) {
    // The nested braces become an array holding one component object, whose "particles" is an
    // array with a single name. No child called Missing exists.
    const nlohmann::json authored = {
        {"name", "Burst"}, {"components", {{{"type", "PlayParticles"}, {"particles", {"Missing"}}}}}};
    // Has to exist before the build, since the unresolved name is reported while the object is
    // being built.
    engine::LogCapture log;
    engine::GameObject& go = engine::BuildObject(engine::FieldReader(authored, "burst.json"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field 'particles' names 'Missing'"), 1);
    ASSERT_NE(go.GetComponent<sy::PlayParticles>(), nullptr);
    // The bad name is dropped and not kept as an empty entry, and the component itself survives.
    EXPECT_TRUE(go.GetComponent<sy::PlayParticles>()->particles.empty());
}

}  // namespace

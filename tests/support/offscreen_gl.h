#pragma once
// The real GL device for picture tests, drawing into a hidden window of SDL's offscreen video driver, so
// pictures need no display. A suite opens one in SetUpTestSuite and skips its tests, with the reason,
// where no OpenGL 3.3 context can be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"

namespace testing_support {

/// A device whose default frame is `width` x `height` pixels, without vsync; nullptr with the reason in
/// `error` when no context can be made.
std::unique_ptr<engine::GlRenderDevice> OpenOffscreenGl(int width, int height, std::string& error);

/// Draws every overlay canvas (laid out first) over `background` into a `width` x `height` picture, keeps
/// it as `artefact` (a PNG path; its folders are made) and returns it; an empty picture (and a failed
/// expectation) when it cannot be read back.
engine::Image DrawOverlays(engine::GlRenderDevice& device, int width, int height,
                           const engine::Color& background, const std::string& artefact);

/// Renders one frame of the scene's cameras, reads the device's default frame back, keeps it as
/// `artefact` (a PNG path; its folders are made) and returns it; an empty picture (and a failed
/// expectation) when it cannot be read back.
engine::Image DrawFrame(engine::SceneRenderer& renderer, engine::GlRenderDevice& device,
                        const std::string& artefact);

/// Where a picture test keeps the picture `name`: artefacts/`folder`/`name`.png in the build folder.
inline std::string ArtefactPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / folder / (name + ".png")).string();
}

/// Whether a test of an offscreen fixture runs when the machine has no GL context.
enum class WithoutGl { Skip, Run };

/// `Base` with one offscreen GL device shared by the suite (`device_`, default frame `Width` x `Height`).
/// Each test is skipped, with the reason, where no context exists, unless `without` is `Run` (fixtures
/// whose tests draw only now and then check `HasGl()` themselves). A fixture that adds to SetUp calls
/// this one first and returns when `IsSkipped()`.
template <class Base, int Width = 64, int Height = 64, WithoutGl without = WithoutGl::Skip>
class OffscreenGlTest : public Base {
  protected:
    static void SetUpTestSuite() {
        Base::SetUpTestSuite();
        device_ = OpenOffscreenGl(Width, Height, error_).release();
    }
    static void TearDownTestSuite() {
        delete device_;
        device_ = nullptr;
        Base::TearDownTestSuite();
    }
    void SetUp() override {
        Base::SetUp();
        if (without == WithoutGl::Skip && !device_) GTEST_SKIP() << NoGlReason();
    }
    static bool HasGl() { return device_ != nullptr; }
    static std::string NoGlReason() { return "no OpenGL 3.3 context: " + error_; }

    static inline engine::GlRenderDevice* device_ = nullptr;
    static inline std::string error_;
};

/// An offscreen fixture that also draws the scene: `renderer_` is made after `Base`'s SetUp (when there
/// is a device) and dropped before its TearDown, while the scene still stands.
template <class Base, int Width = 64, int Height = 64, WithoutGl without = WithoutGl::Skip>
class OffscreenSceneTest : public OffscreenGlTest<Base, Width, Height, without> {
    using Gl = OffscreenGlTest<Base, Width, Height, without>;

  protected:
    void SetUp() override {
        Gl::SetUp();
        if (Gl::device_ && !Gl::IsSkipped())
            renderer_ = std::make_unique<engine::SceneRenderer>(*Gl::device_);
    }
    void TearDown() override {
        renderer_.reset();
        Gl::TearDown();
    }
    /// One frame of the scene's cameras, kept as `artefact` (see DrawFrame).
    engine::Image DrawScene(const std::string& artefact) {
        return DrawFrame(*renderer_, *Gl::device_, artefact);
    }

    std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace testing_support

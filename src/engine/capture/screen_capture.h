#pragma once
// ScreenCapture: pictures of the screen as PNG files or images in memory, by one of six methods that
// differ in what they read (the engine's own screenshot of the finished frame, the screen's pixels, or
// every camera drawn again into a render texture) and in whether they finish now or at the end of the
// frame. It lives on an object of its own, made the first time it is asked for.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/image.h"

namespace engine {

class Camera;
class RenderDevice;
class RenderTexture;
class SceneRenderer;

class ScreenCapture final : public Behaviour {
  public:
    enum class CaptureMethod : int {
        AppCapture_Asynch = 0,
        AppCapture_Synch = 1,
        ReadPixels_Asynch = 2,
        ReadPixels_Synch = 3,
        RenderToTex_Asynch = 4,
        RenderToTex_Synch = 5,
    };

    /// The capture object, made when there is none.
    static ScreenCapture& SafeGetInstance();

    /// Writes a PNG of the screen to `path` by `method` (the texture is used by RenderToTex_Synch only; a
    /// screen-sized one is made when none is given). An asynchronous method answers true once the capture
    /// is queued; whether its file was written is logged. False (logged) when the picture cannot be taken.
    bool SaveScreenshot(CaptureMethod method, const std::filesystem::path& path,
                        std::shared_ptr<RenderTexture> texture = {});
    /// The screen in memory now, for AppCapture_Synch, ReadPixels_Synch and RenderToTex_Synch; none for
    /// the asynchronous methods, nor when the picture cannot be taken.
    std::optional<Image> GetScreenshot(CaptureMethod method, std::shared_ptr<RenderTexture> texture = {});
    /// Draws one camera into `texture` and reads it into a screen-sized image.
    std::optional<Image> RenderToTexture(Camera& camera, std::shared_ptr<RenderTexture> texture);

    /// Temporary files made by AppCapture_Synch so far (each gets the next number).
    static std::uint32_t tempFileCount() { return tempFileCount_; }
    /// Captures queued for the end of a frame and not yet written.
    std::size_t pending() const { return pending_.size(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pending {
        CaptureMethod method;
        std::filesystem::path path;
        std::optional<Image> image;  // read at the end of its frame, written one frame later
    };
    SceneRenderer* Renderer() const;
    std::optional<Image> ReadScreen(RenderDevice& device) const;
    std::optional<Image> DrawEveryCamera(std::shared_ptr<RenderTexture> texture) const;
    void FrameFinished(RenderDevice& device);

    static inline std::uint32_t tempFileCount_ = 0;
    std::vector<Pending> pending_;
    Subscription frameHook_;
};

}  // namespace engine

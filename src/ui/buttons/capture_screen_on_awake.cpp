/*
 * Renders a camera into an in-memory image and writes that image as a PNG on request. Capture
 * fills the image at start and again after a pause, and Share saves what the last Capture left. If
 * that is nothing, or the folder or the write fails, Share goes to ShowFailure instead and
 * OnSharePressed is not raised.
 */
#include "ui/buttons/capture_screen_on_awake.h"

#include <fmt/format.h>

#include <system_error>

#include "core/time/zintu_time.h"
#include "engine/app/application.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "engine/render/drawing/scene_renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(CaptureScreenOnAwake);

void CaptureScreenOnAwake::Start() {
    Capture();
    if (auto* b = shareButton.Get()) shareSub_ = b->onClick.Subscribe([this] { Share(); });
    if (auto* b = cancelButton.Get()) cancelSub_ = b->onClick.Subscribe([this] { Cancel(); });
}

void CaptureScreenOnAwake::OnApplicationPause(bool paused) {
    if (!paused) Capture();
}

bool CaptureScreenOnAwake::Capture() {
    // Emptied first, so that an early return leaves nothing to share instead of an older picture.
    captured_ = {};
    engine::Camera* cam = camera.Get();
    if (!cam) {
        cam = engine::Camera::main();
        camera = cam;
    } else {
        cam->SetEnabled(false);  // it draws only on demand
    }
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!cam || !renderer || !renderTexture) return false;
    // The camera's own aspect and target are borrowed for one draw and put back before the result
    // is checked, so a failed draw restores them too.
    const float aspect = cam->aspectOverride;
    const auto target = cam->targetTexture;
    // The aspect follows the texture, not the window: a 1200 by 600 texture gives 2.0, and the
    // picture is not stretched.
    cam->aspectOverride =
        static_cast<float>(renderTexture->width()) / static_cast<float>(renderTexture->height());
    cam->targetTexture = renderTexture;
    const bool drawn = renderer->RenderToImage(*cam, captured_);
    cam->targetTexture = target;
    cam->aspectOverride = aspect;
    if (!drawn) {
        captured_ = {};
        return false;
    }
    for (auto& px : captured_.pixels)
        px.a = 255;  // a picture to share is opaque
    return true;
}

std::filesystem::path CaptureScreenOnAwake::WritablePublicFolder() const {
    std::filesystem::path folder = publicFolder;
    if (folder.empty()) {
        const std::filesystem::path& save = engine::Application::persistentDataPath();
        if (save.empty()) return {};
        folder = save / "public";
    }
    // With an error code, create_directories reports failure instead of throwing, and a folder
    // that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) return {};
    return folder;
}

void CaptureScreenOnAwake::ShowFailure() {
    if (!failedToCreateImageTitle.IsValid() || !failedToCreateImageMessage.IsValid()) return;
    engine::PlatformServices::Dialogs().Show({failedToCreateImageTitle.ToString(),
                                              failedToCreateImageMessage.ToString(),
                                              {failedToCreateImageOK.ToString()},
                                              0},
                                             [](int) {});
}

void CaptureScreenOnAwake::Share() {
    // Cleared up front, so each failing path below leaves lastSavedPath empty.
    lastSaved_.clear();
    const std::filesystem::path folder = WritablePublicFolder();
    if (folder.empty() || captured_.Empty()) {
        // No folder, or nothing was drawn: nothing to share, and the player is told so.
        ShowFailure();
        return;
    }
    const DateTime now = ZintuTime::Now();
    // Zero padding gives the fields a fixed width, so stamps sort by time; 9:07 is written 0907.
    const std::string stamp = fmt::format("{:04}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute());
    std::filesystem::path path = fmt::format("{0}/FVL_{1}.png", folder.string(), stamp);
    // Numbering starts at 2: the first picture of a minute has no suffix, the next ends in _2,
    // then _3.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = fmt::format("{0}/FVL_{1}_{2}.png", folder.string(), stamp, n);
    engine::Log::Info(this, "Saving Image: [{0}]", path.string());
    if (!engine::WritePng(captured_, path.string())) {
        ShowFailure();
        return;
    }
    lastSaved_ = path;
    // The desktop has no share sheet: the picture is shown in its folder for the player to pass on.
    engine::PlatformServices::Shell().OpenUrl(engine::FileUrl(folder));
    OnSharePressed.Invoke();
}

}  // namespace sy

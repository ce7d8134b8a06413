/*
 * Photographs the scene from a given position into a PNG file on request. Awake prepares a camera
 * and a texture that later captures share; each DOIT call then moves the object, draws, encodes
 * and writes, reporting through its result whether the file was written.
 */
#include "presentation/capture/magic_train_capture.h"

#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/png_bytes.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/settings/settings_file.h"

namespace sy {

SY_REGISTER_COMPONENT(MagicTrainCapture);

void MagicTrainCapture::Read(const engine::FieldReader& r) {
    r.Read("directory", directory);
    r.Read("pictureSize", pictureSize);
    if (pictureSize.x < 1 || pictureSize.y < 1) r.Fail("pictureSize", "a picture needs at least one pixel");
}

void MagicTrainCapture::Awake() {
    // An assigned camera wins; otherwise the search also takes in inactive objects.
    if (!cameraToUse.Get()) cameraToUse = gameObject().GetComponentInChildren<engine::Camera>(true);
    if (engine::Camera* camera = cameraToUse.Get()) camera->SetEnabled(false);  // it draws on demand only
    // The size is read here once, so changing `pictureSize` later does not resize an existing
    // texture.
    if (!targetTexture) targetTexture = std::make_shared<engine::RenderTexture>(pictureSize.x, pictureSize.y);
}

std::filesystem::path MagicTrainCapture::PathFor(const std::string& fileName) const {
    std::string name;
    for (char c : fileName) {
        // Slashes would create subfolders, so "a/b" becomes "a__b.png" and the pictures stay
        // together in one folder.
        if (c == '/')
            name += "__";
        else
            name += c;
    }
    const std::filesystem::path root =
        dataFolder.empty() ? engine::Application::persistentDataPath() : dataFolder;
    return root / directory / (name + ".png");
}

bool MagicTrainCapture::DOIT(const engine::Vector3& position, const std::string& fileName) {
    const std::filesystem::path path = PathFor(fileName);
    // A camera on or beneath this object moves along with it. The object stays at the new position
    // afterwards, even when the capture fails.
    transform().SetPosition(position);
    engine::Camera* camera = cameraToUse.Get();
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    engine::Image picture;
    bool drawn = false;
    if (camera && renderer && targetTexture) {
        // The camera's own target is put back whether or not the drawing succeeded, so the capture
        // texture is attached only during the draw.
        const auto ownTarget = camera->targetTexture;
        camera->targetTexture = targetTexture;
        drawn = renderer->RenderToImage(*camera, picture);
        camera->targetTexture = ownTarget;
    }
    const std::string png = drawn ? engine::EncodePng(picture) : std::string();
    // An empty string covers both a failed draw and a failed encoding, so neither reaches the
    // file.
    if (png.empty()) {
        engine::Log::Error(this, "Train capture '{0}': nothing could be drawn", path.string());
        return false;
    }
    // Whole or not at all: a full disk or a folder that cannot be made leaves no broken picture behind.
    if (!engine::settings_file::WriteAtomically(path, png, false)) {
        engine::Log::Error(this, "Train capture '{0}' could not be written", path.string());
        return false;
    }
    return true;
}

}  // namespace sy

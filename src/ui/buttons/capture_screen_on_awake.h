#pragma once
// CaptureScreenOnAwake: when its window opens, draws its camera once into a render texture (the window
// shows it); Share writes the picture as a PNG into the game's public folder and hands it to the
// platform's share step (on the desktop: the file is revealed in the file manager), Cancel closes.
// Pictures never overwrite one another: a second one in the same minute gets a numbered name.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

class CaptureScreenOnAwake : public engine::Behaviour {
  public:
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::ui::Button> shareButton, cancelButton;
    engine::Ref<engine::Camera> camera;
    LocalisedString shareTitle, shareMessage;
    std::string shareURL;
    LocalisedString failedToCreateImageTitle{"UI_Error"};
    LocalisedString failedToCreateImageMessage{"UI_ShareScreen_ErrorMessage"};
    LocalisedString failedToCreateImageOK{"UI_OK"};
    /// Where pictures go; empty: the "public" folder under the save directory.
    std::filesystem::path publicFolder;

    engine::Event<> OnSharePressed;
    engine::Event<> OnCancelPressed;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    /// Draws the camera once into the render texture; false when nothing could be drawn.
    bool Capture();
    void Share();
    void Cancel() { OnCancelPressed.Invoke(); }
    /// The file written by the last Share, empty when it failed.
    const std::filesystem::path& lastSavedPath() const { return lastSaved_; }

  private:
    std::filesystem::path WritablePublicFolder() const;
    void ShowFailure();

    engine::Image captured_;
    std::filesystem::path lastSaved_;
    engine::Subscription shareSub_, cancelSub_;
};

}  // namespace sy

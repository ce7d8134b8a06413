#pragma once
// TutorialPolaroidScreen: the picture of the player's railway that a tutorial step takes: a dimmed screen
// with a white instant-photo frame holding what the map camera draws as the screen opens (through its
// CaptureScreenOnAwake), a caption, and Share (the picture is written out and shown) and Close buttons.
// Its layout is made in code as it wakes.
//
// Fields (template): "captionKey" ("TUTE_POLAROID_CAPTION"), "pictureWidth", "pictureHeight" (960, 640).
#include <string>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class CaptureScreenOnAwake;

class TutorialPolaroidScreen : public engine::Behaviour {
  public:
    std::string captionKey = "TUTE_POLAROID_CAPTION";
    int pictureWidth = 960;
    int pictureHeight = 640;

    void Read(const engine::FieldReader& r);
    CaptureScreenOnAwake* capture() const;

  protected:
    void Awake() override;

  private:
    bool built_ = false;
};

}  // namespace sy

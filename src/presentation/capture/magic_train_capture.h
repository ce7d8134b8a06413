#pragma once
// MagicTrainCapture: a developer's tool for pictures of trains. DOIT moves its object (and the camera set
// under it) to a place, draws the camera once into its texture and writes the picture as a PNG under the
// save folder: "<save folder>/<directory>/<file name>.png", each "/" of the file name written "__". The
// file is written whole or not at all (a temp file renamed over it); a picture that cannot be drawn or
// written is logged with its path and DOIT answers false. The camera draws only on demand.
//
// Fields (scene): "directory" (the folder below the save folder), "pictureSize" ([width, height] of the
// texture made when none is set).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
class RenderTexture;
}  // namespace engine

namespace sy {

class MagicTrainCapture : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> cameraToUse;
    std::shared_ptr<engine::RenderTexture> targetTexture;
    std::string directory = "captures";
    engine::Vector2Int pictureSize{512, 256};
    /// The save folder the pictures go under; empty: the application's.
    std::filesystem::path dataFolder;

    MagicTrainCapture() = default;
    /// A copy has the configuration; it finds its camera and makes its texture when it wakes.
    MagicTrainCapture(const MagicTrainCapture& other)
        : Behaviour(other),
          directory(other.directory),
          pictureSize(other.pictureSize),
          dataFolder(other.dataFolder) {}

    /// A picture size below 1 pixel is an error naming the field.
    void Read(const engine::FieldReader& r);

    /// The file DOIT writes for `fileName`.
    std::filesystem::path PathFor(const std::string& fileName) const;
    /// Moves to `position`, draws and writes the picture; whether the file was written.
    bool DOIT(const engine::Vector3& position, const std::string& fileName);

  protected:
    void Awake() override;
};

}  // namespace sy

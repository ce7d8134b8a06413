#pragma once
// TrainCosmeticPreview: the map scene's stand where the cosmetics window's train pictures are drawn. For
// every train skin it builds a stage from its template (a capture camera and an attachment point on the
// preview layer), places the train template there with a CaptureObjectRender and paints it in the skin's
// colours; the stages stand side by side, `spacing` apart, far from the map. The capture cameras draw only
// while the window shows. The map's assembly hands the pictures to the shop's cosmetics window, and the
// developer's train capture (debug builds) to the debug options.
//
// Fields (World scene): "stage" and "train" (object templates), "spacing" (units between the stages),
// "pictureSize" ([width, height] in pixels of each picture).
#include <memory>
#include <vector>

#include "economy/screens/cosmetics/train_cosmetic_pictures.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class FieldReader;
class GameObject;
class Prefab;
class RenderTexture;
class Texture;
}  // namespace engine

namespace sy {

class CaptureObjectRender;
class MagicTrainCapture;

class TrainCosmeticPreview : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Prefab> stage;
    std::shared_ptr<const engine::Prefab> train;
    float spacing = 100.0f;
    engine::Vector2Int pictureSize{256, 128};

    TrainCosmeticPreview() = default;
    /// A copy has the configuration and builds its own stages.
    TrainCosmeticPreview(const TrainCosmeticPreview& other)
        : Behaviour(other),
          stage(other.stage),
          train(other.train),
          spacing(other.spacing),
          pictureSize(other.pictureSize) {}

    /// A missing template or a picture size below 1 pixel is an error naming the field.
    void Read(const engine::FieldReader& r);

    /// The picture of the skin's train, null for a skin without a stage.
    std::shared_ptr<engine::Texture> PictureOf(TrainCosmeticSkin skin) const;
    /// Whether the capture cameras draw (while the window shows).
    void SetShowing(bool showing);
    bool showing() const { return showing_; }
    /// The hooks the cosmetics window takes.
    economy::TrainCosmeticPictures Pictures();
    /// Has `tool` write a picture of every skin's train ("trains/<skin>"); the number written.
    int CaptureTrains(MagicTrainCapture& tool) const;
    /// The skins' stages, in the order of the skin list.
    struct Stage {
        TrainCosmeticSkin skin;
        engine::Ref<CaptureObjectRender> capture;
        engine::Ref<engine::GameObject> placed;
    };
    const std::vector<Stage>& stages() const { return stages_; }

  protected:
    void Awake() override;

  private:
    void BuildStage(TrainCosmeticSkin skin, int index);

    std::vector<Stage> stages_;
    bool showing_ = false;
};

}  // namespace sy

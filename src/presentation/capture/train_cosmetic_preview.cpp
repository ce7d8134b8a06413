/*
 * Builds one stage for each entry of the cosmetics list when it wakes, each with a camera drawing
 * into a texture of its own. The finished stages go into `stages_`, which the picture lookup, the
 * camera switch and the capture tool all walk. Stages are held through Refs, so one whose objects
 * are gone is passed over. Templates must have been set before Awake, since nothing is built
 * later.
 */
#include "presentation/capture/train_cosmetic_preview.h"

#include <string>

#include "economy/cosmetics/train_cosmetic_look.h"
#include "economy/cosmetics/train_cosmetics.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"
#include "playerdata/save/save_codec.h"
#include "presentation/capture/capture_object_render.h"
#include "presentation/capture/magic_train_capture.h"
#include "trains/carriage/carriage_model.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainCosmeticPreview);

namespace {

std::shared_ptr<const engine::Prefab> PreviewTemplate(const engine::FieldReader& r, const char* field) {
    const std::string path = r.Get<std::string>(field);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) r.Fail(field, "no object template at '" + path + "'");
    return prefab;
}

}  // namespace

void TrainCosmeticPreview::Read(const engine::FieldReader& r) {
    stage = PreviewTemplate(r, "stage");
    train = PreviewTemplate(r, "train");
    r.Read("spacing", spacing);
    r.Read("pictureSize", pictureSize);
    if (pictureSize.x < 1 || pictureSize.y < 1) r.Fail("pictureSize", "a picture needs at least one pixel");
}

void TrainCosmeticPreview::Awake() {
    // Without both templates there are no stages, and PictureOf answers null for every skin.
    if (!stage || !train) return;
    int index = 0;
    for (const economy::TrainCosmeticData& skin : economy::TrainCosmetics::Instance().GetCosmeticDatas())
        BuildStage(skin.cosmeticSkin, index++);
}

// Sets up one skin's stage in order: place it, check its parts, give the capture its targets, put
// the train on it and paint the train. Only a stage that has both needed children enters
// `stages_`.
void TrainCosmeticPreview::BuildStage(TrainCosmeticSkin skin, int index) {
    engine::GameObject& built = engine::Instantiate(*stage, &transform());
    // Index 3 with a spacing of 100 stands at x = 300, relative to this object.
    built.transform().localPosition = {spacing * static_cast<float>(index), 0.0f, 0.0f};
    engine::Transform* attach = built.transform().Find("Attach");
    engine::Transform* cameraAt = built.transform().Find("Camera");
    engine::Camera* camera = cameraAt ? cameraAt->gameObject().GetComponent<engine::Camera>() : nullptr;
    if (!attach || !camera) {
        engine::Log::Error(
            this, "The preview stage '{0}' needs an 'Attach' child and a 'Camera' child with a camera",
            stage->name);
        // The partly built stage is removed and not listed, so its skin has no picture.
        engine::Destroy(&built);
        return;
    }
    // SetShowing reaches only stages already listed, so a new camera takes the current setting
    // here.
    camera->SetEnabled(showing_);
    auto& capture = built.AddComponent<CaptureObjectRender>();
    capture.attachPosition = attach;
    capture.cameraToUse = camera;
    capture.targetTexture = std::make_shared<engine::RenderTexture>(pictureSize.x, pictureSize.y);
    // The attachment point, camera and texture are filled in before Setup, and Setup runs before
    // the train is placed; keep this order.
    capture.Setup();
    engine::GameObject* placed = capture.CapturePrefab(*train);
    if (placed) {
        const economy::TrainCosmeticLook look = economy::TrainCosmeticLook::Of(skin);
        for (CarriageModel* model : placed->GetComponentsInChildren<CarriageModel>(true))
            model->SetColour(model->shape == CarriageModel::Shape::Locomotive ? look.trim : look.body);
    }
    // Listed even when no train was placed; the `placed` reference is then empty.
    stages_.push_back(
        {skin, engine::Ref<CaptureObjectRender>(capture), engine::Ref<engine::GameObject>(placed)});
}

// Searches the stages in order. A stage whose capture component is gone gives no picture, and the
// search ends in null.
std::shared_ptr<engine::Texture> TrainCosmeticPreview::PictureOf(TrainCosmeticSkin skin) const {
    for (const Stage& s : stages_)
        if (s.skin == skin)
            if (const CaptureObjectRender* capture = s.capture.Get()) return capture->targetTexture;
    return nullptr;
}

void TrainCosmeticPreview::SetShowing(bool showing) {
    // Kept as well as applied, so that a stage built afterwards starts with the same setting.
    showing_ = showing;
    for (const Stage& s : stages_)
        if (const CaptureObjectRender* capture = s.capture.Get())
            if (engine::Camera* camera = capture->cameraToUse.Get()) camera->SetEnabled(showing);
}

int TrainCosmeticPreview::CaptureTrains(MagicTrainCapture& tool) const {
    int written = 0;
    for (const Stage& s : stages_) {
        const CaptureObjectRender* capture = s.capture.Get();
        const engine::Transform* at = capture ? capture->attachPosition.Get() : nullptr;
        // A stage without its capture or attachment point is skipped and not counted.
        if (!at) continue;
        const char* skin = EnumName(s.skin);
        // The slash becomes part of the file name: a skin without a name gives "trains/Skin",
        // which the tool writes as "trains__Skin.png".
        const std::string name = std::string("trains/") + (skin ? skin : "Skin");
        if (tool.DOIT(at->position(), name)) ++written;
    }
    return written;
}

economy::TrainCosmeticPictures TrainCosmeticPreview::Pictures() {
    // The hooks hold a Ref, not `this`, because the window may keep them longer than the preview
    // lives. After that pictureOf answers null and setShowing does nothing.
    engine::Ref<TrainCosmeticPreview> self(*this);
    economy::TrainCosmeticPictures pictures;
    pictures.pictureOf = [self](TrainCosmeticSkin skin) -> std::shared_ptr<engine::Texture> {
        const TrainCosmeticPreview* preview = self.Get();
        return preview ? preview->PictureOf(skin) : nullptr;
    };
    pictures.setShowing = [self](bool showing) {
        if (TrainCosmeticPreview* preview = self.Get()) preview->SetShowing(showing);
    };
    return pictures;
}

}  // namespace sy

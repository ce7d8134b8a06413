// The cosmetics window of the shipped World scene shows, on each skin's page, the picture the map's preview
// stand draws of that skin's train (the real models, painted in the skin's colours and lit like the map),
// not the window's plain drawing; the stand's cameras draw only while the window shows. The developer's
// train capture of the same stand writes one PNG per skin under the save folder's "captures". Pictures
// are kept as artefacts/economy/cosmetic_train_<skin>.png and cosmetics_window_train.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/cosmetics/train_cosmetic_look.h"
#include "economy/cosmetics/train_cosmetics.h"
#include "economy/screens/cosmetics/train_cosmetics_panel.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/shop_state_window.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "playerdata/save/save_codec.h"
#include "presentation/capture/capture_object_render.h"
#include "presentation/capture/magic_train_capture.h"
#include "presentation/capture/train_cosmetic_preview.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::TrainCosmeticSkin;

/// Pixels of the picture drawn (not the clear colour, which is see-through) and near `colour` in hue.
struct PictureCount {
    int drawn = 0;
    int nearColour = 0;
};

PictureCount Count(const engine::Image& picture, const engine::Color& colour) {
    PictureCount n;
    for (const engine::Color32& px : picture.pixels) {
        if (px.a < 128) continue;
        ++n.drawn;
        const engine::Color c = px.ToColor();
        // Lit surfaces are the paint scaled by the light: compare the proportions of the channels.
        const float sum = c.r + c.g + c.b;
        const float paint = colour.r + colour.g + colour.b;
        if (sum < 0.05f) continue;
        const float dr = c.r / sum - colour.r / paint;
        const float dg = c.g / sum - colour.g / paint;
        const float db = c.b / sum - colour.b / paint;
        if (dr * dr + dg * dg + db * db < 0.004f) ++n.nearColour;
    }
    return n;
}

class CosmeticTrainPictureWorldTest : public WorldShopTest {};

TEST_F(CosmeticTrainPictureWorldTest, EachPageShowsItsSkinsTrainDrawnByThePreviewStand) {
    OpenWorldForShopping();
    sy::TrainCosmeticPreview* preview = engine::FindObjectOfType<sy::TrainCosmeticPreview>();
    ASSERT_NE(preview, nullptr) << "the World scene holds the preview stand";
    const auto& skins = sy::economy::TrainCosmetics::Instance().GetCosmeticDatas();
    ASSERT_EQ(preview->stages().size(), skins.size()) << "a stage per skin";
    EXPECT_FALSE(preview->showing()) << "nothing is drawn while the window is closed";
    for (const sy::TrainCosmeticPreview::Stage& stage : preview->stages())
        EXPECT_FALSE(stage.capture->cameraToUse->isActiveAndEnabled());

    sy::economy::ShopScreens& shops = *Shops();
    Click(*shops.cosmeticsButton());
    ASSERT_TRUE(FrameUntil([&] { return shops.cosmeticsWindow()->IsShowing(); }, 2.0f));
    Frame(24);
    EXPECT_TRUE(preview->showing());

    // Every page shows the stand's picture of its own skin instead of the plain drawing.
    for (const engine::Ref<sy::economy::TrainCosmeticsPanel>& ref : shops.cosmetics()->cosmeticPanels) {
        const sy::economy::TrainCosmeticsPanel& panel = *ref;
        SCOPED_TRACE(sy::EnumName(panel.itemData.cosmeticSkin));
        ASSERT_TRUE(panel.trainPicture.IsAlive());
        EXPECT_TRUE(panel.trainPicture->gameObject().activeSelf());
        EXPECT_FALSE(panel.drawnTrain->activeSelf());
        EXPECT_EQ(panel.trainPicture->texture(), preview->PictureOf(panel.itemData.cosmeticSkin));
    }

    if (renderer_) {
        Draw("cosmetics_window_train");
        for (const sy::TrainCosmeticPreview::Stage& stage : preview->stages()) {
            const char* name = sy::EnumName(stage.skin);
            SCOPED_TRACE(name);
            const std::shared_ptr<engine::RenderTexture>& texture = stage.capture->targetTexture;
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), 384);
            EXPECT_EQ(texture->height(), 192);
            engine::Image picture;
            ASSERT_TRUE(device_->ReadTexture(*texture, picture));
            ASSERT_TRUE(engine::WritePng(
                picture, testing_support::ArtefactPath("economy", std::string("cosmetic_train_") + name)));
            const sy::economy::TrainCosmeticLook look = sy::economy::TrainCosmeticLook::Of(stage.skin);
            const PictureCount trim = Count(picture, look.trim);
            const int pixels = picture.width * picture.height;
            // The train fills a good part of the picture; around it the page's scenery shows through.
            EXPECT_GT(trim.drawn, pixels / 10);
            EXPECT_LT(trim.drawn, pixels * 9 / 10);
            EXPECT_EQ(picture.GetPixel(0, picture.height - 1).a, 0) << "the sky corner is see-through";
            // The locomotive wears the skin's trim, the wagons its body colour.
            EXPECT_GT(trim.nearColour, pixels / 100);
            EXPECT_GT(Count(picture, look.body).nearColour, pixels / 100);
        }
    }

    Click(*shops.cosmeticsWindow()->btnCancel);
    ASSERT_TRUE(FrameUntil([&] { return !shops.cosmeticsWindow()->IsShowing(); }, 2.0f));
    EXPECT_FALSE(preview->showing()) << "closing the window stops the stand's cameras";
}

TEST_F(CosmeticTrainPictureWorldTest, TheDevelopersTrainCaptureWritesAPicturePerSkin) {
    OpenWorldForShopping();
    sy::TrainCosmeticPreview* preview = engine::FindObjectOfType<sy::TrainCosmeticPreview>();
    sy::MagicTrainCapture* tool = engine::FindObjectOfType<sy::MagicTrainCapture>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(tool, nullptr) << "the World scene holds the developer's train capture";
    ASSERT_EQ(preview->stages().size(), sy::economy::TrainCosmetics::Instance().GetCosmeticDatas().size());
    ASSERT_FALSE(preview->stages().empty());
    tool->dataFolder = data().path();
    if (!renderer_) GTEST_SKIP() << NoGlReason();
    const int written = preview->CaptureTrains(*tool);
    EXPECT_EQ(written, static_cast<int>(preview->stages().size()));
    for (const sy::TrainCosmeticPreview::Stage& stage : preview->stages()) {
        const std::filesystem::path file =
            data().path() / "captures" / (std::string("trains__") + sy::EnumName(stage.skin) + ".png");
        SCOPED_TRACE(file.string());
        engine::Image back;
        ASSERT_TRUE(engine::ReadImageFile(file.string(), back));
        EXPECT_EQ(back.width, 512);
        EXPECT_EQ(back.height, 256);
        const PictureCount trim = Count(back, sy::economy::TrainCosmeticLook::Of(stage.skin).trim);
        EXPECT_GT(trim.nearColour, back.width * back.height / 100) << "the skin's own train is in it";
    }
    std::filesystem::copy_file(data().path() / "captures" / "trains__SteamTrains.png",
                               testing_support::ArtefactPath("economy", "train_capture_steam"),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace world_shop_test

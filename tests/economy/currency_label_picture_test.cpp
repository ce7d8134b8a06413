// Pictures, drawn by the real GL device offscreen and kept under artefacts/economy/: a currency label in
// the corner counts up while coins fly into it from where they were earned. Three moments: coins in the
// air with the label still at the old balance, the label counting as they arrive, and the new balance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_label.h"
#include "economy_fixture.h"
#include "engine/app/screen.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "support/offscreen_gl.h"

namespace {

using namespace sy::economy;
using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr int W = 960, H = 540;

RectTransform& Node(engine::Transform& parent, const char* name, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = engine::ui::UI_LAYER;
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

class CurrencyLabelPictureTest : public testing_support::OffscreenGlTest<economy_test::EconomyTest> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetSize(W, H);
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        engine::Transform& root = canvasObject.transform();

        // Where the coins were earned: a crate on the left.
        RectTransform& crate = Node(root, "Crate", {0.0f, 0.0f}, {250, 170}, {120, 90});
        auto& crateImage = crate.gameObject().AddComponent<engine::ui::Image>();
        crateImage.SetSprite(engine::ui::UiSprites::Get("panel"));
        crateImage.SetType(engine::ui::Image::Type::Sliced);
        crateImage.SetColor(Color(0.55f, 0.36f, 0.20f, 1.0f));

        // The counter: a dark pill with a coin and the balance, top right.
        RectTransform& bar = Node(root, "CurrencyBar", {1.0f, 1.0f}, {-170, -50}, {280, 64});
        auto& barImage = bar.gameObject().AddComponent<engine::ui::Image>();
        barImage.SetSprite(engine::ui::UiSprites::Get("panel"));
        barImage.SetType(engine::ui::Image::Type::Sliced);
        barImage.SetColor(Color(0.13f, 0.17f, 0.24f, 0.92f));
        RectTransform& icon = Node(bar.transform(), "CoinIcon", {0.0f, 0.5f}, {40, 0}, {44, 44});
        auto& iconImage = icon.gameObject().AddComponent<engine::ui::Image>();
        iconImage.SetSprite(engine::ui::UiSprites::Get("knob"));
        iconImage.SetColor(Color(1.0f, 0.78f, 0.18f, 1.0f));
        RectTransform& text = Node(bar.transform(), "Balance", {0.5f, 0.5f}, {24, 0}, {190, 56});
        labelText = &text.gameObject().AddComponent<engine::ui::Text>();
        labelText->SetFontSize(36);
        labelText->SetBold(true);
        labelText->SetAlignment(engine::TextAnchor::MiddleRight);
        labelText->SetColor(Color(0.98f, 0.96f, 0.88f, 1.0f));
        label = &text.gameObject().AddComponent<CurrencyLabel>();

        engine::GameObject& coins = engine::GameObject::Create("CoinFlight", &root);
        coins.layer = engine::ui::UI_LAYER;
        RectTransform::Of(coins).StretchToParent();
        animation = &coins.AddComponent<CurrencyCollectionAnimation>();
        animation->forCurrency = Currency::Coins();
        animation->delayRange = {0.05f, 0.35f};
        animation->durationRange = {0.7f, 1.1f};
        animation->scaleRange = {0.8f, 1.2f};
        animation->randomStartOffset = {50.0f, 35.0f};
        animation->widthOffset = 160.0f;
        animation->heightOffset = 140.0f;
        animation->coinSize = 30.0f;
        animation->coinsPerAmount = {{0.0f, 0.0f}, {1.0f, 1.0f}, {500.0f, 16.0f}};
        animation->target = &icon.transform();
    }

    engine::Image Draw(const std::string& name) {
        return testing_support::DrawOverlays(
            *device_, W, H, Color(0.36f, 0.55f, 0.42f),
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "economy" / (name + ".png"))
                .string());
    }

    /// Pixels of the coin colour (bright yellow) in a box of the picture.
    static int CoinPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 p = img.GetPixel(x, y);
                n += p.r > 200 && p.g > 150 && p.b < 110 ? 1 : 0;
            }
        }
        return n;
    }

    engine::ui::Text* labelText = nullptr;
    CurrencyLabel* label = nullptr;
    CurrencyCollectionAnimation* animation = nullptr;
};

TEST_F(CurrencyLabelPictureTest, CoinsFlyIntoTheLabelAndItCountsUp) {
    SetBalance("Coins", 1000);
    eng().RunFrames(2);
    engine::ui::Canvas::ForceUpdateCanvases();  // the canvas takes the screen's size
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 400, Vector2(250.0f / W, 170.0f / H));
    ASSERT_GT(animation->coinsInFlight(), 10);
    eng().RunFrames(28);  // about half a second: coins in the air, none landed
    EXPECT_EQ(labelText->text(), "$1000");
    const engine::Image flying = Draw("currency_label_1_coins_flying");
    // A quarter through the scale-in and flight ranges (0.125 + 0.8 s) the amount lands and the label
    // counts, while the later coins are still arriving.
    eng().RunFrames(36);
    const engine::Image counting = Draw("currency_label_2_counting");
    const std::string mid = labelText->text();
    EXPECT_NE(mid, "$1000");
    EXPECT_NE(mid, "$1400");
    eng().RunFrames(60);
    EXPECT_EQ(labelText->text(), "$1400");
    const engine::Image done = Draw("currency_label_3_landed");
    EXPECT_EQ(animation->coinsInFlight(), 0);
    // Coins in the open middle of the screen while they fly, none when all have landed.
    EXPECT_GT(CoinPixels(flying, 200, 60, 620, 480), 150);
    EXPECT_EQ(CoinPixels(done, 200, 60, 620, 480), 0);
}

}  // namespace

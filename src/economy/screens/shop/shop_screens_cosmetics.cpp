// The cosmetics window: one page per train skin, each with its scenery running past (only the selected
// skin's moves), a train in the skin's colours, its name and the button that selects it.
#include <memory>

#include "economy/cosmetics/train_cosmetic_look.h"
#include "economy/cosmetics/train_cosmetics.h"
#include "economy/screens/cosmetics/train_cosmetic_scrolling_image.h"
#include "economy/screens/cosmetics/train_cosmetic_selection_button.h"
#include "economy/screens/cosmetics/train_cosmetics_panel.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/shop/shop_screens.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy::economy {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// Builds the skin window's object tree in code and hands it to the components that run it.
// MakeCosmetics walks the skin list once and makes a page per entry, joining scenery, train
// drawing and panel to the same skin. The panels get hooks instead of finished parts: through them
// they ask whether the window shows, make a loading label, or call MakeCosmeticButton. Objects are
// kept inactive while their components are added and filled in, so these start with their fields
// set; the window itself is switched on last.
constexpr Vector2 kCosmeticsSize{880.0f, 500.0f};
// Shared by the view, the pages in it and LayPages, so one page exactly fills the view; change the
// size here and not at one of the uses. Scenery and selection area take its width less 40, that is
// 600.
constexpr Vector2 kCosmeticPage{640.0f, 360.0f};
/// The picture of a skin's train, twice as wide as high like the pictures drawn of it.
constexpr Vector2 kTrainPicture{288.0f, 144.0f};

/// Rolling hills under a sky, as a strip that repeats sideways.
std::shared_ptr<engine::Texture2D> SceneryStrip(Color sky) {
    constexpr int W = 128;
    constexpr int H = 32;
    auto texture = std::make_shared<engine::Texture2D>(W, H);
    // Scales each channel from 0..1 to 0..255 and drops the fraction: 0.36 gives 91. Channels must
    // lie within 0..1, as a larger product does not fit the byte. The colour's own alpha is
    // ignored and the pixel is made opaque.
    const auto c32 = [](Color c) {
        return engine::Color32{static_cast<std::uint8_t>(c.r * 255.0f),
                               static_cast<std::uint8_t>(c.g * 255.0f),
                               static_cast<std::uint8_t>(c.b * 255.0f), 255};
    };
    const Color hill{0.36f, 0.56f, 0.32f, 1.0f};
    const Color farHill{0.50f, 0.66f, 0.48f, 1.0f};
    for (int x = 0; x < W; ++x) {
        // One full turn over the width. Both sines below run a whole number of waves in it (two
        // and one), so column 127 leads back into column 0 and the strip repeats without a step. A
        // fractional factor on t would show a seam.
        const float t = static_cast<float>(x) / W * 2.0f * engine::Mathf::PI;
        // The cast cuts towards zero, so the hill line moves in whole pixels. At x = 0, farTop is
        // 14 + 0 = 14 and nearTop is 8 + int(4.2) = 12.
        const int farTop = 14 + static_cast<int>(4.0f * std::sin(t * 2.0f));
        const int nearTop = 8 + static_cast<int>(5.0f * std::sin(t + 1.0f));
        for (int y = 0; y < H; ++y) {
            // Rows count up from the bottom of the picture.
            Color c = sky;
            // The order of the two tests matters: the near hill comes second and so covers the far
            // one. At x = 0, rows 0 to 11 become near hill, 12 and 13 far hill, and 14 to 31 stay
            // sky.
            if (y < farTop) c = farHill;
            if (y < nearTop) c = hill;
            texture->SetPixel(x, y, c32(c));
        }
    }
    texture->Apply();
    return texture;
}

// One flat piece of the drawn train. `at` is measured from the parent's centre, and the piece
// takes no pointer input, so presses and drags on the train are not caught by it.
void Block(engine::Transform& parent, const char* name, Vector2 at, Vector2 size, Color colour) {
    RectTransform& rt = UiNode(parent, name, {0.5f, 0.5f}, at, size);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("button"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    image.raycastTarget = false;
}

}  // namespace

// Makes the frame first, then the paged view inside its plate, then a page per skin, and lays the
// pages out at the end. The skin list is read here once, so a skin added to it afterwards gets no
// page from this call.
void ShopScreens::MakeCosmetics(engine::Transform& canvas) {
    engine::GameObject& go = engine::GameObject::Create("CosmeticsWindow", &canvas);
    go.layer = engine::ui::UI_LAYER;
    shopui::Stretch(RectTransform::Of(go));
    go.SetActive(false);
    auto& window = go.AddComponent<ShopStateWindow>();
    window.activeState.name = cosmeticsState;
    window.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    cosmeticsWindow_ = &window;
    TwoToneButton* close = nullptr;
    engine::Transform& plate = MakeWindowFrame(go, "UI_Cosmetics_Title", kCosmeticsSize, close);
    window.btnCancel = close;

    // Centred 30 below the middle of the 500 high plate, the view covers -210 to 150, which leaves
    // 100 above it for the title and 40 below. The page arrows get the same -30 to stay level with
    // it.
    RectTransform& viewRect = UiNode(plate, "Pages", {0.5f, 0.5f}, {0.0f, -30.0f}, kCosmeticPage);
    engine::Transform* content = nullptr;
    // PageView sets `content` through the reference; the loop below dereferences it, so this call
    // has to come first.
    CustomTabView& view = shopui::PageView(viewRect, content);
    auto& screen = go.AddComponent<TrainCosmeticsScreen>();
    screen.window = &window;
    screen.tabView = &view;
    screen.parentPanel = content;
    cosmetics_ = &screen;

    for (const TrainCosmeticData& skin : TrainCosmetics::Instance().GetCosmeticDatas()) {
        const TrainCosmeticLook look = TrainCosmeticLook::Of(skin.cosmeticSkin);
        RectTransform& page = UiNode(*content, "CosmeticPanel", {0.0f, 0.5f}, {0.0f, 0.0f}, kCosmeticPage);
        page.gameObject().SetActive(false);
        auto& tab = page.gameObject().AddComponent<CustomTabViewItem>();
        tab.priority = TabPriority::LOWEST;
        shopui::Plate(page, Color(0.20f, 0.26f, 0.36f, 1.0f));
        // The scenery, and the skin's train in front of it.
        RectTransform& sceneryRect = UiNode(page.transform(), "Scenery", {0.5f, 1.0f}, {0.0f, -92.0f},
                                            {kCosmeticPage.x - 40.0f, 150.0f});
        auto& scenery = sceneryRect.gameObject().AddComponent<TrainCosmeticScrollingImage>();
        // A texture of its own for each page, as the sky colour comes from the skin's look; the
        // hills are the same for all skins.
        scenery.texture = SceneryStrip(look.sky);
        // Two copies side by side over 600 units, so each is 300 wide. Vertically there is one
        // copy and no scrolling, because the strip matches at its left and right edges but not
        // from sky to ground.
        scenery.repeats = {2.0f, 1.0f};
        scenery.scrollSpeedPerSecond = {0.12f, 0.0f};
        scenery.cosmetic = skin;
        scenery.raycastTarget = false;
        // A plain drawing of the train, until a picture of the skin's train stands in for it.
        RectTransform& drawn = UiNode(sceneryRect.transform(), "DrawnTrain", {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {kCosmeticPage.x - 40.0f, 150.0f});
        // Carriages stand at x = -150, -38 and 74; being 104 wide at steps of 112, they leave gaps
        // of 8. The first one swaps body and trim colours, which sets it apart from the two behind
        // it.
        for (int car = 0; car < 3; ++car) {
            const float x = -150.0f + 112.0f * static_cast<float>(car);
            Block(drawn.transform(), "Carriage", {x, -38.0f}, {104.0f, 44.0f},
                  car == 0 ? look.trim : look.body);
            Block(drawn.transform(), "Stripe", {x, -40.0f}, {96.0f, 8.0f}, car == 0 ? look.body : look.trim);
            // Wheels reach down to -69, just inside the scenery's lower edge at -75.
            for (float w : {-30.0f, 30.0f})
                Block(drawn.transform(), "Wheel", {x + w, -60.0f}, {18.0f, 18.0f},
                      Color(0.12f, 0.12f, 0.14f, 1.0f));
        }
        RectTransform& pictureRect = UiNode(sceneryRect.transform(), "TrainPicture", {0.5f, 0.5f},
                                            {0.0f, -4.0f}, {kTrainPicture.x, kTrainPicture.y});
        auto& picture = pictureRect.gameObject().AddComponent<engine::ui::RawImage>();
        picture.raycastTarget = false;
        // Starts hidden so that the picture and the drawn train do not show on top of each other;
        // the panel below gets both.
        pictureRect.gameObject().SetActive(false);
        auto& panel = page.gameObject().AddComponent<TrainCosmeticsPanel>();
        panel.itemData = skin;
        panel.drawnTrain = &drawn.gameObject();
        panel.trainPicture = &picture;
        // The hook holds a Ref and tests it before use, so it answers false when there is no
        // window to ask.
        engine::Ref<ShopStateWindow> shown(&window);
        panel.onShow = [shown] { return shown.Get() && shown->IsShowing(); };
        panel.panelLoaderPrefab = [](engine::Transform& at) -> engine::GameObject& {
            RectTransform& loader = UiNode(at, "Loading", {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 40.0f});
            shopui::Localised(loader, "UI_TileTrader_Loading", 20.0f, shopui::kInk);
            return loader.gameObject();
        };
        // Captures a bare `this`, so this component must still exist whenever a panel asks for its
        // button.
        panel.cosmeticButtonRef = [this](engine::Transform& at) -> TrainCosmeticSelectionButton& {
            return MakeCosmeticButton(at);
        };
        // Switches on the page alone; the window above it is still inactive, so nothing shows
        // before the last line of this method.
        page.gameObject().SetActive(true);
        // Appended in the order the pages are added under `content`, so panel n and page n belong
        // to the same skin.
        screen.cosmeticPanels.emplace_back(&panel);
    }
    // Needs all the pages: each was made at the same spot and would otherwise lie on top of the
    // others.
    shopui::LayPages(view, *content, kCosmeticPage);
    shopui::PageArrows(plate, view, -30.0f);
    go.SetActive(true);
}

// Makes the lower part of a page: the skin's name, with the select button and the selected badge
// beneath it. The area spans 10 to 190 above the page's bottom, just below the scenery, which ends
// at 193.
TrainCosmeticSelectionButton& ShopScreens::MakeCosmeticButton(engine::Transform& parent) {
    RectTransform& rt =
        UiNode(parent, "Selection", {0.5f, 0.0f}, {0.0f, 100.0f}, {kCosmeticPage.x - 40.0f, 180.0f});
    RectTransform& nameRect = UiNode(rt.transform(), "Name", {0.5f, 1.0f}, {0.0f, -30.0f}, {520.0f, 44.0f});
    engine::ui::Text& name = shopui::Text(nameRect, 26.0f, shopui::kInk);
    TwoToneButton& select = shopui::Button(rt.transform(), "Select", "", {0.5f, 0.0f}, {0.0f, 50.0f},
                                           {240.0f, 60.0f}, shopui::kCosmetic);
    // Same anchor, offset and size as the Select button, so the badge takes exactly its place; a
    // change to one has to be made to the other.
    RectTransform& selectedRect =
        UiNode(rt.transform(), "SelectedBadge", {0.5f, 0.0f}, {0.0f, 50.0f}, {240.0f, 60.0f});
    shopui::Plate(selectedRect, Color(0.32f, 0.70f, 0.38f, 0.35f));
    RectTransform& selectedTextRect =
        UiNode(selectedRect.transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {228.0f, 50.0f});
    engine::ui::Text& selectedText = shopui::Text(selectedTextRect, 21.0f, shopui::kInk);
    // Held back by its own flag, because a panel may ask for this when the page is already active
    // and the new component would then start with its fields unset.
    rt.gameObject().SetActive(false);
    auto& button = rt.gameObject().AddComponent<TrainCosmeticSelectionButton>();
    button.cosmeticName = &name;
    button.selectButton = &select;
    button.selectText = &shopui::ButtonLabel(select);
    button.selectedGroup = &selectedRect.gameObject();
    button.selectedGroupText = &selectedText;
    rt.gameObject().SetActive(true);
    return button;
}

}  // namespace sy::economy

/*
 * Builds a small overlay canvas with one button at Awake and starts the automated player when that
 * button is clicked. The canvas is a child object, and showing or hiding the trigger switches that
 * child alone, so this component's own object stays as it is. The build configuration is asked at
 * Awake and again on each SetShown.
 */
#include "autoplay/debug_button_start_auto_player.h"

#include "autoplay/auto_player_runner.h"
#include "autoplay/utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "playerdata/device/build_versions_data.h"

namespace sy {

SY_REGISTER_COMPONENT(DebugButtonStartAutoPlayer);

namespace ui = engine::ui;

void DebugButtonStartAutoPlayer::Read(const engine::FieldReader& r) {
    r.Read("sprite", sprite);
}

void DebugButtonStartAutoPlayer::Awake() {
    if (!instance_.IsAlive()) instance_ = this;
    engine::GameObject& canvasObject = engine::GameObject::Create("AutoPlayDebugCanvas", &transform());
    canvasObject.layer = ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<ui::GraphicRaycaster>();
    canvas_ = &canvasObject;
    engine::GameObject& go = engine::GameObject::Create("AutoPlayDebugButton", &canvasObject.transform());
    go.layer = ui::UI_LAYER;
    // One entry of IGNORE_TAGS is enough, since Utils::IsButtonInteractive rejects a button that
    // carries either of them.
    go.tag = Utils::IGNORE_TAGS[0];
    auto& rect = ui::RectTransform::Of(go);
    // With anchors and pivot all at the corner, the position is the gap to the screen's edge: the
    // 56-unit square spans 8 to 64 on both axes.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({8.0f, 8.0f});
    rect.SetSizeDelta({SIZE, SIZE});
    auto& image = go.AddComponent<ui::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    // The picture is optional: with no path given, or a file that cannot be read, the image keeps
    // its translucent white and the button is still added.
    if (!sprite.empty()) {
        engine::Image pixels;
        std::string error;
        if (engine::ReadImageFile((engine::Resources::Root() / sprite).string(), pixels, &error)) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = sprite;
            s->texture = std::make_shared<engine::Texture2D>(std::move(pixels));
            image.SetSprite(std::move(s));
        } else {
            engine::Log::Error("DebugButtonStartAutoPlayer: image '{0}' could not be read: {1}", sprite,
                               error);
        }
    }
    auto& button = go.AddComponent<ui::Button>();
    button.targetGraphic = &image;
    button_ = &button;
    // A player's build has no debug tools: the trigger never shows there.
    if (!IsIncludedInBuild()) canvasObject.SetActive(false);
}

bool DebugButtonStartAutoPlayer::IsIncludedInBuild() {
    const BuildVersionsData* build = BuildVersionsData::instance();
    // Missing build data counts as a build without the debug tools.
    return build && build->ActiveConfig().debugPanelIncluded;
}

void DebugButtonStartAutoPlayer::Start() {
    // Awake has made the button by now; click_ holds the subscription until OnDestroy drops it.
    if (ui::Button* b = button_.Get())
        click_ = b->onClick.Subscribe([] { AutoPlayerRunner::StartAutoPlayer(); });
}

void DebugButtonStartAutoPlayer::OnDestroy() {
    click_.Reset();
    if (instance_.Get() == this) instance_ = nullptr;
}

engine::ui::Button* DebugButtonStartAutoPlayer::button() const {
    return button_.Get();
}

void DebugButtonStartAutoPlayer::SetShown(bool shown) {
    shown = shown && IsIncludedInBuild();
    // Does nothing when the canvas is gone or already in the wanted state.
    if (engine::GameObject* c = canvas_.Get(); c && c->activeSelf() != shown) c->SetActive(shown);
}

}  // namespace sy

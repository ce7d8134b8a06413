/*
 * Builds the tutorial's interface in code, for the map's window and the in-round one alike. Window
 * makes the tap-catching area, and WireRunner fills it with attach points and the tapping hand,
 * then gives the runner the functions that make the guide and the bubble later. Hints are made
 * separately, on whatever layer the caller passes. Pictures come through Art, which keeps each one
 * after its first request.
 */
#include "tutorials/windows/tutorial_window_builder.h"

#include <filesystem>
#include <map>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/runner/tutorial_runner.h"
#include "tutorials/windows/tutorial_character_animator.h"
#include "tutorials/windows/tutorial_impatient_hand.h"
#include "tutorials/windows/tutorial_speech_bubble.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;

const Color TUTORIAL_BUBBLE{0.99f, 0.97f, 0.90f, 0.97f};
const Color TUTORIAL_INK{0.13f, 0.16f, 0.22f, 1.0f};
const Color TUTORIAL_DIM{0.02f, 0.04f, 0.08f, 0.22f};

Image& TutorialImage(RectTransform& node, const std::shared_ptr<engine::Sprite>& sprite, Color colour,
                     Image::Type type) {
    Image& image = node.gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(type);
    image.SetColor(colour);
    // Pictures let taps through by default, so that a tap on the guide or the bubble reaches the
    // window behind. Window turns this back on for its own image.
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::shared_ptr<engine::Sprite> TutorialWindowBuilder::Art(const std::string& file) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    // A hit may be a null sprite: failed reads are remembered too, so callers must be ready for
    // null.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Image image;
    std::string error;
    const std::filesystem::path path = engine::Resources::Root() / "tutorials" / "art" / file;
    if (engine::ReadImageFile(path.string(), image, &error)) {
        sprite = std::make_shared<engine::Sprite>();
        sprite->name = "tutorials/art/" + file;
        auto texture = std::make_shared<engine::Texture2D>(std::move(image));
        // Clamping keeps the picture's opposite edge from bleeding in at its border when it is
        // filtered.
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        sprite->texture = texture;
    } else {
        engine::Log::Error("Tutorial picture 'tutorials/art/{0}' could not be read: {1}", file, error);
    }
    // Stored on failure as well, so a missing file is read and logged once and not at every
    // request.
    cache[file] = sprite;
    return sprite;
}

engine::GameObject& TutorialWindowBuilder::Canvas(engine::Transform* parent, const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.layer = engine::ui::UI_LAYER;
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    go.AddComponent<engine::ui::CanvasScaler>();
    // The raycaster lets the graphics on this canvas receive pointer events; without it the
    // window's catcher would get no taps.
    go.AddComponent<engine::ui::GraphicRaycaster>();
    return go;
}

RectTransform& TutorialWindowBuilder::Window(engine::Transform& canvas, const char* name) {
    RectTransform& rt = UiNode(canvas, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.StretchToParent();
    Image& catcher = TutorialImage(rt, engine::ui::UiSprites::White(), TUTORIAL_DIM, Image::Type::Simple);
    // The dim image covers the whole area and takes the taps, so a tap anywhere counts for the
    // tutorial and does not fall to what lies beneath.
    catcher.raycastTarget = true;
    return rt;
}

TutorialCharacterAnimator* TutorialWindowBuilder::MakeCharacter(engine::Transform& parent,
                                                                const std::string& name) {
    RectTransform& rt = UiNode(parent, name.c_str(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    rt.gameObject().name = name;
    // The file name is the character's name in lower case: "Conductor" gives
    // "guide_conductor.png". The cast to unsigned char matters because tolower is undefined for
    // negative values.
    const std::shared_ptr<engine::Sprite> face = Art("guide_" + [&] {
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }() + ".png");
    // If the guide's picture cannot be read, the built-in knob sprite stands in and the tutorial
    // still has a visible speaker.
    Image& image = TutorialImage(rt, face ? face : engine::ui::UiSprites::Get("knob"), Color::White(),
                                 Image::Type::Simple);
    image.SetPreserveAspect(true);
    auto& character = rt.gameObject().AddComponent<TutorialCharacterAnimator>();
    character.characterImage = &image;
    // Normal, Excited, Serious, Invisible.
    character.emotionImages = {Color::White(), Color(1.0f, 0.97f, 0.88f, 1.0f),
                               Color(0.86f, 0.88f, 0.94f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f)};
    // The guide starts hidden and appears only when it is told to show.
    character.SetShowing(false);
    return &character;
}

TutorialSpeechBubble* TutorialWindowBuilder::MakeSpeechBubble(engine::Transform& parent) {
    RectTransform& root = UiNode(parent, "SpeechBubble", {0.5f, 0.5f}, {0, 0}, {560, 130});
    auto& bubble = root.gameObject().AddComponent<TutorialSpeechBubble>();
    // The component sits on the root and the visible parts under this child. The bubble can then
    // switch the body off while its own Update keeps running.
    RectTransform& body = UiNode(root.transform(), "Body", {0.5f, 0.5f}, {0, 0}, {560, 130});
    TutorialImage(body, engine::ui::UiSprites::Get("panel"), TUTORIAL_BUBBLE, Image::Type::Sliced);
    // The tail points left, at the guide.
    RectTransform& tail = UiNode(body.transform(), "Tail", {0.0f, 0.5f}, {-10, -18}, {30, 30});
    TutorialImage(tail, engine::ui::UiSprites::White(), TUTORIAL_BUBBLE, Image::Type::Simple);
    // A square turned by 45 degrees shows a corner to the left; in the panel's colour it reads as
    // a pointed tail.
    tail.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // The text box is 44 units narrower and 20 lower than the 560 by 130 panel, which leaves a
    // margin around the words.
    RectTransform& textNode = UiNode(body.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {516, 110});
    auto& text = textNode.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(26);
    text.SetColor(TUTORIAL_INK);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetSupportRichText(true);
    text.raycastTarget = false;
    // Both references must be set: the typewriter writes into this text, and without a body
    // ApplyBody returns at once.
    bubble.typewriter.text = &text;
    bubble.body = &body.transform();
    return &bubble;
}

void TutorialWindowBuilder::WireRunner(TutorialRunner& runner, RectTransform& window) {
    // The guide stands bottom left, the bubble to its right; the tapping hand over the bubble's corner.
    RectTransform& characters =
        UiNode(window.transform(), "Characters", {0.0f, 0.0f}, {110, 110}, {150, 150});
    // The attach points have the same sizes as the nodes made for them, 560 by 130 here and 150 by
    // 150 for the guide. Change them together with MakeSpeechBubble and MakeCharacter.
    RectTransform& bubble =
        UiNode(window.transform(), "SpeechBubbleAttach", {0.0f, 0.0f}, {480, 110}, {560, 130});
    RectTransform& tap = UiNode(window.transform(), "TappingHand", {0.0f, 0.0f}, {740, 70}, {64, 64});
    TutorialImage(tap, Art("hint_hand.png"), Color::White(), Image::Type::Simple).SetPreserveAspect(true);
    auto& hand = tap.gameObject().AddComponent<TutorialImpatientHand>();
    // Hidden from the start, so the hand is not seen before the runner calls for it.
    hand.SnapHide();
    // These names are also the source of the picture files: a new one needs its own "guide_"
    // picture in lower case.
    runner.tutCharactersRef = {"Conductor"};
    runner.attachPointForTutorialCharacters = &characters.transform();
    runner.attachPointForTutorialSpeechBubble = &bubble.transform();
    runner.tappingHand = &hand;
    runner.makeCharacter = &TutorialWindowBuilder::MakeCharacter;
    runner.makeSpeechBubble = &TutorialWindowBuilder::MakeSpeechBubble;
    runner.localise = [](const std::string& key) { return Localisation::GetString(key); };
}

HandyHint* TutorialWindowBuilder::MakeHandyHint(engine::Transform& layer, engine::Camera* camera) {
    engine::GameObject& go = engine::GameObject::Create("HandyHint", &layer);
    go.layer = engine::ui::UI_LAYER;
    // The hint's root fills the layer, which gives the hand the whole area to move in.
    RectTransform::Of(go).StretchToParent();
    auto& hint = go.AddComponent<HandyHint>();
    // The picture's fingertip sits at its top middle: the node's pivot, so the tip is on the spot.
    RectTransform& handNode = UiNode(go.transform(), "Hand", {0.5f, 0.5f}, {0, 0}, {96, 96});
    handNode.SetPivot({0.5f, 1.0f});
    Image& image = TutorialImage(handNode, Art("hint_hand.png"), Color::White(), Image::Type::Simple);
    image.SetPreserveAspect(true);
    hint.hand = &handNode;
    hint.handImage = &image;
    // The camera is the one current when the hint is made; the callers look it up anew for each
    // hint.
    hint.worldCamera = camera;
    // Only the hand is switched off. The object with the HandyHint stays active, so the hint can
    // still bring its hand up.
    handNode.gameObject().SetActive(false);
    return &hint;
}

}  // namespace sy

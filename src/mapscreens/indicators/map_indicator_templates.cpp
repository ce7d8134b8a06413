/*
 * Builds the map's floating bubbles as trees of UI nodes and keeps no state between calls: each
 * builder returns a new bubble. All four builders begin with IndicatorRoot, which supplies the
 * follower and the pointer arrow, then add one tappable body whose decorations let taps through.
 * The bubble's own component sits on the root object and is handed the follower, the button and
 * the parts it works on later. No builder sets the follower's target; the user of the bubble must
 * do that, as MapObjectFloatingIndicator::FollowCity does.
 */
#include "mapscreens/indicators/map_indicator_templates.h"

#include "engine/math/animation_curve.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "mapscreens/indicators/disconnected_city_indicator.h"
#include "mapscreens/indicators/disconnected_shipment_train_indicator.h"
#include "mapscreens/indicators/factory_info_bubble.h"
#include "mapscreens/indicators/next_factory_indicator.h"
#include "mapscreens/widgets/wiggle_ui_element.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/layout/ui_node.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color INDICATOR_INK{0.98f, 0.97f, 0.93f, 1.0f};
const Color INDICATOR_WARN{0.86f, 0.25f, 0.18f, 1.0f};
const Color INDICATOR_RIM{1.0f, 1.0f, 1.0f, 1.0f};
const Color INDICATOR_COIN{0.95f, 0.72f, 0.2f, 1.0f};

// Leaves raycastTarget as the component sets it, so a caller adding mere decoration turns it off
// on the returned image. Pass `sliced` for a sprite stretched to an uneven shape, such as the 176
// by 60 panel, so that its borders are not distorted.
engine::ui::Image& IndicatorImage(RectTransform& rt, const char* sprite, Color colour, bool sliced = false) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    if (sliced) image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

// Text never takes raycasts here, so a tap on a mark reaches the button graphic behind it and
// callers need not switch it off themselves.
engine::ui::Text& IndicatorText(RectTransform& rt, float size, Color colour, bool bold) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetBold(bold);
    text.raycastTarget = false;
    return text;
}

/// The bubble's root with its follower (beside the target, inside the screen) and a pointer arrow.
WorldSpaceCircleFollow& IndicatorRoot(engine::Transform& canvas, const char* name, Vector2 size,
                                      engine::Vector3 offset, RectTransform*& root) {
    // `root` is an output: the caller hangs the bubble's body and its component on this node,
    // beside the pointer made below.
    root = &UiNode(canvas, name, {0.5f, 0.5f}, {0, 0}, size);
    auto& follow = root->gameObject().AddComponent<WorldSpaceCircleFollow>();
    // The main camera is looked up once, when the bubble is built, so it has to exist by then; a
    // later change of main camera does not reach this follower.
    follow.worldCamera = engine::Camera::main();
    follow.worldSpaceOffset = offset;
    follow.distanceFromTarget = RangeCurve{0.07f, 0.07f};
    // A hidden bubble shrinks away; at every zoom it keeps its size.
    follow.doScale = true;
    follow.scaleOverDistanceCurve =
        RangeCurve(0.0f, 1.0f, engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // The pivot is a square centred on the root with the bubble's height as its side, so turning
    // it swings the arrow round the bubble's middle.
    RectTransform& pivot = UiNode(root->transform(), "Pointer", {0.5f, 0.5f}, {0, 0}, {size.y, size.y});
    // The arrow scales with the bubble's height alone. For a height of 60 it sits 33 units to the
    // right of the centre and measures 27 by 21.6 before it is turned.
    RectTransform& arrow = UiNode(pivot.transform(), "Arrow", {0.5f, 0.5f}, {size.y * 0.55f, 0.0f},
                                  {size.y * 0.45f, size.y * 0.36f});
    // A quarter turn makes the arrow point along +x, the direction in which it is offset from the
    // pivot, so it points outward at every angle of the pivot.
    arrow.transform().localRotation = engine::Euler(0.0f, 0.0f, 90.0f);  // the kit's arrow points down
    IndicatorImage(arrow, "arrow", INDICATOR_RIM).raycastTarget = false;
    // The follower turns the pivot and not the arrow: turning the arrow itself would only spin it
    // in place instead of carrying it round the rim.
    follow.rotateToFace = &pivot;
    return follow;
}

}  // namespace

// The nodes nest as rim, face and mark, so moving or scaling the rim carries the rest along. The
// face is 10 units smaller than the rim, which leaves a ring 5 units wide showing round it.
DisconnectedCityIndicator& MapIndicatorTemplates::DisconnectedCity(engine::Transform& canvas) {
    RectTransform* root = nullptr;
    WorldSpaceCircleFollow& follow =
        IndicatorRoot(canvas, "DisconnectedCityIndicator", {60, 60}, {-2.5f, 1.5f, 0.0f}, root);
    RectTransform& rim = UiNode(root->transform(), "Rim", {0.5f, 0.5f}, {0, 0}, {60, 60});
    engine::ui::Image& rimImage = IndicatorImage(rim, "knob", INDICATOR_RIM);
    auto& button = rim.gameObject().AddComponent<engine::ui::Button>();
    // The rim is both the graphic the button tints and the area that takes the tap; the face and
    // the mark above it must stay out of raycasts for that to hold.
    button.targetGraphic = &rimImage;
    RectTransform& face = UiNode(rim.transform(), "Face", {0.5f, 0.5f}, {0, 0}, {50, 50});
    engine::ui::Image& faceImage = IndicatorImage(face, "knob", INDICATOR_WARN);
    faceImage.raycastTarget = false;
    RectTransform& mark = UiNode(face.transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {50, 50});
    engine::ui::Text& markText = IndicatorText(mark, 34, INDICATOR_INK, true);
    markText.SetText(DisconnectedCityIndicator::SINGLE_MARK);
    // The mark rocks, so a city cut off catches the eye.
    WiggleUIElement::WiggleSettings(12.0f, 0.6f, engine::EaseType::QuadInOut).ApplyTo(mark.gameObject());

    auto& bubble = root->gameObject().AddComponent<DisconnectedCityIndicator>();
    bubble.follower = follow;
    bubble.button = button;
    // The bubble keeps the text component, so the single mark set above is only the starting text
    // and can be replaced while the bubble lives.
    bubble.exclimation = markText;
    bubble.graphicElements = {engine::Ref<engine::ui::Graphic>(&rimImage)};
    bubble.disconnectedZoom.zoomState = CameraZoomSettings::ZoomState::STANDARD;
    return bubble;
}

// Built like the city's mark but smaller, with a ring 4 units wide (52 against 44) and the coin
// colour on its face. Here the mark's text is not handed to the indicator, so it stays as set
// below.
DisconnectedShipmentTrainIndicator& MapIndicatorTemplates::DisconnectedTrain(engine::Transform& canvas) {
    RectTransform* root = nullptr;
    WorldSpaceCircleFollow& follow =
        IndicatorRoot(canvas, "DisconnectedShipmentTrainIndicator", {52, 52}, {0.0f, 1.2f, 0.0f}, root);
    RectTransform& rim = UiNode(root->transform(), "Rim", {0.5f, 0.5f}, {0, 0}, {52, 52});
    engine::ui::Image& rimImage = IndicatorImage(rim, "knob", INDICATOR_RIM);
    auto& button = rim.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &rimImage;
    RectTransform& face = UiNode(rim.transform(), "Face", {0.5f, 0.5f}, {0, 0}, {44, 44});
    IndicatorImage(face, "knob", INDICATOR_COIN).raycastTarget = false;
    RectTransform& mark = UiNode(face.transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {44, 44});
    IndicatorText(mark, 28, INDICATOR_INK, true).SetText(DisconnectedCityIndicator::SINGLE_MARK);
    WiggleUIElement::WiggleSettings(12.0f, 0.6f, engine::EaseType::QuadInOut).ApplyTo(mark.gameObject());

    auto& indicator = root->gameObject().AddComponent<DisconnectedShipmentTrainIndicator>();
    indicator.follower = follow;
    indicator.button = button;
    indicator.disconnectedZoom.zoomState = CameraZoomSettings::ZoomState::STANDARD;
    return indicator;
}

// The x offset has the opposite sign to that of the cut-off city's mark (2.5 against -2.5), so the
// two sit on different sides when one place has both.
FactoryInfoBubble& MapIndicatorTemplates::FactoryInfo(engine::Transform& canvas) {
    RectTransform* root = nullptr;
    WorldSpaceCircleFollow& follow =
        IndicatorRoot(canvas, "FactoryInfoBubble", {176, 60}, {2.5f, 1.5f, 0.0f}, root);
    RectTransform& panel = UiNode(root->transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {176, 60});
    engine::ui::Image& panelImage = IndicatorImage(panel, "button", INDICATOR_COIN, true);
    auto& button = panel.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &panelImage;
    // Anchored to the panel's top right corner and pulled 6 units inward on both axes, so it stays
    // at that corner if the panel's size changes.
    RectTransform& sparkle = UiNode(panel.transform(), "Sparkle", {1.0f, 1.0f}, {-6, -6}, {22, 22});
    IndicatorImage(sparkle, "knob", Color(1.0f, 0.97f, 0.7f, 0.95f)).raycastTarget = false;
    WiggleUIElement::WiggleSettings(25.0f, 0.4f, engine::EaseType::QuadInOut).ApplyTo(sparkle.gameObject());
    // The two lines stack in the middle of the panel; a hidden line leaves the other centred.
    RectTransform& lines = UiNode(panel.transform(), "Lines", {0.5f, 0.5f}, {0, 0}, {164, 52});
    auto& stack = lines.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    stack.childAlignment = engine::TextAnchor::MiddleCenter;
    // The group only places the rows and does not resize or spread them; each keeps the 164 by 24
    // given below. Two rows take 48 of the 52 units of height.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    RectTransform& slots = UiNode(lines.transform(), "Slots", {0.5f, 0.5f}, {0, 0}, {164, 24});
    RectTransform& keys = UiNode(lines.transform(), "Keys", {0.5f, 0.5f}, {0, 0}, {164, 24});
    engine::ui::Text& slotsText = IndicatorText(slots, 17, INDICATOR_INK, true);
    engine::ui::Text& keysText = IndicatorText(keys, 17, INDICATOR_INK, true);
    auto& text = root->gameObject().AddComponent<FactoryInfoBubbleText>();
    // Each entry ties a text key to the row that displays it, so the two keys and the two rows
    // must stay in the same pairing as slotsGroups and keysGroups below.
    text.labels = {{"UI_FactoryBubble_Ports", slotsText}, {"UI_FactoryBubble_Keys", keysText}};

    auto& bubble = root->gameObject().AddComponent<FactoryInfoBubble>();
    bubble.follower = follow;
    bubble.button = button;
    // With this off, the base UpdateIndicator does not change interactivity by screen position, so
    // a factory in the middle of the view does not make its bubble untappable there.
    bubble.checkTargetOnScreen = false;
    bubble.graphicElements = {engine::Ref<engine::ui::Graphic>(&panelImage)};
    // The bubble gets the row objects and not just their texts, so a whole row can be switched off
    // and drop out of the stack.
    bubble.slotsGroups = &slots.gameObject();
    bubble.keysGroups = &keys.gameObject();
    bubble.positiveParticles = &sparkle.gameObject();
    // The panel is listed twice for different uses: above among the graphic elements, here among
    // the images to be coloured. The sparkle and the texts are in neither list and keep their own
    // colours.
    bubble.colourThese = {engine::Ref<engine::ui::Image>(&panelImage)};
    bubble.labels = text;
    auto& sounds = root->gameObject().AddComponent<FactoryInfoBubbleSFX>();
    sounds.bubble = bubble;  // its cues stay silent: the controller plays the sum of all the bubbles
    return bubble;
}

// The offset has no sideways part, so the bubble is placed relative to a point straight above the
// factory.
NextFactoryIndicator& MapIndicatorTemplates::NextFactory(engine::Transform& canvas) {
    RectTransform* root = nullptr;
    WorldSpaceCircleFollow& follow =
        IndicatorRoot(canvas, "NextFactoryIndicator", {64, 64}, {0.0f, 1.5f, 0.0f}, root);
    RectTransform& rim = UiNode(root->transform(), "Rim", {0.5f, 0.5f}, {0, 0}, {64, 64});
    engine::ui::Image& rimImage = IndicatorImage(rim, "knob", INDICATOR_RIM);
    auto& button = rim.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &rimImage;
    RectTransform& coin = UiNode(rim.transform(), "Coin", {0.5f, 0.5f}, {0, 0}, {54, 54});
    IndicatorImage(coin, "knob", INDICATOR_COIN).raycastTarget = false;
    RectTransform& mark = UiNode(coin.transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {54, 54});
    IndicatorText(mark, 30, INDICATOR_INK, true).SetText("$");
    WiggleUIElement::WiggleSettings(10.0f, 0.8f, engine::EaseType::QuadInOut).ApplyTo(mark.gameObject());

    auto& bubble = root->gameObject().AddComponent<NextFactoryIndicator>();
    bubble.follower = follow;
    bubble.button = button;
    // NextFactoryIndicator::MakeInteractable switches raycasts on exactly these graphics. The rim
    // is the only part of the body that takes them, so listing it is enough to let taps fall
    // through; a new raycast graphic would have to be added here.
    bubble.graphicElements = {engine::Ref<engine::ui::Graphic>(&rimImage)};
    return bubble;
}

}  // namespace sy

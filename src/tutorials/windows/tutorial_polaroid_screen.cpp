/*
 * Builds a photo-like screen in code: a dimmed backdrop, a tilted paper frame with picture and
 * caption, and two buttons. One render texture ties it together, as the capture component is given
 * it and the picture shows it. The fields must be read before the screen wakes, because the layout
 * and the texture take their sizes from them.
 */
#include "tutorials/windows/tutorial_polaroid_screen.h"

#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/buttons/capture_screen_on_awake.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/round/round_widgets.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialPolaroidScreen);

void TutorialPolaroidScreen::Read(const engine::FieldReader& r) {
    r.Read("captionKey", captionKey);
    r.Read("pictureWidth", pictureWidth);
    r.Read("pictureHeight", pictureHeight);
    // The lower bound also keeps the width from being 0, by which Awake divides. A bad height is
    // reported under "pictureWidth" too.
    if (pictureWidth < 16 || pictureHeight < 16 || pictureWidth > 4096 || pictureHeight > 4096)
        r.Fail("pictureWidth", "the picture wants 16 to 4096 pixels a side");
}

// Awake adds this component, so expect null before that.
CaptureScreenOnAwake* TutorialPolaroidScreen::capture() const {
    return gameObject().GetComponent<CaptureScreenOnAwake>();
}

void TutorialPolaroidScreen::Awake() {
    // Building twice would add a second set of widgets and another capture component.
    if (built_) return;
    built_ = true;
    namespace rui = round_ui;
    const engine::Color paper{0.98f, 0.97f, 0.93f, 1.0f};
    const engine::Color ink{0.20f, 0.22f, 0.26f, 1.0f};
    engine::ui::RectTransform& root = engine::ui::RectTransform::Of(gameObject());
    root.StretchToParent();
    // The backdrop takes raycasts over the whole screen, so touches beside the buttons land on it.
    rui::Panel(root, engine::Color(0.0f, 0.0f, 0.0f, 0.55f), "white").raycastTarget = true;

    // The frame: a wide white border, a wider one below for the caption, slightly turned like a photo
    // dropped on a table.
    const float w = 540.0f;
    // Keeps the texture's proportions at a fixed width of 540. A 1024 by 768 picture gives 540 *
    // 768 / 1024 = 405, and the frame becomes 580 by 515.
    const float h = w * static_cast<float>(pictureHeight) / static_cast<float>(pictureWidth);
    engine::ui::RectTransform& frame =
        rui::Node(transform(), "Frame", {0.5f, 0.5f}, {0.0f, 40.0f}, {w + 40.0f, h + 110.0f});
    rui::Panel(frame, paper, "white");
    // Picture and caption are children of the frame and turn with it; the buttons hang on the root
    // and stay level.
    frame.transform().SetLocalEulerAngles({0.0f, 0.0f, -2.5f});
    // Anchored to the frame's top: moving down 20 plus half the height leaves a 20 unit border
    // above, as at the sides, and the remaining 90 of the 110 extra units below for the caption.
    engine::ui::RectTransform& picture =
        rui::Node(frame.transform(), "Picture", {0.5f, 1.0f}, {0.0f, -20.0f - h * 0.5f}, {w, h});
    auto& shown = picture.gameObject().AddComponent<engine::ui::RawImage>();
    shown.raycastTarget = false;
    rui::LocalisedLabel(rui::Node(frame.transform(), "Caption", {0.5f, 0.0f}, {0.0f, 45.0f}, {w, 50.0f}),
                        captionKey.c_str(), 26, ink, true);

    // The buttons sit 260 apart between centres and are 220 wide, which leaves a gap of 40.
    TwoToneButton& share = FlatButton(transform(), "Share", "UI_Polaroid_Share", {0.5f, 0.0f},
                                      {-130.0f, 70.0f}, {220.0f, 60.0f}, rui::SHARE);
    TwoToneButton& close = FlatButton(transform(), "Close", "UI_Polaroid_Close", {0.5f, 0.0f},
                                      {130.0f, 70.0f}, {220.0f, 60.0f}, rui::NEUTRAL);

    auto& capture = gameObject().AddComponent<CaptureScreenOnAwake>();
    // Sized in the pixels of the fields, independent of the 540 units shown on screen.
    capture.renderTexture = std::make_shared<engine::RenderTexture>(pictureWidth, pictureHeight);
    capture.shareButton = &share;
    capture.cancelButton = &close;
    capture.shareTitle = LocalisedString("UI_Polaroid_ShareTitle");
    capture.shareMessage = LocalisedString("TUTE_POLAROID_CAPTION");
    // Shares ownership of the texture with the capture component, so what is drawn into it appears
    // in the frame without a copy.
    shown.SetTexture(capture.renderTexture);
}

}  // namespace sy

// The plate of a thank-you or announcement window made from a template: a dimmed screen, a panel with
// the title on a band of the accent colour, the message, an attach point for a reward box, and the OK
// button.
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/round/round_widgets.h"

namespace sy {

void UpgradeThankYouPanel::BuildLayout() {
    namespace rui = round_ui;
    const engine::Color panelColour{0.16f, 0.22f, 0.30f, 1.0f};
    engine::ui::RectTransform& root = engine::ui::RectTransform::Of(gameObject());
    root.StretchToParent();
    rui::Panel(root, engine::Color(0.0f, 0.0f, 0.0f, 0.45f), "white").raycastTarget = true;

    // A window with a box gives it a row of its own under the message.
    const bool withBox = rewardBox != nullptr;
    const float height = withBox ? 470.0f : 360.0f;
    engine::ui::RectTransform& panel = rui::Node(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, height});
    rui::Panel(panel, panelColour);
    engine::ui::RectTransform& band = rui::Node(panel.transform(), "Band", {0.5f, 1.0f}, {0, -40}, {600, 80});
    rui::Panel(band, accentColor);
    rui::LocalisedLabel(rui::Node(band.transform(), "Title", {0.5f, 0.5f}, {0, 0}, {560, 60}),
                        titleKey.c_str(), 30, panelColour, true);
    rui::LocalisedLabel(rui::Node(panel.transform(), "Message", {0.5f, 1.0f}, {0, -160}, {540, 150}),
                        messageKey.c_str(), 22, FLAT_INK);
    engine::ui::RectTransform& attach =
        rui::Node(panel.transform(), "RewardAttachPoint", {0.5f, 0.0f}, {0, 170}, {120, 90});
    // The box model is made in world units; this many pixels to the unit fits it to its row.
    attach.transform().localScale = engine::Vector3(withBox ? 20.0f : 1.0f);
    attachPoint = attach.gameObject();
    btnOK = &FlatButton(panel.transform(), "OK", buttonKey, {0.5f, 0.0f}, {0, 50}, {220, 56}, accentColor);
}

}  // namespace sy

/*
 * Draws the cloud status line as a small pill with an icon and a text. Awake builds the objects
 * and connects the language and animation callbacks; Update then advances the CloudStatusCanvas
 * and copies its opacity, text and busy look onto them. The canvas supplies a localisation key,
 * which is translated here. The platform sign-in comes from a replaceable function shared by the
 * whole program, so this code does not depend on a particular sign-in service.
 */
#include "backend/screens/cloud_status_overlay.h"

#include <fmt/format.h>

#include <utility>

#include "backend/back_end.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(CloudStatusOverlay);

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr const char* CLOUD_GLYPH = "\xEF\x83\x82";    // U+F0C2
constexpr const char* SYNC_GLYPH = "\xEF\x80\xA1";     // U+F021
constexpr const char* WARNING_GLYPH = "\xEF\x81\xB1";  // U+F071
constexpr float SPIN_DEGREES_PER_SECOND = -240.0f;

// A function-local static is created on first use, so a source can be set before an overlay exists
// and outlasts the overlay's destruction.
std::function<SocialSignInState()>& SignInSource() {
    static std::function<SocialSignInState()> source;
    return source;
}

// Both anchors are the same point, so the size is the node's real size and the position is the
// offset of its pivot from that point.
RectTransform& StatusNode(engine::Transform& parent, const char* name, Vector2 anchor, Vector2 pivot,
                          Vector2 position, Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = engine::ui::UI_LAYER;
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

}  // namespace

void CloudStatusOverlay::SetSignInSource(std::function<SocialSignInState()> source) {
    SignInSource() = std::move(source);
}

SocialSignInState CloudStatusOverlay::SignInState() {
    // With no source set, or after an empty one was passed in, the sign-in counts as Missing.
    return SignInSource() ? SignInSource()() : SocialSignInState::Missing;
}

bool CloudStatusOverlay::ShouldShow(bool cloudSavingEnabled, std::int32_t buildFeatures) {
    return cloudSavingEnabled &&
           ExperimentalFeatures::IsSet(buildFeatures, ExperimentalFeaturesEnum::CLOUD_STATUS_DISPLAY);
}

void CloudStatusOverlay::Awake() {
    SingletonResource<CloudStatusOverlay>::Awake();
    // An object marked for destruction by now builds nothing and subscribes to nothing.
    if (gameObject().IsMarkedForDestroy()) return;
    Build();
    // Only a flag is raised here; the next Update that has a label looks the text up again.
    languageChange_ =
        Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { languageChanged_ = true; });
    // Connected before the first Update, because a change of state fires its trigger from inside
    // line_.Update. The spin trigger needs no handling: Update turns the icon from the state
    // itself.
    line_.targetAnimator = [this](std::int32_t trigger) {
        if (trigger == CloudStatusCanvas::REST_TRIGGER) spin_ = 0.0f;
    };
}

void CloudStatusOverlay::Build() {
    engine::GameObject& canvasObject = engine::GameObject::Create("CloudStatusCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    // One alpha on the group fades the pill, the icon and the text together.
    group_ = canvasObject.AddComponent<engine::ui::CanvasGroup>();
    group_->blocksRaycasts = false;  // a status line never takes a touch meant for the game
    group_->interactable = false;

    // A dark pill in the bottom-left corner: the cloud icon, then the line.
    RectTransform& pill =
        StatusNode(canvasObject.transform(), "Pill", {0.0f, 0.0f}, {0.0f, 0.0f}, {16, 16}, {360, 44});
    auto& background = pill.gameObject().AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("panel"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(Color(0.08f, 0.11f, 0.16f, 0.78f));
    background.raycastTarget = false;

    // The icon's centre is 26 from the pill's left side, so it covers 10 to 42. The label covers
    // 50 to 350 of the pill's 360.
    RectTransform& icon = StatusNode(pill.transform(), "Icon", {0.0f, 0.5f}, {0.5f, 0.5f}, {26, 0}, {32, 32});
    auto& glyph = icon.gameObject().AddComponent<engine::ui::Text>();
    glyph.SetFontSize(24);
    glyph.SetAlignment(engine::TextAnchor::MiddleCenter);
    glyph.SetColor(Color(0.55f, 0.80f, 1.0f));
    glyph.SetText(CLOUD_GLYPH);
    glyph.raycastTarget = false;
    icon_ = icon.gameObject();

    RectTransform& text =
        StatusNode(pill.transform(), "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {50, 0}, {300, 36});
    auto& label = text.gameObject().AddComponent<engine::ui::Text>();
    label.SetFontSize(18);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetColor(Color(0.95f, 0.95f, 0.92f));
    label.raycastTarget = false;
    label_ = label;
}

void CloudStatusOverlay::Update() {
    // Unscaled time keeps the fade and the spin going while game time is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    // Comes first, since the opacity, key and state read below are its results.
    line_.Update(dt, BackEnd::instance(), SignInState());
    if (engine::ui::CanvasGroup* group = group_.Get()) group->alpha = line_.opacity();
    engine::ui::Text* label = label_.Get();
    // Comparing keys limits the lookup and formatting to a change of line or language. The flag is
    // cleared only once there is a label to rewrite, so a language change is not lost.
    if (label && (languageChanged_ || line_.label() != shownKey_)) {
        shownKey_ = line_.label();
        languageChanged_ = false;
        label->SetText(Localised());
    }
    engine::GameObject* icon = icon_.Get();
    auto* glyph = icon ? icon->GetComponent<engine::ui::Text>() : nullptr;
    if (!glyph) return;
    using S = CloudStatusCanvas::State;
    const S state = line_.lastState();
    // A pending merge is left out although its built-in line is persistent, so it shows the
    // resting cloud. SaveFailed is not busy either and gets the warning sign.
    const bool busy = state == S::Initialising || state == S::LoggingIn || state == S::CloudLoggingIn ||
                      state == S::CloudSaving || state == S::CloudLoading;
    const char* wanted = busy ? SYNC_GLYPH : state == S::SaveFailed ? WARNING_GLYPH : CLOUD_GLYPH;
    if (glyph->text() != wanted) glyph->SetText(wanted);
    // Scaled by dt, so the speed does not depend on the frame rate: half a second adds -120
    // degrees and a full turn takes 1.5 seconds. A state that is not busy sets the icon upright at
    // once.
    spin_ = busy ? spin_ + SPIN_DEGREES_PER_SECOND * dt : 0.0f;
    icon->transform().localRotation = engine::Euler(engine::Vector3(0.0f, 0.0f, spin_));
}

std::string CloudStatusOverlay::Localised() const {
    const std::string& key = line_.label();
    if (key.empty()) return {};
    const std::string message = Localisation::GetString(key);
    try {
        // The user's name goes in here because the placeholder sits in the translated text, not in
        // the key. A translation with a bad placeholder is logged and shown unformatted, so the
        // line does not vanish.
        return fmt::format(fmt::runtime(message), CloudStatusCanvas::GetUserName());
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Cloud status: the text of '{0}' is not a valid message: {1}", key, e.what());
        return message;
    }
}

std::string CloudStatusOverlay::shownText() const {
    const engine::ui::Text* label = label_.Get();
    return label ? label->text() : std::string();
}

float CloudStatusOverlay::shownOpacity() const {
    // Reports the alpha on the canvas group itself, as last copied by Update; with no group,
    // nothing is visible and the answer is 0.
    const engine::ui::CanvasGroup* group = group_.Get();
    return group ? group->alpha : 0.0f;
}

}  // namespace sy

/*
 * Keeps the background's height in step with the screen's shape once the welcome screen has shown.
 * Awake takes the missing parts from the WelcomeScreenUI on the same object and subscribes to its
 * shown event. HandleShownWelcomeScreen then eases the background in landscape or places it at
 * once in portrait, and from there on a size change ends the easing and places it directly.
 */
#include "mapscreens/states/welcome/welcome_screen_bg_offset.h"

#include "core/device/screen_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "ui/windows/ease_field.h"

namespace sy {

SY_REGISTER_COMPONENT(WelcomeScreenBGOffset);

void WelcomeScreenBGOffset::Read(const engine::FieldReader& r) {
    easeType = ReadEaseField(r, "easeType", easeType);
    r.Read("bgEaseDuration", bgEaseDuration);
    r.Read("bgOffsetY", bgOffsetY);
    if (const std::string path = r.Get<std::string>("animatorController", ""); !path.empty()) {
        // A failed load leaves this null, and Awake then adds no animator.
        animatorController = engine::Resources::Load<engine::AnimatorController>(path);
        if (!animatorController)
            engine::Log::Error(
                "{0}: field '{1}' names '{2}', which is no animator controller; the welcome screen "
                "shows without its start animation",
                r.file(), r.FieldPath("animatorController"), path);
    }
}

bool WelcomeScreenBGOffset::IsLandscape() {
    // A square screen counts as portrait, as the comparison is strict.
    return ScreenManager::Height() < ScreenManager::Width();
}

void WelcomeScreenBGOffset::Awake() {
    if (WelcomeScreenUI* welcome = GetComponent<WelcomeScreenUI>()) {
        // WelcomeScreenUI must have built its parts by now, since its background and screen are
        // read here once.
        if (!bgTransform) bgTransform = welcome->background;
        // The screen's own animator, playing the authored start when the screen shows.
        if (!animator.IsAlive() && animatorController && welcome->screen.IsAlive()) {
            auto& a = welcome->screen->AddComponent<engine::Animator>();
            a.SetController(animatorController);
            animator = &a;
        }
        shown_ = welcome->OnShownWelcomeScreen.Subscribe([this] { HandleShownWelcomeScreen(); });
    }
}

void WelcomeScreenBGOffset::OnDestroy() {
    shown_ = {};
    screenSize_ = {};
}

void WelcomeScreenBGOffset::HandleShownWelcomeScreen() {
    if (engine::GameObject* spinner = loadingSpinnerToHide.Get()) spinner->SetActive(false);
    if (IsLandscape()) {
        engine::Log::Info("WelcomeScreenUI_OnShownWelcomeScreen()");
        // A shift still running from an earlier showing is stopped, so that two routines do not
        // write the height in turn.
        engine::StopRoutine(bgShiftRoutine_);
        bgShiftRoutine_ = engine::StartRoutine(*this, ShiftBackground());
    } else {
        PlaceBackground();
    }
    if (engine::Animator* a = animator.Get()) a->SetBool("ShowStart", true);
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) {
        engine::StopRoutine(bgShiftRoutine_);
        // A stopped routine never reaches the line that clears its handle, so it is cleared here
        // for IsShifting.
        bgShiftRoutine_ = {};
        PlaceBackground();
    });
}

void WelcomeScreenBGOffset::PlaceBackground() {
    SetBackgroundY(IsLandscape() ? bgOffsetY : 0.0f);
}

// A UI background is placed by its rectangle (the layout would undo a moved transform).
void WelcomeScreenBGOffset::SetBackgroundY(float y) {
    engine::GameObject* bg = bgTransform.Get();
    if (!bg) return;
    if (auto* rt = bg->GetComponent<engine::ui::RectTransform>()) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
        return;
    }
    bg->transform().localPosition.y = y;
}

float WelcomeScreenBGOffset::BackgroundY() const {
    const engine::GameObject* bg = bgTransform.Get();
    if (!bg) return 0.0f;
    if (const auto* rt = bg->GetComponent<engine::ui::RectTransform>()) return rt->anchoredPosition().y;
    return bg->transform().localPosition.y;
}

engine::Routine WelcomeScreenBGOffset::ShiftBackground() {
    // The ease starts from height 0, wherever the background stood. With 0.5 s and frames of 0.2 s
    // it sets heights for t = 0, 0.2 and 0.4; a duration of 0 skips the loop.
    for (float t = 0.0f; t < bgEaseDuration; t += engine::Time::deltaTime()) {
        SetBackgroundY(engine::Ease(easeType, t, 0.0f, bgOffsetY, bgEaseDuration));
        co_await engine::NextFrame{};
    }
    // The last step of the loop falls short of the end, so the exact height is set here.
    SetBackgroundY(bgOffsetY);
    bgShiftRoutine_ = {};
}

}  // namespace sy

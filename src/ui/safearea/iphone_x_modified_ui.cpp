/*
 * Computes the safe-area margins in reference units and keeps a subclass's target in step with
 * them. Raw insets come from GetSafeAreaInsetsBLRT, FixupMargins pads them and enforces minimums,
 * and UpdateSafeArea stores the result in the four margins that Apply reads. After a screen size
 * change a deferred check compares new insets with the stored ones and reapplies only if they
 * differ.
 */
#include "ui/safearea/iphone_x_modified_ui.h"

#include <algorithm>
#include <cmath>

#include "core/device/screen_manager.h"
#include "core/routines/coroutine_runner.h"
#include "engine/app/screen.h"

namespace sy {
namespace {

// The tolerance is relative for large values and absolute below 1: 0.0001 near zero, 0.1 at 1000.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

bool Upright() {
    return engine::Screen::width() < engine::Screen::height();
}

}  // namespace

SafeAreaProvider& SafeAreaSource() {
    // Allocated once and never freed, so the reference stays valid even while other statics are
    // being destroyed.
    static auto* source = new SafeAreaProvider([] {
        return engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
    });
    return *source;
}

void iPhoneXModifiedUI::GetSafeAreaInsetsBLRT(float refWidth, float refHeight, Insets& arr) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // An empty provider counts as the whole screen, which gives raw insets of zero.
    const engine::Rect safe = SafeAreaSource() ? SafeAreaSource()() : engine::Rect{0.0f, 0.0f, w, h};
    if (w <= 0.0f || h <= 0.0f) {
        arr = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    // Pixels become reference units: on a 1000 x 2000 screen with refHeight 1280, a safe.y of 50
    // gives 32, which the upright minimum below then raises to about 34.68.
    arr[0] = refHeight / h * safe.y;
    arr[1] = refWidth / w * safe.x;
    arr[2] = refWidth / w * (w - (safe.x + safe.width));
    arr[3] = refHeight / h * (h - (safe.y + safe.height));
    if (w < h) arr[0] = std::max(arr[0], MINIMUM_UPRIGHT_BOTTOM);
}

void iPhoneXModifiedUI::FixupMargins(Insets& arr) {
    const float extra[4] = {addBottom, addLeft, addRight, addTop};
    for (int i = 0; i < 4; ++i) {
        // An edge without an inset gets no extra. On an upright screen with a full safe area, the
        // bottom goes from about 34.68 to 42.68, the sides stay 0 and the top is raised from 0 to
        // 33 below.
        if (!Near(arr[i], 0.0f)) arr[i] += extra[i];
    }
    if (engine::Screen::height() > engine::Screen::width()) {
        arr[0] = std::max(arr[0], MINIMUM_SHORT_EDGE);
        arr[3] = std::max(arr[3], MINIMUM_SHORT_EDGE);
    } else {
        arr[1] = std::max(arr[1], MINIMUM_SHORT_EDGE);
        arr[2] = std::max(arr[2], MINIMUM_SHORT_EDGE);
    }
}

void iPhoneXModifiedUI::UpdateSafeAreaInsets(Insets& arr) {
    const bool upright = Upright();
    GetSafeAreaInsetsBLRT(upright ? 720.0f : 1280.0f, upright ? 1280.0f : 720.0f, arr);
    FixupMargins(arr);
}

float iPhoneXModifiedUI::GetBottomMargin() {
    Insets arr{};
    UpdateSafeAreaInsets(arr);
    return arr[0];
}

void iPhoneXModifiedUI::GetGeneralSafeArea(float width, float height, Insets& arr) {
    // Only the bottom is ever set, in proportion to the height: 812 gives 22 and 1624 gives 44
    // when upright.
    arr = {width < height ? height / 812.0f * GENERAL_PORTRAIT_SCALING : 0.0f, 0.0f, 0.0f, 0.0f};
}

void iPhoneXModifiedUI::UpdateSafeArea() {
    Insets arr{};
    UpdateSafeAreaInsets(arr);
    BottomMargin = arr[0];
    LeftMargin = arr[1];
    RightMargin = arr[2];
    TopMargin = arr[3];
}

bool iPhoneXModifiedUI::HasChanged(const Insets& arr) const {
    return !Near(arr[0], BottomMargin) || !Near(arr[1], LeftMargin) || !Near(arr[2], RightMargin) ||
           !Near(arr[3], TopMargin);
}

bool iPhoneXModifiedUI::SafeAreaChanged(Insets& arr) const {
    UpdateSafeAreaInsets(arr);
    return HasChanged(arr);
}

void iPhoneXModifiedUI::CheckUpdateSafeArea() {
    Insets arr{};
    if (!SafeAreaChanged(arr)) return;
    // Remove has to come before Apply, which overwrites the record of what was added last.
    Remove();
    UpdateSafeArea();
    Apply();
}

void iPhoneXModifiedUI::Awake() {
    // Apply reads the margins, so they are filled first.
    UpdateSafeArea();
    Apply();
    screenChanged_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) {
        // The safe area settles a frame after the size: check then.
        if (recheckQueued_) return;
        // Several size changes before the callback runs share one check.
        recheckQueued_ = true;
        // The object may be destroyed before the callback runs, so the callback holds a Ref and
        // tests it instead of using this.
        engine::Ref<iPhoneXModifiedUI> self(this);
        CoroutineRunner::CallbackThisFrame([self] {
            if (iPhoneXModifiedUI* ui = self.Get()) {
                ui->recheckQueued_ = false;
                ui->CheckUpdateSafeArea();
            }
        });
    });
}

void iPhoneXModifiedUI::OnDestroy() {
    screenChanged_.Reset();
}

}  // namespace sy

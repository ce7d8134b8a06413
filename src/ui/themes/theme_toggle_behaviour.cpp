/*
 * Ties a component's colours to the day/night and theme events from Start to OnDestroy, with one
 * repaint at the start because subscribing alone paints nothing.
 */
#include "ui/themes/theme_toggle_behaviour.h"

#include "ui/themes/day_night.h"
#include "ui/themes/theme_manager.h"

namespace sy {

void ThemeToggleBehaviour::Start() {
    OnStartTheme();
    dayNight_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay) { UpdateColours(); });
    theme_ = ThemeManager::OnThemeChanged().Subscribe([this](const Theme*) { UpdateColours(); });
    UpdateColours();
}

void ThemeToggleBehaviour::OnDestroy() {
    dayNight_ = {};
    theme_ = {};
}

}  // namespace sy

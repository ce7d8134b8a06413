/*
 * Loads the listed themes and keeps one process-wide pointer to the active one. Apply writes that
 * pointer and then raises the event; ActiveTheme fills it on demand from the front of the list,
 * and Find looks a theme up without touching it.
 */
#include "ui/themes/theme_manager.h"

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(ThemeManager);

namespace {
// Returns a reference to the pointer itself, so callers assign through it as well as read it.
const Theme*& Active() {
    static const Theme* active = nullptr;
    return active;
}
}  // namespace

engine::Event<const Theme*>& ThemeManager::OnThemeChanged() {
    static engine::Event<const Theme*> event;
    return event;
}

void ThemeManager::Read(const engine::FieldReader& r) {
    for (const std::string& path : r.Get<std::vector<std::string>>("themes", {})) {
        std::shared_ptr<Theme> theme = engine::Resources::Load<Theme>(path);
        if (!theme) {
            engine::Log::Error("{0}: theme '{1}' could not be loaded; left out", r.FieldPath("themes"), path);
            continue;
        }
        themes.push_back(std::move(theme));
    }
}

void ThemeManager::Apply(const Theme* theme) {
    // Stored before the event goes out, so a listener that asks ActiveTheme already gets the new
    // theme.
    Active() = theme;
    OnThemeChanged().Invoke(theme);
}

const Theme* ThemeManager::ActiveTheme() {
    // With no themes nothing is stored, so a later call tries the list again.
    if (Active() == nullptr && HasThemes()) Active() = instance()->themes.front().get();
    return Active();
}

bool ThemeManager::HasThemes() {
    const ThemeManager* m = instance();
    return m != nullptr && !m->themes.empty();
}

const Theme* ThemeManager::Find(const std::string& name) {
    const ThemeManager* m = instance();
    if (!m) return nullptr;
    for (const auto& t : m->themes)
        if (t->themeName() == name) return t.get();
    return nullptr;
}

void ThemeManager::ResetActive() {
    Active() = nullptr;
}

}  // namespace sy

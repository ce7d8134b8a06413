#pragma once
// ThemeManager: the data asset "ui/themes/ThemeManager" listing the themes (the first is the day look).
// The active theme is process-wide: set by Apply (which always tells every listener, also when the theme
// was already active) or, on the first read, the first listed theme.
#include <memory>
#include <vector>

#include "core/singletons/singleton_scriptable_object.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "ui/themes/theme.h"

namespace sy {

class ThemeManager : public SingletonScriptableObject<ThemeManager> {
  public:
    static constexpr const char* kResourceName = "ui/themes/ThemeManager";

    std::vector<std::shared_ptr<Theme>> themes;

    static engine::Event<const Theme*>& OnThemeChanged();
    /// Makes the theme active and raises OnThemeChanged. The theme must outlive its time as the active
    /// one (listed themes live as long as the process).
    static void Apply(const Theme* theme);
    /// The active theme; the first listed one when none was applied (without raising the event). Null
    /// when there are no themes.
    static const Theme* ActiveTheme();
    static bool HasThemes();
    /// The listed theme whose name is `name`, or null.
    static const Theme* Find(const std::string& name);
    /// Forgets the active theme (between tests).
    static void ResetActive();

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy

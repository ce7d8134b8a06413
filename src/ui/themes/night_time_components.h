#pragma once
// The components that follow the theme and the time of day: a graphic's tint, a text's colour, a
// selectable's colour block, a two-tone graphic or button, an image's sprite, and (following only the
// time of day) a camera's clear colour and an object shown at one time of day.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/ref.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"
#include "ui/themes/day_night.h"
#include "ui/themes/theme_toggle_behaviour.h"
#include "ui/themes/themed_colour.h"

namespace sy {

class NightTimeUIGraphic : public ThemeToggleBehaviour {
  public:
    engine::Ref<engine::ui::Graphic> graphic;
    ThemedColour themeColour;

    void UpdateColours() override { UpdateColours(false); }
    /// Cross-fades the tint to the themed colour over 0.1 s (at once when instant).
    void UpdateColours(bool instant);
    void OnEnable() override;
    void Read(const engine::FieldReader& r);

  protected:
    void OnStartTheme() override;
};

class NightTimeUIText : public ThemeToggleBehaviour {
  public:
    engine::Ref<engine::ui::Text> text;
    ThemedColour themeColour;

    void UpdateColours() override;
    void OnEnable() override;
    void Read(const engine::FieldReader& r);

  protected:
    void OnStartTheme() override;
};

class NightTimeSelectableTheme : public ThemeToggleBehaviour {
  public:
    struct ThemeTransition {
        ThemedColour normalColor, pressedColor, highlightedColor, disabledColor;
    };
    engine::Ref<engine::ui::Selectable> selectable;
    ThemeTransition colours;

    void UpdateColours() override;
    void Read(const engine::FieldReader& r);
};

class NightTimeToggleUIElement : public ThemeToggleBehaviour {
  public:
    engine::Ref<TwoToneGraphic> graphic;
    engine::Ref<TwoToneButton> button;
    ThemedColour baseColour, secondColour;

    void FindTargets();
    void UpdateColours() override;
    void SetColours(engine::Color primary, engine::Color secondary);
    /// Every colour of the block takes the tint's red, green and blue and keeps its own alpha.
    static engine::ui::ColorBlock Apply(engine::ui::ColorBlock block, engine::Color tint);
    void Read(const engine::FieldReader& r);

  protected:
    void OnStartTheme() override { FindTargets(); }
};

class NightTimeUIImageSprite : public ThemeToggleBehaviour {
  public:
    engine::Ref<engine::ui::Image> image;
    std::string daySprite, nightSprite;

    void UpdateColours() override;
    void OnEnable() override;
    void Read(const engine::FieldReader& r);

  protected:
    void OnStartTheme() override;
};

class NightTimeCameraClearColour : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> cam;
    engine::Color dayColour{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color nightColour{0.5f, 0.5f, 0.5f, 1.0f};

    void Start() override;
    void Apply(TimeOfDay t);
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription sub_;
};

class NightTimeGameObject : public engine::Behaviour {
  public:
    TimeOfDay enableWhen = TimeOfDay::DAY;

    void Start() override;
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription sub_;
};

}  // namespace sy

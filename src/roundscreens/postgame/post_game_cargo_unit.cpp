/*
 * Builds and animates one box of the count-up grid. ShowCargo or AttachCargo fills it and starts
 * its pop, SetCrashed marks it as lost, and Pulse and Done play the collection's steps. These
 * calls only set state and start timers; Restyle applies colour and sign at once, while Update
 * turns the timers into the box's scale. UnitValue tells the collection how many passes the box
 * takes part in.
 */
#include "roundscreens/postgame/post_game_cargo_unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "round/cargo/container_cargo_object.h"
#include "round/level/global_game_settings.h"
#include "track/track_colours.h"
#include "trains/carriage/carriage.h"
#include "ui/layout/ui_node.h"

namespace sy {

SY_REGISTER_COMPONENT(PostGameCargoUnit);

namespace {
using engine::Color;
const Color LOST{0.36f, 0.16f, 0.16f, 1.0f};
const Color CONTAINER{0.95f, 0.62f, 0.16f, 1.0f};
}  // namespace

PostGameCargoUnit& PostGameCargoUnit::Create(engine::Transform& parent, engine::Vector2 position,
                                             engine::Vector2 size) {
    engine::ui::RectTransform& rt = UiNode(parent, "CargoBox", {0.0f, 1.0f}, position, size);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    // Neither the face nor the sign takes raycasts, so a tap on a box can reach what lies behind
    // it.
    image.raycastTarget = false;
    engine::ui::RectTransform& label = UiNode(rt.transform(), "Sign", {0.5f, 0.5f}, {0, 0}, size);
    auto& text = label.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(std::round(size.y * 0.55f));
    text.SetBold(true);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.raycastTarget = false;
    auto& unit = rt.gameObject().AddComponent<PostGameCargoUnit>();
    unit.face = &image;
    unit.sign = &text;
    // A new box has no size until the pop started by ShowCargo or AttachCargo scales it up.
    rt.transform().localScale = engine::Vector3(0.0f);
    return unit;
}

Color PostGameCargoUnit::DestinationColour(const Destination& d) {
    // The colour of the destination's exit sign in the round: the game's track colour table.
    const std::string& table = GlobalGameSettings::Settings().trackColourData;
    if (!table.empty() && !d.label.empty()) {
        if (const std::shared_ptr<const TrackColours> colours = engine::Resources::Load<TrackColours>(table))
            return colours->GetSignColour(d);
    }
    // Without the table: a fixed colour per label.
    static const Color palette[] = {{0.86f, 0.26f, 0.24f, 1.0f}, {0.23f, 0.52f, 0.86f, 1.0f},
                                    {0.30f, 0.70f, 0.34f, 1.0f}, {0.93f, 0.75f, 0.20f, 1.0f},
                                    {0.62f, 0.36f, 0.80f, 1.0f}, {0.95f, 0.52f, 0.18f, 1.0f},
                                    {0.20f, 0.70f, 0.70f, 1.0f}};
    if (d.IsWildcard()) return {0.55f, 0.58f, 0.62f, 1.0f};
    // atoi gives 0 for a label that is not a number, which falls to the grey, as do numbers above
    // 7. Label "3" takes `palette[2]`.
    const int n = std::atoi(d.label.c_str());
    return n >= 1 && n <= 7 ? palette[n - 1] : Color(0.55f, 0.58f, 0.62f, 1.0f);
}

int PostGameCargoUnit::UnitValue() const {
    // A lost box counts as 1 whatever its cargo, so the first collection pass closes it.
    return didCrash_ ? 1 : cargo::unitValue(cargo_).value;
}

bool PostGameCargoUnit::IsPostponedContainer() const {
    // `holdsContainer_` stays true after RemoveCargo, so the reference is tested too; an emptied
    // box is not claimed again.
    return holdsContainer_ && container_.Get() && !didCrash_;
}

void PostGameCargoUnit::ShowCargo(const Cargo& kind, const Destination& destination) {
    cargo_ = kind;
    destination_ = destination;
    holdsContainer_ = false;
    container_ = nullptr;
    isDone_ = false;
    showing_ = true;
    popTime_ = 0.0f;
    Restyle();
}

void PostGameCargoUnit::AttachCargo(ContainerCargoObject& container, bool lost) {
    container_ = &container;
    holdsContainer_ = true;
    cargo_ = container.cargo;
    destination_ = container.destination;
    // The round's 3D object stays out of the grid; the box shows it.
    container.gameObject().SetActive(false);
    showing_ = true;
    popTime_ = 0.0f;
    isDone_ = false;
    // Called last because it restyles the box, which needs the container flag and destination
    // already set.
    SetCrashed(lost);
}

void PostGameCargoUnit::SetCrashed(bool crashed) {
    didCrash_ = crashed;
    Restyle();
}

void PostGameCargoUnit::Pulse() {
    ++pulses_;
    pulseTime_ = 0.0f;
}

void PostGameCargoUnit::Done() {
    showing_ = false;
    isDone_ = true;
    closeTime_ = 0.0f;
}

ContainerCargoObject* PostGameCargoUnit::RemoveCargo() {
    // Hands over the container and forgets it, so a second call returns null. The box keeps its
    // container look.
    ContainerCargoObject* held = container_.Get();
    container_ = nullptr;
    return held;
}

void PostGameCargoUnit::Restyle() {
    // A crash takes precedence for the colour, but the container takes precedence for the sign: a
    // lost container shows "?" on the lost colour.
    if (engine::ui::Image* image = face.Get())
        image->SetColor(didCrash_ ? LOST : holdsContainer_ ? CONTAINER : DestinationColour(destination_));
    if (engine::ui::Text* text = sign.Get()) {
        text->SetText(holdsContainer_ ? "?" : didCrash_ ? "x" : destination_.label);
        text->SetColor(didCrash_ ? Color(0.95f, 0.55f, 0.50f, 1.0f) : Color::White());
    }
}

void PostGameCargoUnit::Update() {
    const float dt = engine::Time::deltaTime();
    float scale = transform().localScale.x;
    // A negative timer means that animation is at rest; with all three at rest the scale stays as
    // it is. The blocks run in order and each overwrites `scale`, so closing wins over a pulse and
    // a pulse over the pop.
    if (popTime_ >= 0.0f) {
        popTime_ += dt;
        const float t = std::min(1.0f, popTime_ / POP_SECONDS);
        // Halfway through, the pop is at 0.5 * 1.1 = 0.55; it reaches 1 without overshooting.
        scale = t < 1.0f ? t * (1.0f + 0.2f * (1.0f - t)) : 1.0f;
        if (t >= 1.0f) popTime_ = -1.0f;
    }
    if (pulseTime_ >= 0.0f) {
        pulseTime_ += dt;
        const float t = std::min(1.0f, pulseTime_ / PULSE_SECONDS);
        // Half a sine wave: the box swells to 1.18 at the midpoint and is back at 1 when the pulse
        // ends.
        scale = 1.0f + 0.18f * std::sin(t * engine::Mathf::PI);
        if (t >= 1.0f) pulseTime_ = -1.0f;
    }
    if (closeTime_ >= 0.0f) {
        closeTime_ += dt;
        const float t = std::min(1.0f, closeTime_ / CLOSE_SECONDS);
        scale = 1.0f - t;
        if (t >= 1.0f) closeTime_ = -1.0f;
    }
    transform().localScale = engine::Vector3(scale, scale, 1.0f);
}

}  // namespace sy

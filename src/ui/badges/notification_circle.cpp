/*
 * Derives a badge's look from a count and a comparison of the current content hash with the saved
 * one. ShowValue, UpdateHash and MarkViewed change those inputs and pass the result of
 * DetermineState to SetState, which acts on a change of state. ForceSetState then shows or hides
 * the object, colours the disc and, for the active state, starts the pop routine. The viewed hash
 * lives in the player data under saveKey, so badges with the same key share it.
 */
#include "ui/badges/notification_circle.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "playerdata/player_progression.h"
#include "ui/layout/ui_node.h"
#include "ui/themes/day_night.h"

namespace sy {

SY_REGISTER_COMPONENT(NotificationCircle);

engine::Event<>& NotificationCircle::OnPop() {
    // One event shared by all badges, created on the first call.
    static engine::Event<> event;
    return event;
}

void NotificationCircle::Read(const engine::FieldReader& r) {
    r.Read("activeColor", activeColor);
    r.Read("inactiveColor", inactiveColor);
    // Only the key is read; ForceSetState asks for the colour itself each time it paints.
    _activeColor.colourKey = r.Get<std::string>("_activeColor", std::string());
    _inactiveColor.colourKey = r.Get<std::string>("_inactiveColor", std::string());
    r.Read("saveKey", saveKey);
    r.Read("defaultScale", defaultScale);
    r.Read("scalePopCurve", scalePopCurve);
    r.Read("popDuration", popDuration);
}

NotificationCircle& NotificationCircle::CreateOnCorner(engine::Transform& owner, std::string key,
                                                       float diameter, engine::Vector2 inset) {
    engine::ui::RectTransform& rect = UiNode(owner, "Badge", {1.0f, 1.0f}, inset, {diameter, diameter});
    auto& disc = rect.gameObject().AddComponent<engine::ui::Image>();
    disc.SetSprite(engine::ui::UiSprites::Get("button"));
    disc.SetType(engine::ui::Image::Type::Sliced);
    disc.raycastTarget = false;  // a tap on the badge is a tap on its button
    engine::ui::RectTransform& numberRect =
        UiNode(rect.transform(), "Number", {0.5f, 0.5f}, {0.0f, 0.0f}, {diameter, diameter});
    auto& text = numberRect.gameObject().AddComponent<engine::ui::Text>();
    // The font follows the disc: a diameter of 30 gives a size of 17.1.
    text.SetFontSize(diameter * 0.57f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::White());
    text.SetBold(true);
    text.raycastTarget = false;
    // Its fields are in place before the component wakes.
    rect.gameObject().SetActive(false);
    auto& badge = rect.gameObject().AddComponent<NotificationCircle>();
    badge.number = &text;
    badge.innerCircle = &disc;
    badge.saveKey = std::move(key);
    rect.gameObject().SetActive(true);
    return badge;
}

engine::GameObject& NotificationCircle::Badge() const {
    return gameObject();
}

int NotificationCircle::lastViewedObjectiveHash() const {
    const PlayerProgression* p = PlayerProgression::instance();
    // Without player data the viewed hash reads as 0, the same as the default for the key.
    return p ? p->GetInt(saveKey, 0) : 0;
}

void NotificationCircle::setLastViewedObjectiveHash(int hash) {
    // Goes out with the next save of the player data.
    if (PlayerProgression* p = PlayerProgression::instance()) p->SetInt(saveKey, hash);
}

NotificationCircle::State NotificationCircle::DetermineState() const {
    // The count is tested first, so a zero count hides the badge even when the hash is unseen. A
    // hash of 0 matches the default viewed hash and so shows as inactive until another hash is
    // viewed.
    if (currentCount_ == 0) return State::HIDDEN;
    return currentHash_ == lastViewedObjectiveHash() ? State::INACTIVE : State::ACTIVE;
}

bool NotificationCircle::IsActivated() const {
    return currentCount_ != 0 && currentHash_ != lastViewedObjectiveHash();
}

// Uses the hash held at this moment. When both values are new, call UpdateHash first: while the
// count is still 0 the badge stays hidden, whereas showing the count first could pop for an
// outdated hash.
void NotificationCircle::ShowValue(int count) {
    currentCount_ = count;
    if (count > 0) {
        if (auto* t = number.Get()) t->SetText(std::to_string(count));
    }
    SetState(DetermineState());
}

// A new unseen hash on a badge that is already active does not pop again, because the state does
// not change.
void NotificationCircle::UpdateHash(int hash) {
    currentHash_ = hash;
    SetState(DetermineState());
}

void NotificationCircle::MarkViewed(int hash) {
    currentHash_ = hash;
    // Must be stored before DetermineState, which reads it back for the comparison. With a count
    // above zero the badge then turns inactive.
    setLastViewedObjectiveHash(hash);
    SetState(DetermineState());
}

void NotificationCircle::SetState(State s) {
    // Owners may repeat the same count or hash without restarting the pop. The initial UNKNOWN
    // state lets the first real state through.
    if (s != currentState_) ForceSetState(s);
}

void NotificationCircle::ForceSetState(State s) {
    currentState_ = s;
    switch (s) {
        case State::INACTIVE:
            Badge().SetActive(true);
            if (auto* c = innerCircle.Get())
                c->SetColor(_inactiveColor.IsValid() ? _inactiveColor.value(*this) : inactiveColor);
            break;
        case State::ACTIVE:
            // The object has to be active before Pop, which gives up on an inactive one.
            Badge().SetActive(true);
            if (auto* c = innerCircle.Get())
                c->SetColor(_activeColor.IsValid() ? _activeColor.value(*this) : activeColor);
            Pop();
            break;
        case State::HIDDEN:
            Badge().SetActive(false);
            break;
        case State::UNKNOWN:
            break;
    }
}

void NotificationCircle::Pop() {
    if (pop_.IsSet()) {
        // Two routines would both write the scale, so the running one is stopped first. It never
        // reaches its own ending then, hence the handle and scale are reset here.
        engine::StopRoutine(pop_);
        pop_ = {};
        transform().localScale = defaultScale;
    }
    // A badge under an inactive parent gets here with its own object switched on; it neither
    // raises the event nor animates.
    if (!isActiveAndEnabled()) return;
    OnPop().Invoke();
    pop_ = engine::StartRoutine(*this, PopRoutine());
}

engine::Routine NotificationCircle::PopRoutine() {
    float t = 0.0f;
    while (t < popDuration) {
        t += engine::Time::deltaTime();
        // With a duration of 0.5, 0.1 seconds in reads the curve at 0.2. The clamp keeps a long
        // last frame from reading past 1.
        transform().localScale = defaultScale * scalePopCurve.Evaluate(std::min(1.0f, t / popDuration));
        co_await engine::NextFrame{};
    }
    // The curve need not end at 1, so the resting scale is written explicitly. A duration of 0
    // skips the loop and comes straight here.
    transform().localScale = defaultScale;
    pop_ = {};
}

void NotificationCircle::Start() {
    if (saveKey == DEFAULT_SAVE_KEY) {
        // Every badge with the default key would share one viewed mark: say which object needs its own.
        engine::Log::Error(
            this, "NotificationCircle on '{0}' keeps the default save key \"{1}\"; give it a unique one",
            gameObject().name, saveKey);
    }
    dayNight_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay) {
        // The state is unchanged, so SetState would ignore it; forcing it fetches the colours
        // again. A hidden badge is passed over and gets its colours when it is next shown.
        if (isActiveAndEnabled()) ForceSetState(currentState_);
    });
}

void NotificationCircle::OnDestroy() {
    // The callback captures this and must end with the object.
    dayNight_ = {};
}

}  // namespace sy

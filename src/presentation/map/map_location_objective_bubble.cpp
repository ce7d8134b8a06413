/*
 * Puts a bubble together from plain UI pieces, dresses it for an objective and keeps it current
 * frame by frame. A factory makes the object and BuildParts fills it; UpdateObjectiveDetails then
 * works out priority, colours and blinking, and SetCountDown starts the timer. From Start to
 * OnDestroy the bubble stands in a list shared by all bubbles, which Update goes through to decide
 * whether this one shows or makes way for another. When a countdown runs out, the bubble hides and
 * asks the objective system for news.
 */
#include "presentation/map/map_location_objective_bubble.h"

#include <algorithm>
#include <cmath>

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "core/utils/game_object_utils.h"
#include "economy/purchase/purchase_price.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "presentation/animators/pulses.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/labels/cycling_labels.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"

namespace sy {

SY_REGISTER_COMPONENT(MapLocationObjectiveBubble);

using objectives::CityObjective;
using objectives::ObjectiveSystemManager;

namespace {

constexpr float BUBBLE_SIZE = 84.0f;
constexpr engine::Color SLEEPY{0.62f, 0.64f, 0.7f, 1.0f};

// Both anchors sit at the parent's centre, so the size delta is the child's own size and positions
// count from that centre. The layer is copied once, at creation.
engine::GameObject& UiChild(const char* name, engine::Transform& parent, engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    return go;
}

engine::Color Lighter(const engine::Color& c) {
    return {c.r + (1.0f - c.r) * 0.45f, c.g + (1.0f - c.g) * 0.45f, c.b + (1.0f - c.b) * 0.45f, c.a};
}

}  // namespace

std::vector<engine::Ref<MapLocationObjectiveBubble>>& MapLocationObjectiveBubble::activeBubbles() {
    static std::vector<engine::Ref<MapLocationObjectiveBubble>> bubbles;
    return bubbles;
}

MapLocationObjectiveBubble& MapLocationObjectiveBubble::Create(engine::Transform& canvas,
                                                               engine::Transform& target) {
    engine::GameObject& go = UiChild("ObjectiveBubble", canvas, {BUBBLE_SIZE, BUBBLE_SIZE});
    auto& bubble = go.AddComponent<MapLocationObjectiveBubble>();
    bubble.BuildParts(target);
    return bubble;
}

MapLocationObjectiveBubble* MapLocationObjectiveBubble::CreateFromTemplate(const engine::Prefab& prefab,
                                                                           engine::Transform& canvas,
                                                                           engine::Transform& target) {
    engine::GameObject& go = GameObjectUtils::InstantiatePrefabOnTransform(prefab, canvas);
    // Must come before BuildParts, whose children take their layer from this object.
    go.layer = canvas.gameObject().layer;
    auto* bubble = go.GetComponent<MapLocationObjectiveBubble>();
    if (!bubble) {
        engine::Log::Error(
            "bubble template '{0}' carries no MapLocationObjectiveBubble; the map's own bubble "
            "is used",
            prefab.file);
        engine::Destroy(&go);
        return nullptr;
    }
    bubble->BuildParts(target);
    return bubble;
}

// Size, rim, ribbon and gift time are used while the parts are built, so they must be read before
// BuildParts; later changes leave a finished bubble as it is. The switch speed and the alternate
// offset are looked up when needed.
void MapLocationObjectiveBubble::Read(const engine::FieldReader& r) {
    r.Read("size", size);
    r.Read("rimColor", rimColor);
    // Stays empty when the field is absent, which means no ring, a countdown in normal weight and
    // a red gift box.
    if (r.Has("ribbonColor")) ribbonColor = r.Get<engine::Color>("ribbonColor");
    r.Read("giftCycleTime", giftCycleTime);
    r.Read("imageSwitchSpeed", imageSwitchSpeed);
    r.Read("alternateOffset", alternateOffset);
}

// To be called once per bubble, since each call adds a whole new set of children and components.
// Siblings draw in the order they are made, so the pointer has to come first.
void MapLocationObjectiveBubble::BuildParts(engine::Transform& target) {
    engine::GameObject& go = gameObject();
    engine::ui::RectTransform& root = engine::ui::RectTransform::Of(go);
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSizeDelta({size, size});
    auto& follow = go.AddComponent<WorldSpaceCircleFollow>();
    follow.targetTransform = target;
    follow.worldCamera = engine::Camera::main();
    follow.worldSpaceOffset = {2.3f, 1.6f, 0.0f};  // beside the town, clear of its name and stars
    follow.distanceFromTarget = RangeCurve{0.06f, 0.06f};

    // The pointer: an arrow behind the disc that the follower turns towards the city.
    engine::GameObject& pivot = UiChild("Pointer", go.transform(), {size, size});
    engine::GameObject& arrow = UiChild("Arrow", pivot.transform(), {size * 0.5f, size * 0.4f});
    // At size 84 the arrow's centre lies 43.7 units from the pivot's centre, just past the disc's
    // radius of 42. Turning the pivot therefore swings the arrow round the edge.
    engine::ui::RectTransform::Of(arrow).SetAnchoredPosition({size * 0.52f, 0.0f});
    arrow.transform().localRotation = engine::Euler(0.0f, 0.0f, 90.0f);  // the kit's arrow points down
    auto& pointerImage = arrow.AddComponent<engine::ui::Image>();
    pointerImage.SetSprite(engine::ui::UiSprites::Get("arrow"));
    pointerImage.raycastTarget = false;
    follow.rotateToFace = &engine::ui::RectTransform::Of(pivot);

    engine::GameObject& rim = UiChild("Rim", go.transform(), {size, size});
    auto& rimImage = rim.AddComponent<engine::ui::Image>();
    rimImage.SetSprite(engine::ui::UiSprites::Get("knob"));
    rimImage.SetColor(rimColor);
    // The rim is the one part that takes taps; the other images and texts switch their raycast
    // target off so that they don't swallow them.
    auto& button = rim.AddComponent<engine::ui::Button>();
    // The disc breathes a little, so an objective waiting on the map catches the eye.
    auto& breathe = rim.AddComponent<Pulses>();
    breathe.scaleAmount = 0.05f;
    breathe.period = 3.0f;
    if (ribbonColor) {
        // A ribbon ring just inside the rim.
        engine::GameObject& ring = UiChild("Ribbon", rim.transform(), {size * 0.9f, size * 0.9f});
        auto& ringImage = ring.AddComponent<engine::ui::Image>();
        ringImage.SetSprite(engine::ui::UiSprites::Get("knob"));
        ringImage.SetColor(*ribbonColor);
        ringImage.raycastTarget = false;
    }
    engine::GameObject& face = UiChild("Face", rim.transform(), {size * 0.8f, size * 0.8f});
    auto& faceImage = face.AddComponent<engine::ui::Image>();
    faceImage.SetSprite(engine::ui::UiSprites::Get("knob"));
    faceImage.raycastTarget = false;
    engine::GameObject& mark = UiChild("Mark", face.transform(), {size * 0.8f, size * 0.8f});
    auto& markText = mark.AddComponent<engine::ui::Text>();
    markText.SetFontSize(size * 0.55f);
    markText.SetAlignment(engine::TextAnchor::MiddleCenter);
    markText.raycastTarget = false;
    if (giftCycleTime > 0.0f) {
        // The face takes turns with the gift the objective brings: a wrapped box with a bow.
        engine::GameObject& gift = BuildGift(rim.transform());
        auto& cycle = go.AddComponent<CyclingGameObjects>();
        cycle.cycleTime = giftCycleTime;
        cycle.labelGroupA = {engine::Ref<engine::GameObject>(&face)};
        cycle.labelGroupB = {engine::Ref<engine::GameObject>(&gift)};
        gift.SetActive(false);
    }
    engine::GameObject& time = UiChild("Time", go.transform(), {size * 2.0f, 24.0f});
    engine::ui::RectTransform::Of(time).SetAnchoredPosition({0.0f, -size * 0.66f});
    auto& timeText = time.AddComponent<engine::ui::Text>();
    timeText.SetFontSize(18.0f);
    timeText.SetAlignment(engine::TextAnchor::MiddleCenter);
    timeText.SetBold(ribbonColor.has_value());
    timeText.raycastTarget = false;
    time.SetActive(false);

    follower = follow;
    objectiveImage = faceImage;
    objectiveButton = button;
    arrowImage = pointerImage;
    faceMark = markText;
    timelabel = timeText;
    // Taken before an objective tints the label, so UpdateObjectiveDetails can put it back when
    // the bubble passes from a tinted objective to a plain one.
    defaultTimeColour_ = timeText.color();
}

engine::GameObject& MapLocationObjectiveBubble::BuildGift(engine::Transform& rim) {
    const engine::Color box = ribbonColor ? *ribbonColor : engine::Color(0.78f, 0.16f, 0.18f, 1.0f);
    const engine::Color band{0.98f, 0.80f, 0.26f, 1.0f};
    engine::GameObject& gift = UiChild("Gift", rim, {size * 0.8f, size * 0.8f});
    auto piece = [&](const char* name, const char* sprite, engine::Vector2 at, engine::Vector2 extent,
                     engine::Color colour) {
        engine::GameObject& part = UiChild(name, gift.transform(), extent);
        engine::ui::RectTransform::Of(part).SetAnchoredPosition(at);
        auto& image = part.AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get(sprite));
        // Compared as a string view because `==` on two char pointers would compare addresses.
        if (std::string_view(sprite) == "panel") image.SetType(engine::ui::Image::Type::Sliced);
        image.SetColor(colour);
        image.raycastTarget = false;
    };
    const float s = size;
    piece("Box", "panel", {0.0f, -s * 0.05f}, {s * 0.46f, s * 0.38f}, box);
    piece("Lid", "panel", {0.0f, s * 0.17f}, {s * 0.52f, s * 0.12f}, box);
    piece("BandDown", "white", {0.0f, -s * 0.02f}, {s * 0.08f, s * 0.5f}, band);
    piece("BandAcross", "white", {0.0f, s * 0.17f}, {s * 0.52f, s * 0.05f}, band);
    piece("BowLeft", "knob", {-s * 0.08f, s * 0.28f}, {s * 0.14f, s * 0.1f}, band);
    piece("BowRight", "knob", {s * 0.08f, s * 0.28f}, {s * 0.14f, s * 0.1f}, band);
    return gift;
}

// A held objective wins over the id, and an id below 0 means none was assigned. The result is null
// when the system isn't up or doesn't know the id, so callers must check it.
CityObjective* MapLocationObjectiveBubble::assignedObjective() const {
    if (keep_) return keep_.get();
    if (objectiveId_ < 0 || !ObjectiveSystemManager::IsInitialised()) return nullptr;
    const ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    return system ? system->FindObjectiveByID(objectiveId_) : nullptr;
}

// Null leaves the bubble as it was. keep_ is set first, so the overload below finds its own
// objective there and doesn't let go of it.
void MapLocationObjectiveBubble::UpdateObjectiveDetails(std::shared_ptr<CityObjective> objective) {
    if (!objective) return;
    keep_ = objective;
    UpdateObjectiveDetails(*objective);
}

void MapLocationObjectiveBubble::UpdateObjectiveDetails(CityObjective& objective) {
    // Drops a held objective when another is shown; otherwise assignedObjective would go on
    // returning the old one and taps would lead there.
    if (keep_.get() != &objective) keep_.reset();
    objectiveId_ = objective.data().uniqueId;
    const bool opened = objective.IsOpened();
    const bool custom = objective.IsCustomObjective();
    // Judged once, at this call: a custom objective already due gets HIGH, one due in an hour
    // NORMAL, an ordinary unopened one LOW. The priority doesn't rise by itself as time passes.
    if (custom && objective.availableTime <= ZintuTime::UtcNow())
        priority = Priority::HIGH;
    else
        priority = opened || custom ? Priority::NORMAL : Priority::LOW;
    const CityLocation* home = objective.homeCity();
    faceColour_ = home ? LocationColours::Of(home->name()) : engine::Color(0.9f, 0.9f, 0.9f, 1.0f);
    // A custom series' coming objective wears the series' looks: its body, its countdown's ink, its face.
    if (objective.customBubbleColor) faceColour_ = *objective.customBubbleColor;
    if (engine::ui::Text* t = timelabel.Get())
        t->SetColor(objective.customTextColor ? *objective.customTextColor : defaultTimeColour_);
    if (engine::ui::Image* image = objectiveImage.Get())
        image->SetSprite(engine::ui::UiSprites::Get(objective.customHeadSprite.empty()
                                                        ? std::string_view("knob")
                                                        : std::string_view(objective.customHeadSprite)));
    sleepy_ = !opened;
    hasSeenObjective = opened ? objective.HasBeenSeen() : true;
    imageSwitchTime = 0.0f;
    ShowFace(false);
    if (engine::ui::Button* b = objectiveButton.Get())
        click_ = b->onClick.Subscribe([this] { HandleOnClick(); });
}

// A sleepy bubble keeps its grey face and "z" even when highlighted; the highlight then shows on
// the arrow alone.
void MapLocationObjectiveBubble::ShowFace(bool highlighted) {
    highlighted_ = highlighted;
    if (engine::ui::Image* image = objectiveImage.Get())
        image->SetColor(sleepy_ ? SLEEPY : (highlighted ? Lighter(faceColour_) : faceColour_));
    if (engine::ui::Text* mark = faceMark.Get()) mark->SetText(sleepy_ ? "z" : "!");
    if (engine::ui::Image* arrow = arrowImage.Get()) {
        engine::Color c = highlighted ? arrowHighlightColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        // Update fades the arrow through its alpha, so the current alpha is carried over; a fixed
        // 1 would make a faded arrow flash up at each blink.
        c.a = arrow->color().a;
        arrow->SetColor(c);
    }
}

// May be called again with a new end: clearing the report flag lets that end be reported too, and
// lets Update show the bubble again. The timer runs at once, so the label has its text straight
// away; an end already past hides the bubble and calls the objective system from within this call.
void MapLocationObjectiveBubble::SetCountDown(DateTime end) {
    countDownToUTC = end;
    isCountingDown = true;
    expiryReported_ = false;
    if (engine::ui::Text* t = timelabel.Get()) t->gameObject().SetActive(true);
    UpdateTimer();
}

void MapLocationObjectiveBubble::UpdateTimer() {
    if (!isCountingDown) return;
    const TimeSpan span = countDownToUTC - ZintuTime::UtcNow();
    if (span >= TimeSpan::zero()) {
        if (engine::ui::Text* t = timelabel.Get()) t->SetText(DateUtils::ToPrettyString(span));
        return;
    }
    if (engine::ui::Text* t = timelabel.Get(); t && t->gameObject().activeSelf())
        t->gameObject().SetActive(false);
    if (WorldSpaceCircleFollow* f = follower.Get()) f->Hide();
    // The coming objective is due: the objective system is asked once for this end, and its list is
    // refreshed, which rebuilds the city's bubbles.
    if (expiryReported_) return;
    // Set before the calls below, so that the system isn't asked a second time if the refresh
    // leads back here.
    expiryReported_ = true;
    if (ObjectiveSystemManager::IsInitialised())
        if (ObjectiveSystemManager* system = ObjectiveSystemManager::instance()) {
            system->CheckForNewObjectives();
            system->UpdateObjectivesList();
        }
}

void MapLocationObjectiveBubble::UseAlternateOffset() {
    if (WorldSpaceCircleFollow* f = follower.Get()) f->worldSpaceOffset = alternateOffset;
}

// Follows the view ray to the plane y = 0: from height 10 with a direction y of -0.5, t is 20. A
// nearly level ray would divide by almost zero and an upward one meets the plane behind the
// camera, so both give the camera's own position. Without a camera the result is the origin.
engine::Vector3 MapLocationObjectiveBubble::CameraLookAt() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return engine::Vector3(0.0f);
    const engine::Vector3 from = cam->transform().position();
    const engine::Vector3 dir = cam->transform().forward();
    if (std::abs(dir.y) < 1e-4f) return from;
    const float t = -from.y / dir.y;
    return t > 0.0f ? from + dir * t : from;
}

engine::Vector3 MapLocationObjectiveBubble::TargetPosition() const {
    const WorldSpaceCircleFollow* f = follower.Get();
    const engine::Transform* target = f ? f->targetTransform.Get() : nullptr;
    return target ? target->position() : transform().position();
}

bool MapLocationObjectiveBubble::IsTargetOnScreen() const {
    const WorldSpaceCircleFollow* f = follower.Get();
    return f && f->IsTargetOnScreen(0.0f, 1.0f);
}

// Rivals are bubbles whose targets are off screen and lie in about the same direction from the
// look-at point; where priorities differ, distance isn't asked. The cosine limit of 0.75 is about
// 41 degrees: cities 30 degrees apart (0.87) compete, cities 60 degrees apart (0.5) don't.
bool MapLocationObjectiveBubble::CheckIfThisBubbleTargetIsClosestToTheCamera() const {
    const engine::Vector3 look = CameraLookAt();
    const engine::Vector3 d = TargetPosition() - look;
    // A target at the look-at point has no direction, and normalising it would divide by zero;
    // such a bubble simply shows.
    if (glm::length(d) < 1e-6f) return true;
    const engine::Vector3 u = glm::normalize(d);
    for (const engine::Ref<MapLocationObjectiveBubble>& ref : activeBubbles()) {
        const MapLocationObjectiveBubble* other = ref.Get();
        if (!other || other == this || other->IsTargetOnScreen()) continue;
        const engine::Vector3 od = other->TargetPosition() - look;
        if (glm::length(od) < 1e-6f) continue;
        if (glm::dot(u, glm::normalize(od)) <= SAME_DIRECTION) continue;
        if (other->priority != priority) return priority > other->priority;
        if (glm::dot(od, od) < glm::dot(d, d)) return false;
    }
    return true;
}

// A set ignoreClicks replaces the purchase check rather than adding to it, so it must cover
// purchases itself if they matter.
void MapLocationObjectiveBubble::HandleOnClick() {
    if (ignoreClicks ? ignoreClicks() : economy::PurchasePrice::IsProcessingPurchases()) return;
    const CityObjective* objective = assignedObjective();
    if (!objective) return;
    if (goToObjectiveLocation) goToObjectiveLocation(*objective);
}

void MapLocationObjectiveBubble::Start() {
    seen_ = ObjectiveSystemManager::OnCityObjectiveMarkedAsSeen.Subscribe([this](CityObjective& o) {
        if (&o == assignedObjective()) hasSeenObjective = true;
    });
    activeBubbles().emplace_back(*this);
    joined_ = true;
}

void MapLocationObjectiveBubble::OnDestroy() {
    // The handler captures `this`, so it must not outlive the bubble.
    seen_.Reset();
    if (joined_) std::erase(activeBubbles(), engine::Ref<MapLocationObjectiveBubble>(*this));
    std::erase_if(activeBubbles(), [](const auto& r) { return !r.IsAlive(); });
}

void MapLocationObjectiveBubble::Update() {
    const float dt = engine::Time::deltaTime();
    // After expiry UpdateTimer has hidden the bubble; showing it here would undo that, so its
    // visibility is left alone until a new countdown is set.
    if (WorldSpaceCircleFollow* f = follower.Get(); f && !(isCountingDown && expiryReported_)) {
        if (CheckIfThisBubbleTargetIsClosestToTheCamera())
            f->Show();
        else
            f->Hide();
    }
    if (!hasSeenObjective && !sleepy_) {
        imageSwitchTime += dt;
        if (imageSwitchTime >= imageSwitchSpeed) {
            ShowFace(!highlighted_);
            // Subtracting rather than zeroing keeps the rhythm: at 0.5 with frames of 0.3 s the
            // sum reaches 0.6, the face flips and 0.1 carries over. A long frame still gives one
            // flip.
            imageSwitchTime -= imageSwitchSpeed;
        }
    } else if (highlighted_) {
        // The blinking may have stopped on the bright half, so the normal look is restored.
        ShowFace(false);
    }
    if (engine::ui::Image* arrow = arrowImage.Get(); arrow && hideArrowWhenOnScreen) {
        engine::Color c = arrow->color();
        const float goal = IsTargetOnScreen() ? 0.0f : 1.0f;
        // Covers a share of the remaining gap: 20% in a frame of 0.02 s, so alpha falls from 1 to
        // 0.8 to 0.64. The cap makes frames of 0.1 s or longer land on the goal instead of
        // overshooting.
        c.a += (goal - c.a) * std::min(dt * 10.0f, 1.0f);
        arrow->SetColor(c);
    }
    UpdateTimer();
}

}  // namespace sy

/*
 * Polls the time of day in Update and, when it flips, starts a routine that hides one set of
 * objects and then shows the other. Names from the data become object references in Start, so Read
 * must come before it. wasNight holds the last state acted on and running_ the routine started for
 * it, which the next flip stops before starting its own.
 */
#include "round/night/enable_game_objects_at_nighttime.h"

#include <functional>

#include "core/containers/list_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "round/assembly/round_context.h"
#include "round/night/round_time_of_day.h"

namespace sy {

SY_REGISTER_COMPONENT(EnableGameObjectsAtNighttime);

namespace {

// Depth-first: a child's whole subtree is searched before its next sibling, and the root itself is
// not tested.
engine::Transform* FindDeep(engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().name == name) return child;
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

}  // namespace

// Copies the authored fields and leaves the resolved references and the running routine behind.
// The copy finds its objects in its own Start, below its own transform.
EnableGameObjectsAtNighttime::EnableGameObjectsAtNighttime(const EnableGameObjectsAtNighttime& other)
    : Behaviour(other),
      randomDelay(other.randomDelay),
      dayNames_(other.dayNames_),
      nightNames_(other.nightNames_) {}

void EnableGameObjectsAtNighttime::Read(const engine::FieldReader& r) {
    if (r.Has("randomDelay")) {
        std::vector<float> range;
        r.Read("randomDelay", range);
        if (range.size() != 2) r.Fail("randomDelay", "expected [from, to]");
        randomDelay = FloatRange(range[0], range[1]);
    }
    r.Read("dayObjects", dayNames_);
    r.Read("nightObjects", nightNames_);
}

std::vector<float> EnableGameObjectsAtNighttime::SwitchDelays(float total, int n) {
    std::vector<float> delays;
    if (n <= 0) return delays;
    const float a = total / static_cast<float>(n);
    // With total 6 and n 3, a is 2; r = 0.25 gives the pair 1.5 and 2.5, and the odd one adds 2,
    // making 6 again.
    for (int i = 0; i + 1 < n; i += 2) {
        const float r = engine::Random::value();
        delays.push_back(a - a * r);
        delays.push_back(a + a * r);
    }
    if (n % 2 == 1) delays.push_back(a);
    ListUtils::Shuffle(delays);
    return delays;
}

void EnableGameObjectsAtNighttime::Start() {
    const auto resolve = [this](const std::vector<std::string>& names,
                                std::vector<engine::Ref<engine::GameObject>>& out) {
        for (const std::string& name : names) {
            if (engine::Transform* found = FindDeep(transform(), name)) out.emplace_back(found->gameObject());
        }
    };
    resolve(dayNames_, dayObjects);
    resolve(nightNames_, nightObjects);
    // Starting from the day state means a round that is already at night gets its switch on the
    // first Update.
    wasNight = false;
    SetAll(dayObjects, true);
    SetAll(nightObjects, false);
}

void EnableGameObjectsAtNighttime::Update() {
    const bool night = RoundTimeOfDay::IsNight(RoundContext::Of(*this));
    if (night == wasNight) return;
    if (running_.IsSet()) engine::StopRoutine(running_);
    running_ = night ? engine::StartRoutine(*this, SwitchObjects(dayObjects, nightObjects))
                     : engine::StartRoutine(*this, SwitchObjects(nightObjects, dayObjects));
    wasNight = night;
}

// The sets are taken by value because the routine lives on across its waits, and shuffling must
// not reorder the component's own lists.
engine::Routine EnableGameObjectsAtNighttime::SwitchObjects(
    std::vector<engine::Ref<engine::GameObject>> hide, std::vector<engine::Ref<engine::GameObject>> show) {
    if (randomDelay.from > 0.0f) co_await engine::WaitSeconds{randomDelay.from};
    const int n = static_cast<int>(hide.size() + show.size());
    if (n == 0) co_return;
    // One delay per object. For a range of 2 to 8 seconds the delays share 6, so the last object
    // switches about 8 seconds after the turn.
    const std::vector<float> delays = SwitchDelays(randomDelay.to - randomDelay.from, n);
    std::size_t next = 0;
    ListUtils::Shuffle(hide);
    ListUtils::Shuffle(show);
    for (const auto& ref : hide) {
        co_await engine::WaitSeconds{delays[next++]};
        // The object may have been destroyed during the wait.
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    }
    for (const auto& ref : show) {
        co_await engine::WaitSeconds{delays[next++]};
        if (engine::GameObject* go = ref.Get()) go->SetActive(true);
    }
}

}  // namespace sy

/*
 * Scores crashes by listening to the round's collision event and to the event for popped
 * carriages. A collision is counted under its type and then takes one of two paths, a badge with
 * the special reward or floating text with the repeat reward, and both end in PayAt and
 * OnTrainCrashEvent. A badge reports back when its flight ends, which raises the multiplier for
 * later payments. Start must run before any crash counts, because it sizes the counters that the
 * handlers check.
 */
#include "trains/components/crash/crash_counting.h"

#include <algorithm>

#include "core/containers/list_utils.h"
#include "core/utils/string_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/pool/pool.h"
#include "engine/render/view/camera.h"
#include "trains/components/crash/crash_feedback.h"
#include "trains/crash/crash_effects.h"
#include "trains/crash/train_collision.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(CrashCounting);

namespace {

constexpr int NUM_EVENTS = static_cast<int>(CrashCounting::SpecialCrashEvents::NUM_EVENTS);

// Short lists repeat their last entry for the higher types; an empty list has no entry.
template <typename T>
const T* Clamped(const std::vector<T>& list, TrainCrashType type) {
    if (list.empty()) return nullptr;
    return &ListUtils::GetClamped(list, static_cast<int>(type));
}

CrashReward ReadReward(const engine::FieldReader& r) {
    CrashReward reward;
    r.Read("currency", reward.currency);
    r.Read("value", reward.value);
    return reward;
}

// Accepts a number or a type name. An integer that ExactInt cannot give becomes -1 and so fails
// the range test. Names are compared through TrainCrashType, which works because both enums share
// their values. Nothing is returned after Fail, so this relies on Fail not returning.
CrashCounting::SpecialCrashEvents ReadEvent(const engine::FieldReader& r) {
    const nlohmann::json& j = r.json();
    if (j.is_number_integer()) {
        const int v = engine::ExactInt(j).value_or(-1);
        if (v >= 0 && v < NUM_EVENTS) return static_cast<CrashCounting::SpecialCrashEvents>(v);
    } else if (j.is_string()) {
        for (int i = 0; i < NUM_EVENTS; ++i)
            if (j.get<std::string>() == ToString(static_cast<TrainCrashType>(i)))
                return static_cast<CrashCounting::SpecialCrashEvents>(i);
    }
    r.Fail("", "expected a crash type (HEAD_ON, T_BONE, SIDESWIPE, REAREND, DEBRIS or 0 to 4)");
}

}  // namespace

// Fields missing from the data keep their defaults, while a list that is present replaces the old
// one whole.
void CrashCounting::Read(const engine::FieldReader& r) {
    if (r.Has("onlyCountFirstEvent")) {
        // The default list holds all five types, so it must be emptied first. An authored empty
        // array therefore leaves no type that can be special.
        onlyCountFirstEvent.clear();
        for (const engine::FieldReader& e : r.Array("onlyCountFirstEvent"))
            onlyCountFirstEvent.push_back(ReadEvent(e));
    }
    r.Read("stringForCrashType", stringForCrashType);
    if (r.Has("specialEventReward")) {
        specialEventReward.clear();
        for (const engine::FieldReader& e : r.Array("specialEventReward"))
            specialEventReward.push_back(ReadReward(e));
    }
    if (r.Has("baseCarriageValue")) baseCarriageValue = ReadReward(r.Child("baseCarriageValue"));
    if (r.Has("repeatEventReward")) repeatEventReward = ReadReward(r.Child("repeatEventReward"));
    r.Read("maxMultiplier", maxMultiplier);
    if (r.Has("feedbackForCrashType")) {
        feedbackForCrashType.clear();
        for (const std::string& path : r.Get<std::vector<std::string>>("feedbackForCrashType")) {
            std::shared_ptr<engine::Prefab> prefab;
            if (!path.empty()) {
                prefab = engine::Resources::Load<engine::Prefab>(path);
                if (!prefab)
                    engine::Log::Error(
                        "{0}: field 'feedbackForCrashType': no badge template '{1}'; that type "
                        "has no special event",
                        r.file(), path);
            }
            // A null is stored for an empty or failed path too, so that later entries keep their
            // index. With "" in second place T_BONE has no badge and SIDESWIPE still reads the
            // third entry.
            feedbackForCrashType.push_back(std::move(prefab));
        }
    }
}

void CrashCounting::Start() {
    subscriptions_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& d) { TrainCollision_OnTrainCollision(d); });
    if (ICrashFeedbackServices* services = TrainsRound::CrashFeedbackOf(*this))
        subscriptions_ += services->OnCarriagePopped.Subscribe(
            [this](engine::Transform& t) { CrashedCarriageAnimatedCleaner_OnCarriagePopped(t); });
    currentMultiplier = 1;
    // One counter per crash type. The size of this list also tells the handlers that Start has
    // run.
    recordedEvents.assign(NUM_EVENTS, 0);
    // Gives listeners the starting multiplier before any badge has changed it.
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        trains->crashes.OnMultiplierChanged.Invoke(currentMultiplier);
}

void CrashCounting::OnDestroy() {
    // The handlers capture `this`, so they must be gone before the object is.
    subscriptions_.Clear();
}

// False both for an empty list and for an entry whose template is unset.
bool CrashCounting::HasFeedback(TrainCrashType type) const {
    const auto* entry = Clamped(feedbackForCrashType, type);
    return entry && *entry;
}

bool CrashCounting::HasCrashName(TrainCrashType type) const {
    const std::string* key = Clamped(stringForCrashType, type);
    return key && !key->empty();
}

CrashFeedback* CrashCounting::CreateFeedbackAt(TrainCrashType type, const engine::Vector3& position) {
    const auto* entry = Clamped(feedbackForCrashType, type);
    if (!entry || !*entry) return nullptr;
    engine::GameObject& go = engine::Instantiate(**entry);
    auto* feedback = go.GetComponent<CrashFeedback>();
    if (!feedback) {
        engine::Log::Error("Badge template '{0}' has no CrashFeedback on its root; nothing is shown",
                           (*entry)->resourcePath);
        engine::Destroy(&go);
        return nullptr;
    }
    // Particles are optional: without the shared particle object or its pool the badge still
    // appears. They spawn at the crash point in the world, whereas SetWorldPosition moves the
    // badge to the user-interface camera.
    if (feedback->spawnParticles) {
        TrainCrashParticles* particles = TrainCrashParticles::instance();
        if (engine::Pool* pool = particles ? particles->spawnPool.Get() : nullptr)
            pool->Spawn(*feedback->spawnParticles, position, engine::IdentityQuaternion());
    }
    feedback->SetWorldPosition(position);
    return feedback;
}

void CrashCounting::TrainCollision_OnTrainCollision(const TrainCollisionData& crashData) {
    if (recordedEvents.size() != static_cast<std::size_t>(NUM_EVENTS)) return;  // never started
    const TrainCrashType t = crashData.trainCrashType;
    const int index = std::clamp(static_cast<int>(t), 0, NUM_EVENTS - 1);
    // Counted before the test below, so the first crash of a type sees 1. The count rises for
    // types without a badge or a name as well.
    ++recordedEvents[index];

    const bool countFirst = std::find(onlyCountFirstEvent.begin(), onlyCountFirstEvent.end(),
                                      static_cast<SpecialCrashEvents>(index)) != onlyCountFirstEvent.end();
    if (HasFeedback(t) && countFirst && recordedEvents[index] == 1) {
        const CrashReward* reward = Clamped(specialEventReward, t);
        // The amount is fixed now, so this crash pays at the multiplier from before its own badge
        // arrives: with the multiplier at 2, the reward is doubled even though the badge may later
        // raise it to 3. An empty reward list gives a default reward.
        const CrashReward amount = reward ? *reward * currentMultiplier : CrashReward{};
        if (CrashFeedback* feedback = CreateFeedbackAt(t, crashData.collisionPoint))
            feedback->OnFeedbackReachesTop.Subscribe(
                id(), [this](CrashFeedback& f) { CrashFeedback_OnFeedbackReachesTop(f); });
        // Paid at once, without waiting for the badge, and also when no badge could be made.
        PayAt(amount, crashData.collisionPoint);
        OnTrainCrashEvent.Invoke(crashData, CrashEventType::SPECIAL);
        return;
    }
    // A crash that is not special and has no name stays counted but pays nothing and raises no
    // event.
    if (!HasCrashName(t)) return;

    const CrashReward amount = repeatEventReward * currentMultiplier;
    if (ICrashFeedbackServices* services = TrainsRound::CrashFeedbackOf(*this)) {
        // Clamped cannot give null here, because HasCrashName has just found an entry for the
        // type.
        const std::string text =
            StringUtils::StripRichTextTags(services->LocaliseNoun(*Clamped(stringForCrashType, t)));
        services->SpawnFlavourText(FlavourTextKind::Crash, crashData.collisionPoint, &text);
    }
    PayAt(amount, crashData.collisionPoint);
    OnTrainCrashEvent.Invoke(crashData, CrashEventType::NORMAL);
}

void CrashCounting::CrashedCarriageAnimatedCleaner_OnCarriagePopped(engine::Transform& transform) {
    if (recordedEvents.empty()) return;  // never started
    PayAt(baseCarriageValue * currentMultiplier, transform.position());
}

void CrashCounting::CrashFeedback_OnFeedbackReachesTop(CrashFeedback&) {
    // Rises by one up to the cap: with a cap of 9, 8 becomes 9 and 9 stays 9. Listeners are told
    // even when the value did not change. A badge that hides in place does not raise its event, so
    // it leaves the multiplier alone.
    currentMultiplier = std::min(maxMultiplier, currentMultiplier + 1);
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        trains->crashes.OnMultiplierChanged.Invoke(currentMultiplier);
}

void CrashCounting::PayAt(const CrashReward& amount, const engine::Vector3& worldPoint) const {
    // A zero or negative value gives no currency; callers need not check first.
    if (amount.value <= 0) return;
    ICrashFeedbackServices* services = TrainsRound::CrashFeedbackOf(*this);
    if (!services) return;
    engine::Vector3 v{0.5f, 0.5f, 0.0f};  // without a camera the currency flies from mid-screen
    if (engine::Camera* camera = engine::Camera::main()) v = camera->WorldToViewportPoint(worldPoint);
    services->GiveCurrency(amount, v.x, v.y);
}

}  // namespace sy

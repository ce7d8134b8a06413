/*
 * Draws a factory's waiting cargo as a ring of stacks beside a crane, and plays the clearing that
 * turns the stacks into coins. Build makes fixed attach points with one stack each, SetStacks
 * deals the stacks out to the connected cities, and UpdateStacks sets their heights by cargo.
 * ClearStack turns the assigned stacks into timed jobs, which StepClearing advances each frame and
 * pays out one by one. The entry in stacks at an index belongs to the attach point at that index,
 * so reordering stacks also means moving them to new parents.
 */
#include "shipments/map/waiting_cargo_stacks.h"

#include <algorithm>
#include <cmath>

#include "economy/currency/currency_collection_animation.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "round/cargo/cargo.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/factory_snapshot.h"
#include "shipments/map/stack_value_text.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "shipments/static_event.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/locations/location_look.h"

namespace sy {

// A clearing raises OnClearingBegan, then for each stack OnStackClearBegan, OnStackBoxCleared once
// per unit, OnStackEmptied, and OnSingleStackClear if it pays anything. OnAllStacksCleared comes
// last.
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnSingleStackClear)
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnClearingBegan)
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnStackClearBegan)
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnStackBoxCleared)
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnAllStacksCleared, WaitingCargoStacks::ShakeType)
SY_SHIPMENTS_STATIC_EVENT(WaitingCargoStacks, OnStackEmptied, WaitingCargoStacks::ShakeType)

namespace {

using engine::Color;
using engine::Vector3;

/// A stack's units are drawn this tall each (the body is one unit tall, scaled by the units).
constexpr float UNIT_HEIGHT = 0.25f;
// Applied to the attach points, so the part sizes below are in stack units: a crate 3.2 wide ends
// up 0.48 wide beside the factory.
constexpr float STACK_SCALE = 0.15f;
constexpr float RING_RADIUS = 1.75f;

engine::GameObject& MeshPart(const char* name, engine::MeshData data, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(data), name));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
    return go;
}

void SetMeshColour(engine::GameObject* go, const Color& c) {
    if (!go) return;
    if (auto* f = go->GetComponent<engine::MeshFilter>())
        if (const auto& mesh = f->sharedMesh) {
            // Works on a copy and sets a new mesh, so another holder of the old mesh keeps its
            // colours. Every vertex gets the one colour, which overwrites differing colours within
            // a part.
            engine::MeshData data = mesh->data();
            for (auto& col : data.colors)
                col = c;
            f->SetMesh(std::make_shared<engine::Mesh>(std::move(data), "StackPart"));
        }
}

/// The crate column of one unit: a box with a darker band at its foot, so stacked units read as crates.
engine::MeshData CrateUnit() {
    engine::MeshData d;
    MeshBuilder b(d);
    b.Box({-1.6f, 0.0f, -1.6f}, {1.6f, UNIT_HEIGHT, 1.6f}, Color::White());
    return d;
}

engine::MeshData BasePlate() {
    engine::MeshData d;
    MeshBuilder b(d);
    b.Box({-2.1f, 0.0f, -2.1f}, {2.1f, 0.5f, 2.1f}, Color(0.55f, 0.55f, 0.58f));
    return d;
}

engine::MeshData Padlock() {
    engine::MeshData d;
    MeshBuilder b(d);
    const Color gold(0.95f, 0.75f, 0.2f), dark(0.3f, 0.25f, 0.15f);
    b.Box({-1.2f, 0.5f, -0.5f}, {1.2f, 2.3f, 0.5f}, gold);
    b.Box({-0.9f, 2.3f, -0.25f}, {-0.5f, 3.5f, 0.25f}, dark);
    b.Box({0.5f, 2.3f, -0.25f}, {0.9f, 3.5f, 0.25f}, dark);
    b.Box({-0.9f, 3.2f, -0.25f}, {0.9f, 3.6f, 0.25f}, dark);
    return d;
}

/// The crane's moving top: a jib over the stacks with its hook block hanging from a short cable.
engine::MeshData CraneJib() {
    engine::MeshData d;
    MeshBuilder b(d);
    const Color yellow(0.95f, 0.72f, 0.15f), dark(0.22f, 0.22f, 0.24f);
    b.Box({-0.08f, 0.0f, -0.08f}, {0.08f, 0.16f, 1.3f}, yellow);
    b.Box({-0.02f, -0.35f, 1.18f}, {0.02f, 0.0f, 1.22f}, dark);
    b.Box({-0.1f, -0.5f, 1.1f}, {0.1f, -0.35f, 1.3f}, dark);
    return d;
}

/// The crane's fixed mast.
engine::MeshData CraneMast(float height) {
    engine::MeshData d;
    MeshBuilder b(d);
    b.Box({-0.07f, 0.0f, -0.07f}, {0.07f, height, 0.07f}, Color(0.85f, 0.62f, 0.12f));
    return d;
}

// The city's abbreviated name: the noun its data names ("<name>_Abbrv" when it names none), else the
// first three letters of its name.
std::string ShortName(const MapTileLocation& city) {
    const auto look = LocationLook::Find(city.GetLocationName());
    const std::string abbreviation = look && !look->abbrvLocationName.empty()
                                         ? look->abbrvLocationName
                                         : city.GetLocationName() + "_Abbrv";
    if (Localisation::HasNounString(abbreviation)) return Localisation::GetNounString(abbreviation);
    // A name of fewer than three letters is used whole.
    std::string n = city.GetLocationName().substr(0, 3);
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    for (char& c : n)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

// An index past the end takes the last entry, so with three entries index 5 gives the third. The
// fallback is for an empty list only.
template <typename T>
T Clamped(const std::vector<T>& v, int index, T fallback) {
    if (v.empty()) return fallback;
    return v[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size()) - 1))];
}

}  // namespace

// The owner -------------------------------------------------------------------------------------------------

float WaitingCargoStacks::DelayBetweenCargoCollection(int totalUnits) {
    // The delay falls from 0.05 seconds per box to 0.01 at 100 units and stays there, so 50 units
    // give 0.03 each and large loads do not take ever longer.
    const float t = std::clamp(static_cast<float>(totalUnits) / 100.0f, 0.0f, 1.0f);
    return 0.05f + (0.01f - 0.05f) * t;
}

float WaitingCargoStacks::TextScaleFor(const engine::Vector2& range, std::int64_t amount) {
    // Amounts 1 to 80 span the range; smaller and larger amounts take its ends.
    const float t = std::clamp(static_cast<float>(amount - 1) / 79.0f, 0.0f, 1.0f);
    return range.x + (range.y - range.x) * t;
}

float WaitingCargoStacks::HeightOfCraneForStackHeight(int units) const {
    // A negative count is treated as 0, and the lift stops at craneMaxHeight, the same height by
    // which BuildCrane lengthens the mast.
    return std::clamp(craneHeightPerBox * static_cast<float>(std::max(units, 0)), 0.0f, craneMaxHeight);
}

void WaitingCargoStacks::BuildCrane() {
    constexpr float MAST = 1.9f;
    // The mast stands at the back corner of the works, the jib reaching out over the stack ring.
    engine::GameObject& mast = MeshPart("CraneMast", CraneMast(MAST + craneMaxHeight), transform());
    mast.transform().localPosition = Vector3(-1.05f, 0.0f, -1.05f);
    engine::GameObject& top = MeshPart("CraneTop", CraneJib(), transform());
    top.transform().localPosition = Vector3(-1.05f, MAST, -1.05f);
    craneTop_ = top;
    // The rest position that Update adds the lift to.
    craneInitialPosition_ = top.transform().localPosition;
}

// The units are passed in because the stack's own count is already down to 0 when StepJob pays.
void WaitingCargoStacks::PayOut(WaitingCargoStack& stack, const Cargo& kind, int units) {
    const CurrencyAmount value = cargo::unitValue(kind) * units;
    // Worthless cargo or an empty stack pays nothing, raises no event and shows no text.
    if (value.value <= 0) return;
    shipments::RaiseIfHeard(OnSingleStackClear());
    const Vector3 at = stack.transform().position() + worldCoinOffset;
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the coins start from the middle of the viewport.
    const Vector3 viewport = camera ? camera->WorldToViewportPoint(at) : Vector3(0.5f);
    economy::CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(
        CurrencyQueueID::CARGO_COLLECTION, economy::CurrencyAmount(value), {viewport.x, viewport.y});
    // The text follows the stack, so it needs the feedback point as an offset from the stack, not
    // as a world position.
    StackValueText::Spawn(stack.transform(),
                          stack.GetPositionToSpawnFeedback() - stack.transform().position(),
                          std::to_string(value.value), TextScaleFor(scaleTextOverRange, value.value));
}

void WaitingCargoStacks::Build(int count) {
    // Once stacks exist a further call changes nothing, so the first count stands.
    if (!stacks.empty()) return;
    BuildCrane();
    for (int i = 0; i < count; ++i) {
        // Spreads the points evenly round a circle from 135 degrees on: four stacks stand at 135,
        // 225, 315 and 405 degrees.
        const float a =
            engine::Mathf::PI * (0.75f + 2.0f * static_cast<float>(i) / static_cast<float>(count));
        engine::GameObject& point = engine::GameObject::Create("AttachPoint", &transform());
        point.transform().localPosition = Vector3(RING_RADIUS * std::cos(a), 0.2f, RING_RADIUS * std::sin(a));
        point.transform().localScale = Vector3(STACK_SCALE);
        attachPoints.emplace_back(point);
        engine::GameObject& go = engine::GameObject::Create("CargoStack", &point.transform());
        auto& stack = go.AddComponent<WaitingCargoStack>();
        stack.owner = *this;
        stack.Build();
        // Starts as a bare base plate without a padlock, until SetStacks assigns a city.
        stack.Hide(false);
        stacks.emplace_back(stack);
    }
}

// Switches the attach points, not the stacks, so each stack keeps its own state for ShowAllStacks.
void WaitingCargoStacks::HideAllStacks() {
    for (const auto& p : attachPoints)
        if (engine::GameObject* go = p.Get()) go->SetActive(false);
}

void WaitingCargoStacks::ShowAllStacks() {
    for (const auto& p : attachPoints)
        if (engine::GameObject* go = p.Get()) go->SetActive(true);
}

WaitingCargoStack* WaitingCargoStacks::GetCargoStack(const Cargo& cargo) const {
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get(); s && s->assignedCargo && *s->assignedCargo == cargo) return s;
    return nullptr;
}

// A stack that already belongs to the city wins over a free one, so a city keeps its stack when
// its slot changes. Null means every stack is taken by other cities.
WaitingCargoStack* WaitingCargoStacks::GetBestStackForLocation(const MapTileLocation& city) const {
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get(); s && s->location() == &city) return s;
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get(); s && !s->IsAssigned()) return s;
    return nullptr;
}

WaitingCargoStack* WaitingCargoStacks::GetTallestWaitingStack() const {
    if (stacks.empty()) {
        engine::Log::Warning(this, "Stacks Not Initialised");
        return nullptr;
    }
    WaitingCargoStack* best = nullptr;
    // The comparison is strict, so of equally tall stacks the first is returned.
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get(); s && (!best || s->cargoCount > best->cargoCount)) best = s;
    return best;
}

void WaitingCargoStacks::UpdateStacks(const MultiCargoList& cargo) {
    // Sends the crane back to its rest height; StepJob raises it again while boxes are cleared.
    maxStackHeight = 0;
    // Cargo without a stack is skipped, and a stack whose cargo is not in the list keeps its
    // height.
    for (const CargoUnits& u : cargo.cargoList)
        if (WaitingCargoStack* s = GetCargoStack(u.c)) s->SetHeight(u.num);
}

void WaitingCargoStacks::SetStacks(const FactorySnapshot& snapshot) {
    for (const auto& r : stacks) {
        WaitingCargoStack* s = r.Get();
        // Stacks of cities no longer connected are freed first, so the loop below can hand them to
        // new cities.
        if (s && s->IsAssigned() && !snapshot.HasConnectionToLocation(s->location()->locationData.get()))
            s->RemoveAndClear();
    }
    std::vector<WaitingCargoStack*> moved;
    // A stack can be swapped more than once in the loop, but it is listed once and its final slot
    // is looked up after all swaps.
    auto addMoved = [&moved](WaitingCargoStack* s) {
        if (std::find(moved.begin(), moved.end(), s) == moved.end()) moved.push_back(s);
    };
    const std::size_t slots = snapshot.connectionSnapshots.size();
    for (std::size_t i = 0; i < stacks.size() && i < slots; ++i) {
        const FactoryConnectionSnapshot& e = snapshot.connectionSnapshots[i];
        WaitingCargoStack* s = stacks[i].Get();
        if (!s) continue;
        // A slot without a route shows only its base, with the padlock if it is locked.
        if (!e.toCity || !e.fromFactory) {
            s->Hide(e.isLocked);
            continue;
        }
        // The snapshot holds its locations as const, while Show stores references that are not.
        auto* city = const_cast<MapTileLocation*>(e.toCity.Get());
        auto* factory = const_cast<MapLocationFactory*>(e.fromFactory.Get());
        // A route whose cargo is hidden (its driver says so) shows no stack yet.
        const ShipmentController* controller = ShipmentController::instance();
        const ShipmentTransitHelper* route =
            controller ? controller->GetRouteFromFactoryToCity(*factory, *city) : nullptr;
        // A route that cannot be found counts as visible.
        const bool hidden = route && route->isCargoHidden();
        if (!s->IsAssigned() || s->location() != city) {
            WaitingCargoStack* b = GetBestStackForLocation(*city);
            if (b) {
                addMoved(b);
                addMoved(s);
                const auto bi = static_cast<std::size_t>(
                    std::find_if(stacks.begin(), stacks.end(), [b](const auto& r) { return r.Get() == b; }) -
                    stacks.begin());
                // If slot 0 is for a city whose stack sits at index 2, entries 0 and 2 trade
                // places. The displaced stack is then dealt with when the loop reaches index 2.
                // When the best stack is already the one in this slot, the swap does nothing.
                std::swap(stacks[i], stacks[bi]);
                if (hidden || e.isLocked)
                    b->Hide(e.isLocked);
                else if (!b->IsAssigned())
                    b->Show(*factory, *city);
                continue;
            }
            // Reached when no stack is free and none belongs to this city, so the one in the slot
            // is emptied of its old city and reused.
            if (s->IsAssigned()) s->RemoveAndClear();
        }
        if (!hidden && !e.isLocked)
            s->Show(*factory, *city);
        else
            s->Hide(e.isLocked);
    }
    for (WaitingCargoStack* s : moved) {
        const auto j = static_cast<std::size_t>(
            std::find_if(stacks.begin(), stacks.end(), [s](const auto& r) { return r.Get() == s; }) -
            stacks.begin());
        engine::GameObject* point = j < attachPoints.size() ? attachPoints[j].Get() : nullptr;
        // A stack that ended up where it began is already under the right point and needs no move.
        if (!point || s->transform().parent() == &point->transform()) continue;
        const Vector3 world = s->transform().position();
        s->transform().SetParent(&point->transform(), false);
        // Puts the stack back where it stood, so it does not jump with its new parent. Its local
        // position is now the distance to the new point, which StepMoves shrinks to zero.
        s->transform().SetPosition(world);
        moves_.push_back({engine::Ref<WaitingCargoStack>(*s), s->transform().localPosition, 0.0f});
    }
    // Points beyond the number of slots are switched off together with their stacks.
    for (std::size_t i = 0; i < attachPoints.size(); ++i)
        if (engine::GameObject* p = attachPoints[i].Get()) p->SetActive(i < slots);
}

void WaitingCargoStacks::EnterEditMode() {
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get()) s->EnterEditMode(editModeCargoTransitionSpeed);
}

void WaitingCargoStacks::ExitEditMode() {
    for (const auto& r : stacks)
        if (WaitingCargoStack* s = r.Get()) s->ExitEditMode(editModeCargoTransitionSpeed);
}

// The clearing -------------------------------------------------------------------------------------------

void WaitingCargoStacks::ClearStack() {
    // An inactive object gets no updates to animate with, so everything is emptied and claimed at
    // once and the finish is reported with zeros. None of the clearing events is raised on this
    // path.
    if (!gameObject().activeInHierarchy()) {
        for (const auto& r : stacks)
            if (WaitingCargoStack* s = r.Get()) s->RemoveAndClear();
        economy::CurrencyCollectionAnimation::SilentClaimQueuedAmount(CurrencyQueueID::CARGO_COLLECTION);
        OnClearStacksFinished(0, 0, false);
        return;
    }
    jobs_.clear();
    int total = 0;
    for (const auto& r : stacks) {
        WaitingCargoStack* s = r.Get();
        if (!s || !s->assignedCargo) continue;
        // Count and cargo are copied because the clearing changes the stack's height and the stack
        // may be assigned anew before its job ends.
        jobs_.push_back({s->cargoCount, engine::Ref<WaitingCargoStack>(*s), s->assignedCargo});
        total += s->cargoCount;
    }
    const int n = static_cast<int>(jobs_.size());
    perBox_ = DelayBetweenCargoCollection(total);
    // The list is indexed by the number of stacks being cleared, and a number past its end uses
    // the last entry.
    const float gap = Clamped(delayBetweenStacks, n, 0.2f);
    shake_ = Clamped(shakeForStack, n, ShakeType::TINY);
    running_ = true;
    // Holds until one stack is found below its maximum height.
    allFull_ = true;
    count_ = 0;
    biggest_ = 0;
    for (const ClearJob& j : jobs_) {
        if (const WaitingCargoStack* s = j.stack.Get()) {
            ++count_;
            if (j.boxCount < s->GetMaxStackHeight()) allFull_ = false;
        }
        biggest_ = std::max(biggest_, j.boxCount);
    }
    float finish = perBox_ * static_cast<float>(biggest_);
    int k = 0;
    // Walks from the last stack to the first, starting each so that it ends with the latest finish
    // so far, but no sooner than its turn by gap. With 10, 30 and 10 boxes at 0.03 seconds and a
    // gap of 0.2, the last starts at 0.6, the middle at 0.2 and the first at 0.8. The finish moves
    // from 0.9 to 1.1 seconds.
    for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it, ++k) {
        const float c = perBox_ * static_cast<float>(it->boxCount);
        it->start = std::max(gap * static_cast<float>(k), finish - c);
        finish = std::max(finish, c + it->start);
    }
    remaining_ = finish;
    extraFrame_ = false;
    shipments::RaiseIfHeard(OnClearingBegan());
    // The sequence takes its first step now, with this frame's time, and one step each frame after.
    startFrame_ = engine::Time::frameCount();
    StepClearing(engine::Time::deltaTime());
}

void WaitingCargoStacks::StepJob(ClearJob& job, float dt) {
    if (job.done) return;
    if (job.start > 0.0f) {
        job.start -= dt;
        // The frame that uses up the delay does no more; the first box goes on the next one.
        return;
    }
    if (!job.begun) {
        job.begun = true;
        job.left = job.boxCount;
        job.boxTimer = 0.0f;
        shipments::RaiseIfHeard(OnStackClearBegan());
    }
    // Removes as many boxes as the time allows, and the timer carries the remainder over. At 0.01
    // per box and frames of 0.016, the timer is left at 0.006, then 0.012, then 0.008, while one,
    // one and two boxes go. Time is added only when the timer is below zero, and that also ends
    // the frame's turn.
    while (job.left > 0) {
        if (job.boxTimer < 0.0f) {
            job.boxTimer += dt;
            return;
        }
        job.boxTimer -= perBox_;
        --job.left;
        shipments::RaiseIfHeard(OnStackBoxCleared());
        if (WaitingCargoStack* s = job.stack.Get()) s->SetHeight(job.left);
        // The crane follows the stack stepped last, when several are clearing at once.
        maxStackHeight = job.left;
    }
    job.done = true;
    shipments::RaiseIfHeard(OnStackEmptied(), shake_);
    // Pays for the count taken when the clearing began. If the stack object is gone nothing is
    // shown, and the silent claim at the end of StepClearing covers the queue.
    if (WaitingCargoStack* s = job.stack.Get(); s && job.cargo) PayOut(*s, *job.cargo, job.boxCount);
    // Looked up by cargo rather than through the job, since another stack may carry this cargo by
    // now. Its body is redrawn at its current count.
    if (job.cargo)
        if (WaitingCargoStack* s = GetCargoStack(*job.cargo)) s->SetHeight(s->cargoCount);
}

void WaitingCargoStacks::StepClearing(float dt) {
    for (ClearJob& j : jobs_)
        StepJob(j, dt);
    if (remaining_ > 0.0f) {
        remaining_ -= dt;
        return;
    }
    // Lets one more frame pass after the time is up before the clearing is closed.
    if (!extraFrame_) {
        extraFrame_ = true;
        return;
    }
    // The state is reset before the finish is reported, so a clearing started from within those
    // calls is not wiped out.
    running_ = false;
    jobs_.clear();
    // Coins no animation flew (or that fly no more) are the player's now all the same.
    economy::CurrencyCollectionAnimation::SilentClaimQueuedAmount(CurrencyQueueID::CARGO_COLLECTION);
    OnClearStacksFinished(biggest_, count_, allFull_);
    shipments::RaiseIfHeard(OnAllStacksCleared(), shake_);
}

void WaitingCargoStacks::StepMoves(float dt) {
    for (Move& m : moves_) {
        WaitingCargoStack* s = m.stack.Get();
        if (!s) continue;
        // The lower bound on the duration prevents a division by zero when moves are set to be
        // instant.
        m.t = std::min(1.0f, m.t + dt / std::max(moveStackSeconds, 1e-3f));
        const float eased = 0.5f - 0.5f * std::cos(engine::Mathf::PI * m.t);  // sine in and out
        // The stack glides to the centre of its point: at m.t 0.25 eased is about 0.15, so some 85
        // percent of the distance is left.
        s->transform().localPosition = m.from * (1.0f - eased);
    }
    // Finished moves go after the loop, as erasing inside it would invalidate the iteration. Moves
    // of destroyed stacks go with them.
    std::erase_if(moves_, [](const Move& m) { return !m.stack.Get() || m.t >= 1.0f; });
}

void WaitingCargoStacks::Update() {
    const float dt = engine::Time::deltaTime();
    // ClearStack has already taken the first step in its own frame, and a second one would use the
    // same time twice.
    if (running_ && startFrame_ != engine::Time::frameCount()) StepClearing(dt);
    StepMoves(dt);
    if (engine::GameObject* top = craneTop_.Get()) {
        const Vector3 target =
            craneInitialPosition_ + craneUpVector * HeightOfCraneForStackHeight(maxStackHeight);
        // Covers a share of the remaining distance each frame, 4 percent at 0.02 seconds, so the
        // crane slows as it arrives. The cap of 1 keeps frames longer than half a second from
        // overshooting.
        const float k = std::min(1.0f, 2.0f * dt);
        top->transform().localPosition += (target - top->transform().localPosition) * k;
    }
}

// One stack ------------------------------------------------------------------------------------------------

void WaitingCargoStack::Build() {
    base_ = MeshPart("Base", BasePlate(), transform());
    body_ = MeshPart("Body", CrateUnit(), transform());
    body_.Get()->transform().localPosition = Vector3(0.0f, -0.03f, 0.0f);
    // Scaled to no height, so a new stack shows no crates until SetHeight is called.
    body_.Get()->transform().localScale = Vector3(1.0f, 0.0f, 1.0f);
    lock_ = MeshPart("Lock", Padlock(), transform());
    engine::GameObject& label = engine::GameObject::Create("Label", &transform());
    label.transform().localPosition = Vector3(0.0f, 3.0f, -2.4f);
    auto& text = label.AddComponent<engine::TextMesh>();
    text.layout.characterSize = 2.2f;
    text.layout.color = Color::White();
    text.renderQueue = 3100;
    label_ = label;
    // The event is shared by all routes, so the handler has to pick out its own.
    cargoShown_ = ShipmentTransitHelper::OnShipmentCargoVisibilityChanged().Subscribe(
        [this](ShipmentTransitHelper& route) { HandleOnShipmentCargoVisibilityChanged(route); });
}

void WaitingCargoStack::OnDestroy() {
    // The handler captures this stack and must not be called after it is destroyed.
    cargoShown_ = {};
}

engine::Vector3 WaitingCargoStack::GetPositionToSpawnFeedback() const {
    return transform().position() + offsetForFeedback;
}

void WaitingCargoStack::HandleOnShipmentCargoVisibilityChanged(ShipmentTransitHelper& route) {
    const MapLocationFactory* f = factory_.Get();
    // Only a route of this stack's factory that has just become visible goes on; the origin is
    // checked against the stack's city below.
    if (!f || route.shipmentRoute().GetMapLocationFactory() != f || route.isCargoHidden()) return;
    const MapTileLocation* home = route.GetOriginLocation();
    const MapTileLocation* city = location_.Get();
    const WaitingCargoStacks* stacks = owner.Get();
    if (!home || home != city || !stacks || !stacks->newCargoStackAddedParticlesPrefab) return;
    engine::GameObject& puff = engine::Instantiate(*stacks->newCargoStackAddedParticlesPrefab,
                                                   transform().position(), engine::IdentityQuaternion());
    if (auto* particles = puff.GetComponent<engine::ParticleSystem>())
        particles->settings.startColor = LocationColours::Of(city->GetLocationName());
    // The particle object is removed after two seconds, as nothing else here keeps hold of it.
    engine::Destroy(&puff, 2.0f);
}

std::string WaitingCargoStack::labelText() const {
    const engine::GameObject* l = label_.Get();
    const engine::TextMesh* t = l ? l->GetComponent<engine::TextMesh>() : nullptr;
    return t ? t->text : std::string();
}

// Assigns the stack and restores its colours and label. The height is left alone and comes from
// SetHeight.
void WaitingCargoStack::Show(MapLocationFactory& f, MapTileLocation& city) {
    location_ = city;
    factory_ = f;
    // A city without data leaves the cargo empty, and both GetCargoStack and ClearStack then pass
    // over this stack.
    assignedCargo =
        city.locationData ? std::optional<Cargo>(city.locationData->locationSendsCargo) : std::nullopt;
    const Color colour = LocationColours::Of(city.GetLocationName());
    baseShown_ = true;
    emptyBase_ = false;
    labelShown_ = true;
    lockShown_ = false;
    if (engine::GameObject* b = base_.Get()) {
        b->SetActive(true);
        SetMeshColour(b, Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f));
    }
    SetMeshColour(body_.Get(), colour);
    if (engine::GameObject* l = label_.Get()) {
        l->SetActive(true);
        if (auto* t = l->GetComponent<engine::TextMesh>()) t->text = ShortName(city);
    }
    if (engine::GameObject* l = lock_.Get()) l->SetActive(false);
}

// Changes only the looks; city, cargo and count stay until RemoveAndClear drops them.
void WaitingCargoStack::Hide(bool locked) {
    baseShown_ = true;
    emptyBase_ = true;
    labelShown_ = false;
    lockShown_ = locked;
    if (engine::GameObject* b = base_.Get()) {
        b->SetActive(true);
        SetMeshColour(b, Color(0.55f, 0.55f, 0.58f));
    }
    if (engine::GameObject* l = label_.Get()) l->SetActive(false);
    if (engine::GameObject* l = lock_.Get()) l->SetActive(locked);
}

void WaitingCargoStack::SetHeight(int units) {
    cargoCount = units;
    // During a transition only the count is recorded, and Update moves the body towards it.
    if (transitioning_) return;
    if (engine::GameObject* b = body_.Get())
        b->transform().localScale = Vector3(1.0f, static_cast<float>(units), 1.0f);
    SetDisplayHeight(units);
}

void WaitingCargoStack::SetDisplayHeight(int units) {
    if (transitioning_) return;
    currentCargoCount_ = units;
    shown_ = static_cast<float>(units);
    // Shifts the base along heightOffset by 0.25 per unit, the height of one crate: 4 units shift
    // it by one whole heightOffset.
    if (engine::GameObject* b = base_.Get())
        b->transform().localPosition = heightOffset * (static_cast<float>(units) * 0.25f) + baseOffset;
}

// Draws fractional heights and, unlike SetDisplayHeight, does so during a transition, which is
// what Update needs. The whole count is rounded, so 2.6 counts as 3.
void WaitingCargoStack::ApplyShown(float units) {
    shown_ = units;
    currentCargoCount_ = static_cast<int>(std::lround(units));
    if (engine::GameObject* b = base_.Get())
        b->transform().localPosition = heightOffset * (units * 0.25f) + baseOffset;
    if (engine::GameObject* b = body_.Get()) b->transform().localScale = Vector3(1.0f, units, 1.0f);
}

void WaitingCargoStack::RemoveAndClear() {
    SetHeight(0);
    Hide(false);
    assignedCargo.reset();
    location_.Reset();
    factory_.Reset();
}

void WaitingCargoStack::StartTransition() {
    // An inactive stack gets no Update that could finish a transition, so none is begun.
    if (!transitioning_ && gameObject().activeInHierarchy()) transitioning_ = true;
}

void WaitingCargoStack::EnterEditMode(float speed) {
    // cargoCount is untouched, so ExitEditMode can bring the stack back to its current height.
    showNoStack_ = true;
    transitionSpeed_ = speed;
    StartTransition();
}

void WaitingCargoStack::ExitEditMode(float speed) {
    showNoStack_ = false;
    transitionSpeed_ = speed;
    StartTransition();
}

void WaitingCargoStack::Update() {
    if (!transitioning_) return;
    const float target = showNoStack_ ? 0.0f : static_cast<float>(cargoCount);
    const float step = transitionSpeed_ * engine::Time::deltaTime();
    // Moves by at most one step and never past the target: at speed 20 and 0.02 seconds a stack
    // shown at 3 sinks to 2.6. The speed must not be negative, as std::clamp needs its lower bound
    // below the upper.
    const float next = shown_ + std::clamp(target - shown_, -step, step);
    ApplyShown(next);
    // In edit mode the transition stays on even at height 0, which keeps SetHeight from drawing
    // the stack again. After leaving it, the transition ends once the rounded height equals the
    // count.
    if (!showNoStack_ && currentCargoCount_ == cargoCount) transitioning_ = false;
}

int WaitingCargoStack::GetMaxStackHeight() const {
    const MapLocationFactory* f = factory_.Get();
    const MapTileLocation* city = location_.Get();
    // The default height stands in when the factory, the city or the data of either is absent, so
    // ClearStack can still judge whether the stack is full.
    if (!f || !f->factoryData || !city || !city->locationData) return FactoryLocation::DEFAULT_STACK_HEIGHT;
    return f->factoryData->GetMaxStackHeight(*city->locationData);
}

}  // namespace sy

/*
 * Runs a hurry as a timed boost. StartEffect speeds up the trains, raises the cargo of their stops
 * and starts a countdown routine, while delivery events play sounds and can bring the end. Two
 * flags make up the end: timing_ says that the countdown runs, and isHurryingDelivery_ falls when
 * all stops are full or with a delivery after the countdown. EndEffect puts speed and cargo back
 * and leaves the particles and the looping sound to fade, a fade that the next StartEffect may
 * interrupt.
 */
#include "mapscreens/effects/hurry_shipment_effect_speed_up_until_full.h"

#include <algorithm>

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_transit_helper.h"

namespace sy {

SY_REGISTER_DATA_ASSET(HurryShipmentEffectSpeedUpUntilFull);

void HurryShipmentEffectSpeedUpUntilFull::Read(const engine::FieldReader& r) {
    HurryShipmentsEffect::Read(r);
    r.Read("deliveryDuration", deliveryDuration);
    r.Read("deliverySpeed", deliverySpeed);
    r.Read("cargoPerDelivery", cargoPerDelivery);
    r.Read("deliverCargoSound", deliverCargoSound);
    r.Read("boostingTrainStartSound", boostingTrainStartSound);
    r.Read("boostingTrainLoopSound", boostingTrainLoopSound);
    r.Read("fadeInTime", fadeInTime);
    r.Read("fadeOutTime", fadeOutTime);
    if (r.Has("particleSystemPrefab")) {
        const auto path = r.Get<std::string>("particleSystemPrefab");
        particleSystemPrefab = engine::Resources::Load<engine::Prefab>(path);
        if (!particleSystemPrefab)
            engine::Log::Error(
                "{0}: field 'particleSystemPrefab': no template '{1}'; the trains run without particles",
                r.file(), path);
    }
}

bool HurryShipmentEffectSpeedUpUntilFull::IsAlive(const ShipmentTransitHelper* route) const {
    // A route whose factory lost it during the hurry is gone with its driver.
    const ShipmentController* shipments = ctx_.shipments.Get();
    // Without a controller to ask, a route counts as alive.
    if (!shipments) return true;
    const auto& drivers = shipments->ActiveShipmentRoutes();
    // Compares addresses and never reads through the pointer, so it may be called for a driver
    // that has already been destroyed.
    return std::any_of(drivers.begin(), drivers.end(), [&](const auto& d) { return d.get() == route; });
}

void HurryShipmentEffectSpeedUpUntilFull::SpawnNewParticlesOnTrain(ShipmentTransitHelper& route) {
    WorldMapShipmentVisualization* trains = ctx_.trains.Get();
    WorldMapAutoShipmentTrain* train = trains ? trains->GetTrain(route) : nullptr;
    if (!train || !particleSystemPrefab) return;
    engine::GameObject& go = engine::Instantiate(*particleSystemPrefab, &train->transform());
    if (auto* particles = go.GetComponent<engine::ParticleSystem>()) {
        engine::Gradient& g = particles->settings.colorOverLifetime;
        // A gradient with too few keys for this index keeps its own colours.
        if (static_cast<int>(g.colorKeys.size()) > COLOR_GRADIENT_FRAME_TO_REPLACE) {
            const engine::Color c = MapEffectContext::PrimaryColour(route.GetOriginLocation());
            g.colorKeys[COLOR_GRADIENT_FRAME_TO_REPLACE].color = c;
        }
        particles->SetEmissionEnabled(true);
        particles->Play();
    }
    particleSystems_.emplace_back(&go);
}

void HurryShipmentEffectSpeedUpUntilFull::DespawnParticles() {
    for (const auto& ref : particleSystems_)
        if (engine::GameObject* go = ref.Get()) {
            if (auto* particles = go->GetComponent<engine::ParticleSystem>())
                particles->SetEmissionEnabled(false);
            engine::Destroy(go, 1.0f);  // the last particles fade first
        }
    particleSystems_.clear();
}

void HurryShipmentEffectSpeedUpUntilFull::StartEffect(MapEffectContext& ctx, const Routes& routes,
                                                      const Factories&) {
    ctx_ = ctx;
    routes_ = routes;
    deliveriesHeard_ = 0;
    deliveries_ = ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe(
        [this](AutoShipmentRoute& route, MapCoord stop) { HandleOnMadeDeliveryStop(route, stop); });
    ctx_.PlaySound(boostingTrainStartSound);
    // Left running, the old routine would stop the loop and clear loopPlaying_ in the middle of
    // the new run.
    if (fadeOutCoroutine_.IsSet()) {
        // The loop of the last run is still fading: take it over.
        engine::StopRoutine(fadeOutCoroutine_);
        // loopPlaying_ is not set on this path: it is still true from the last run, because only
        // the fade's routine clears it.
        fadeOutCoroutine_ = {};
    } else if (ctx_.PlaySound(boostingTrainLoopSound) >= 0) {
        loopPlaying_ = true;
    }
    for (ShipmentTransitHelper* route : routes_) {
        SpawnNewParticlesOnTrain(*route);
        // Stops with no units are left alone here and in EndEffect. With cargoPerDelivery at 5, a
        // stop of 1 goes to 5 and later back to 1, while a stop of 0 stays 0 throughout.
        for (auto& stop : route->shipmentRoute().stops)
            if (stop.units > 0) stop.units = cargoPerDelivery;
        route->SetTrainSpeedMultiplier(deliverySpeed);
    }
    isHurryingDelivery_ = true;
    // The routine runs at once up to its first wait and, with no time to wait, ends there: `timing_`
    // says whether it still runs.
    timing_ = true;
    // Without a runner the countdown counts as already over, so the first delivery away from home
    // ends the hurry.
    if (CoroutineRunner* runner = CoroutineRunner::instance())
        deliveryCoroutine_ = engine::StartRoutine(*runner, DeliveryCoroutine());
    else
        timing_ = false;
}

engine::Routine HurryShipmentEffectSpeedUpUntilFull::DeliveryCoroutine() {
    float left = deliveryDuration;
    while (left > 0.0f) {
        // Time is taken off before the wait, so the last frame is still checked: with 0.05 left
        // and a frame of 0.1, left becomes -0.05, one more frame passes, the stops are tested, and
        // then the loop ends.
        left -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // Must come before the test below, which reads through every remaining pointer.
        std::erase_if(routes_, [this](const ShipmentTransitHelper* r) { return !IsAlive(r); });
        // An empty list counts as full, so the hurry ends early once every route has gone.
        const bool allFull = std::all_of(routes_.begin(), routes_.end(), [](const ShipmentTransitHelper* r) {
            return r->shipmentRoute().AreAllStopsFull();
        });
        if (allFull) {
            isHurryingDelivery_ = false;
            break;
        }
    }
    // If time ran out before all stops were full, isHurryingDelivery_ is still true here, and the
    // effect goes on until a delivery is heard.
    timing_ = false;
}

void HurryShipmentEffectSpeedUpUntilFull::HandleOnMadeDeliveryStop(AutoShipmentRoute& route, MapCoord stop) {
    const bool ours = std::any_of(routes_.begin(), routes_.end(), [&](const ShipmentTransitHelper* r) {
        return &r->shipmentRoute() == &route;
    });
    // The event is raised for other routes too; those, and a train's arrival at its own home, are
    // ignored.
    if (!ours || stop == route.homeLocation) return;
    // During the countdown a delivery only counts and sounds. After it, a single one is enough to
    // finish the hurry.
    if (!timing_) {
        if (!route.stops.empty()) AutoShipmentRoute::ForceFullSlot(route.stops.front());
        isHurryingDelivery_ = false;
    }
    ++deliveriesHeard_;
    ctx_.PlaySound(deliverCargoSound);
}

bool HurryShipmentEffectSpeedUpUntilFull::HasEffectFinished() {
    // Both flags are needed: after a timeout timing_ is false while a last delivery is still
    // awaited.
    return !timing_ && !isHurryingDelivery_;
}

engine::Routine HurryShipmentEffectSpeedUpUntilFull::FadeOutLoopingSound(
    engine::Ref<engine::AudioManager> audio) {
    // Waits as long as the fade begun in EndEffect lasts, then stops the sound. The manager is
    // held by Ref because it may be gone after the wait.
    if (fadeOutTime > 0.0f) co_await engine::WaitSeconds{fadeOutTime};
    if (engine::AudioManager* a = audio.Get()) a->StopAllOfSound(boostingTrainLoopSound);
    loopPlaying_ = false;
    fadeOutCoroutine_ = {};
}

void HurryShipmentEffectSpeedUpUntilFull::EndEffect() {
    // The countdown may have ended some time ago, so routes lost since then are dropped before the
    // loop reads them.
    std::erase_if(routes_, [this](const ShipmentTransitHelper* r) { return !IsAlive(r); });
    for (ShipmentTransitHelper* route : routes_) {
        for (auto& stop : route->shipmentRoute().stops)
            if (stop.units > 0) stop.units = 1;
        route->SetTrainSpeedMultiplier(1.0f);
    }
    // The handle can stay set after the routine has ended by itself, so timing_ decides whether
    // there is anything to stop.
    if (timing_) engine::StopRoutine(deliveryCoroutine_);
    deliveryCoroutine_ = {};
    timing_ = false;
    DespawnParticles();
    if (loopPlaying_) {
        if (engine::AudioManager* a = ctx_.audio.Get())
            a->FadeOutAllOfSound(boostingTrainLoopSound, fadeOutTime);
        if (CoroutineRunner* runner = CoroutineRunner::instance())
            fadeOutCoroutine_ = engine::StartRoutine(*runner, FadeOutLoopingSound(ctx_.audio));
    }
    routes_.clear();
    deliveries_ = {};
}

}  // namespace sy

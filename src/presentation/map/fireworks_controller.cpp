/*
 * Turns a level-up event into timed particle bursts above a location. Each event adds a Display
 * with a position, a shuffled list of templates and a countdown; Update runs the countdowns and
 * passes due templates to SpawnFirework, which fires them through one reused launcher and hands
 * the systems back to the pool after a delay. The position is copied when the event arrives, so a
 * running display no longer needs the location.
 */
#include "presentation/map/fireworks_controller.h"

#include "core/effects/play_particles.h"

#include "core/containers/shuffle_bag.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/time/time.h"
#include "presentation/audio/cues/play_sfx_group_on_particle_emit.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

namespace {

// Sets both the length of a burst's particle system and the delay before its despawn, which keeps
// the two in step.
constexpr float BURST_SECONDS = 1.6f;

// The prefab stores a recipe, not a finished object. The colour is captured by value so that the
// recipe can still run after this function has returned.
std::shared_ptr<engine::Prefab> Burst(const char* name, engine::Color colour) {
    return std::make_shared<engine::Prefab>(name, [colour](engine::GameObject& go) {
        auto& p = go.AddComponent<engine::ParticleSystem>();
        engine::ParticleSystemSettings& s = p.settings;
        s.duration = BURST_SECONDS;
        s.looping = false;
        s.playOnAwake = true;
        s.startLifetime = {0.9f, 1.4f};
        s.startSpeed = {3.0f, 5.0f};
        s.startSize = {0.25f, 0.4f};
        s.startColor = colour;
        s.gravityModifier = 0.35f;
        // In world space, particles already in flight do not follow their object when it moves.
        s.simulationSpace = engine::ParticleSimulationSpace::World;
        s.rateOverTime = 0.0f;
        s.bursts = {engine::ParticleBurst{0.0f, 60, 1, 0.01f}};
        s.shape.type = engine::ParticleShapeType::Sphere;
        s.shape.radius = 0.2f;
        // Each burst bangs as it bursts.
        go.AddComponent<PlaySFXGroupOnParticleEmit>().sfx_OnEmit = "Firework_Explo";
    });
}

}  // namespace

SY_REGISTER_COMPONENT(FireworksController);

engine::Event<MapTileLocation&>& FireworksController::OnPlayLevelUpParticlesForLocation() {
    // A function-local static is created on first use, so subscribers do not depend on the order
    // in which source files initialise their statics.
    static engine::Event<MapTileLocation&> event;
    return event;
}

void FireworksController::Awake() {
    // Templates assigned before Awake are kept; the built-in three only fill an empty list.
    if (fireworks.empty())
        fireworks = {Burst("FireworkGold", {1.0f, 0.82f, 0.25f, 1.0f}),
                     Burst("FireworkRed", {0.95f, 0.3f, 0.25f, 1.0f}),
                     Burst("FireworkBlue", {0.35f, 0.6f, 1.0f, 1.0f})};
}

void FireworksController::OnEnable() {
    levelUp_ = OnPlayLevelUpParticlesForLocation().Subscribe(
        [this](MapTileLocation& location) { HandleOnPlayLevelUpParticlesForLocation(location); });
}

void FireworksController::OnDisable() {
    levelUp_.Reset();
}

// Tries the cached reference, then a pool of that name known to the manager, and only then makes
// one as a child. A cached reference that yields null sends the call through the search again.
engine::Pool* FireworksController::SpawnPool() {
    if (engine::Pool* pool = pool_.Get()) return pool;
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL_NAME);
    if (!pool) {
        engine::GameObject& go = engine::GameObject::Create(SPAWN_POOL_NAME, &transform());
        pool = &go.AddComponent<engine::Pool>();
        pool->poolName = SPAWN_POOL_NAME;
    }
    pool_ = pool;
    return pool;
}

PlayParticlesFromPool& FireworksController::Launcher() {
    if (PlayParticlesFromPool* launcher = launcher_.Get()) return *launcher;
    engine::GameObject& go = engine::GameObject::Create("FireworkLauncher", &transform());
    PlayParticlesFromPool& launcher = go.AddComponent<PlayParticlesFromPool>();
    launcher_ = launcher;
    return launcher;
}

void FireworksController::HandleOnPlayLevelUpParticlesForLocation(MapTileLocation& location) {
    ShuffleBagCollection<std::size_t> bag;
    // The bag holds indices, and as many are drawn as were added, so each template comes up once:
    // three templates might go up as 2, 0, 1. With no templates the order stays empty and the next
    // Update drops the display.
    for (std::size_t i = 0; i < fireworks.size(); ++i)
        bag.Add(i);
    Display display;
    display.at = location.transform().position();
    for (std::size_t i = 0; i < fireworks.size(); ++i)
        display.order.push_back(fireworks[bag.Next()]);
    display.wait = engine::Random::Range(delayOnConnection.from, delayOnConnection.to);
    displays_.push_back(std::move(display));
}

void FireworksController::SpawnFirework(const std::shared_ptr<engine::Prefab>& firework,
                                        const engine::Vector3& at) {
    // The random point is stretched per axis. With the default range of 5, 1, 5 a burst lands up
    // to 5 units sideways but only 1 up or down from a centre 8 units above the location.
    const engine::Vector3 scatter = engine::Random::insideUnitSphere() * fireworksRange;
    const engine::Vector3 position = at + engine::Vector3(0.0f, fireworksHeight, 0.0f) + scatter;
    // Four random components do not form a unit quaternion, so they must be normalised before they
    // can serve as a rotation.
    const engine::Quaternion rotation = glm::normalize(
        engine::Quaternion(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                           engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)));
    if (engine::Pool* pool = SpawnPool()) {
        PlayParticlesFromPool& launcher = Launcher();
        // The launcher is shared by all displays, so pool, template and place are set anew before
        // every shot.
        launcher.spawnPoolOverride = pool;
        launcher.particles.assign(1, firework);
        launcher.transform().SetPositionAndRotation(position, rotation);
        // The despawn comes after 1.6 + 1.5 = 3.1 seconds. The built-in bursts emit at time 0 and
        // their particles live at most 1.4 seconds, so they are gone by then.
        for (engine::ParticleSystem* burst : launcher.DoPlayParticles())
            pool->Despawn(burst->transform(), BURST_SECONDS + 1.5f);
        launcher.particles.clear();
    }
    ++fired_;
    if (SFXVolumeControl::SFXActive) SFXEvents::Play(EXPLOSION_SOUND, 1.0f);
}

void FireworksController::Update() {
    const float dt = engine::Time::deltaTime();
    for (Display& d : displays_) {
        d.wait -= dt;
        // A long frame may owe several fireworks, hence the loop. Overdue time carries over: a
        // wait of 0.1 less a frame of 0.3 is -0.2, one firework goes up, and a new delay of 0.5
        // leaves 0.3.
        while (d.wait <= 0.0f && d.next < d.order.size()) {
            // An empty template still uses up its turn and its delay, so the display moves on past
            // it.
            if (d.order[d.next]) SpawnFirework(d.order[d.next], d.at);
            ++d.next;
            d.wait += engine::Random::Range(delayBetweenFireworks.from, delayBetweenFireworks.to);
        }
    }
    // Finished displays are removed after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(displays_, [](const Display& d) { return d.next >= d.order.size(); });
}

}  // namespace sy

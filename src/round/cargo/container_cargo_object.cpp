/*
 * Runs a reward container through its two uses: as cargo on a carriage and as a display piece
 * rebuilt from a RewardBoxID. Read builds the list of options; attaching picks one at random,
 * while LoadData looks one up by name, and both apply it through ChooseReward. GetBoxID turns the
 * choice back into an id. Spin and sparkle are set as opposites: a riding container sparkles, a
 * rebuilt or collected one spins. CreateContainerForBoxID, a CargoManager method, gets the piece
 * from the spawn pool before loading the id into it.
 */
#include "round/cargo/container_cargo_object.h"

#include "core/containers/list_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawing/renderer.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_box_mesh.h"
#include "round/cargo/container_collection_manager.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(ContainerCargoObject);

void ContainerCargoObject::Read(const engine::FieldReader& r) {
    optionsToChooseWhenSpawned.clear();
    for (const engine::FieldReader& o : r.Array("optionsToChooseWhenSpawned")) {
        RewardForCargo option;
        // "reward" wins when both keys are given. An entry with neither also comes this way, so it
        // is treated as a missing template and not as a box without a name.
        if (o.Has("reward") || !o.Has("box")) {
            const std::string path = o.Get<std::string>("reward");
            option.reward = engine::Resources::Load<engine::Prefab>(path);
            if (!option.reward) o.Fail("reward", "no reward box template at '" + path + "'");
        } else {
            option.boxName = o.Get<std::string>("box");
            if (option.boxName.empty()) o.Fail("box", "a reward box needs a name");
        }
        // Built once per option; pooled copies share the mesh through the copied option list.
        // Without "colour" the model stays null and ChooseReward leaves the object's mesh as it
        // is.
        if (o.Has("colour")) option.model = ContainerBoxMesh::Make(o.Get<engine::Color>("colour"));
        optionsToChooseWhenSpawned.push_back(std::move(option));
    }
    r.Read("rotateAxisObject", rotateAxisObject_);
}

void ContainerCargoObject::Awake() {
    TrainCargo::Awake();
    // Parts that are already set are kept; the search only fills in the others.
    if (!meshFilter.IsSet()) meshFilter = gameObject().GetComponentInChildren<engine::MeshFilter>(true);
    if (!meshRenderer.IsSet()) meshRenderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!containerParticles.IsSet())
        containerParticles = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!rotateAxis.IsSet() && !rotateAxisObject_.empty()) {
        for (engine::Transform* t : gameObject().GetComponentsInChildren<engine::Transform>(true)) {
            if (t->gameObject().name != rotateAxisObject_) continue;
            // The first child with the name decides: the search ends here even when it has no
            // behaviour, and the error below is then logged.
            rotateAxis = t->gameObject().GetComponent<engine::Behaviour>();
            break;
        }
        if (!rotateAxis.IsSet())
            engine::Log::Error(
                "{0}: field 'rotateAxisObject': no child '{1}' with a behaviour; the container "
                "does not spin",
                gameObject().name, rotateAxisObject_);
    }
}

void ContainerCargoObject::OnDestroy() {
    // Ends the loop for a container destroyed while still riding. One that was detached first
    // fires the trigger twice.
    Fire(SHINY_LOOP_END);
}

engine::Transform* ContainerCargoObject::transformToAttachReward() const {
    // The cast lets this const method hand out a transform that callers may change, as
    // SetRotationEnabled does. A spawn transform that has been destroyed also falls back to the
    // object's own.
    return transformToSpawnReward.IsAlive() ? transformToSpawnReward.Get()
                                            : const_cast<engine::Transform*>(&transform());
}

void ContainerCargoObject::Fire(const char* trigger) {
    const RoundContext* round = RoundContext::Of(*this);
    if (ContainerSounds* sounds = round ? round->containerSounds() : nullptr) sounds->Fire(trigger, *this);
}

bool ContainerCargoObject::CustomCargoClaimedAnimation() {
    // The collected event is raised before this returns, and the answer is true even when nobody
    // listens to it.
    ContainerCollectionManager::CollectContainer(*this);
    return true;
}

void ContainerCargoObject::OnAttached(Carriage&) {
    // Chosen anew at each attachment, so a reused piece can change its look and reward. With no
    // options it keeps what it had.
    if (!optionsToChooseWhenSpawned.empty()) ChooseReward(ListUtils::RandomItem(optionsToChooseWhenSpawned));
    SetRotationEnabled(false, false);
    // LoadData may have left the particle object inactive, so it is activated before the particles
    // are played.
    SetParticlesObjectActive(true);
    SetParticlesEnabled(true);
    Fire(ENTER_CARGO);
    Fire(SHINY_LOOP_START);
}

void ContainerCargoObject::OnDetached() {
    Fire(SHINY_LOOP_END);
}

void ContainerCargoObject::MissDeliverCargo() {
    Fire(MISS_CARGO);
}

void ContainerCargoObject::SuccessfullyDeliverCargo() {
    Fire(GET_CARGO);
}

// Sets template, name and look together so that GetBoxID matches what is shown. An option without
// a template clears rewardPrefab, and rewardName_ then carries its box name.
void ContainerCargoObject::ChooseReward(const RewardForCargo& option) {
    rewardPrefab = option.reward;
    rewardName_ = option.name();
    if (engine::MeshFilter* filter = meshFilter.Get(); filter && option.model) filter->SetMesh(option.model);
}

RewardBoxID ContainerCargoObject::GetBoxID() const {
    return RewardBoxID{rewardPrefab ? rewardPrefab->name : rewardName_, cargo};
}

void ContainerCargoObject::LoadData(const RewardBoxID& id) {
    cargo = id.cargoType;
    destination = Destination::Wildcard();
    // Null only when there are no options; the earlier reward then stays. After a random pick
    // GetBoxID reports the picked reward's name, not the one in `id`.
    if (const RewardForCargo* option = FindRewardByName(id.rewardName)) ChooseReward(*option);
    SetRotationEnabled(true, false);
    SetParticlesEnabled(false);
    SetParticlesObjectActive(false);
}

const ContainerCargoObject::RewardForCargo* ContainerCargoObject::FindRewardByName(
    const std::string& name) const {
    // Nameless options are passed over, so an empty name never matches and goes on to the random
    // pick.
    for (const RewardForCargo& option : optionsToChooseWhenSpawned)
        if (!option.name().empty() && option.name() == name) return &option;
    if (optionsToChooseWhenSpawned.empty()) return nullptr;
    const int pick = SimpleRNG::Range(0, static_cast<int>(optionsToChooseWhenSpawned.size()));
    return &optionsToChooseWhenSpawned[static_cast<std::size_t>(pick)];
}

void ContainerCargoObject::SetHasBeenCollected(bool collected) {
    SetRotationEnabled(collected, false);
    SetParticlesEnabled(!collected);
}

void ContainerCargoObject::SetRotationEnabled(bool enabled, bool resetRotation) {
    if (engine::Behaviour* spin = rotateAxis.Get()) spin->SetEnabled(enabled);
    // Resets the transform a reward is attached to, which need not be the one that spins.
    if (resetRotation) transformToAttachReward()->localRotation = engine::IdentityQuaternion();
}

void ContainerCargoObject::SetParticlesEnabled(bool enabled) {
    engine::ParticleSystem* particles = containerParticles.Get();
    if (!particles) return;
    if (enabled)
        particles->Play(true);
    else
        particles->Stop(true);
}

void ContainerCargoObject::SetParticlesObjectActive(bool active) {
    if (engine::ParticleSystem* particles = containerParticles.Get())
        particles->gameObject().SetActive(active);
}

// One entry per option, in the same order; options known only by a box name give null, so callers
// must check.
std::vector<std::shared_ptr<engine::Prefab>> ContainerCargoObject::GetAllRewards() const {
    std::vector<std::shared_ptr<engine::Prefab>> rewards;
    for (const RewardForCargo& option : optionsToChooseWhenSpawned)
        rewards.push_back(option.reward);
    return rewards;
}

// --- Rebuilding a container from its id ------------------------------------------------------------------

ContainerCargoObject* CargoManager::CreateContainerForBoxID(const RewardBoxID& id) const {
    TrainCargo& made = CargoSpawnPool::StaticCreate(id.cargoType);
    // The pool returns some piece for every kind, even one without a model, so the type has to be
    // tested here.
    if (auto* container = dynamic_cast<ContainerCargoObject*>(&made)) {
        container->LoadData(id);
        return container;
    }
    engine::Log::Error("Failed to create container from {0}", cargo::ToString(id.cargoType));
    // The unsuitable piece goes back before the default kind is tried, or it would be left in the
    // scene.
    CargoSpawnPool::StaticReturn(made);
    TrainCargo& fallback = CargoSpawnPool::StaticCreate(defaultContainerCargo);
    if (auto* container = dynamic_cast<ContainerCargoObject*>(&fallback)) {
        // Loading the same id overwrites the default kind, so the container still reports the kind
        // that was asked for.
        container->LoadData(id);
        return container;
    }
    engine::Log::Error("Failed to create container from the default container cargo {0}",
                       cargo::ToString(defaultContainerCargo));
    CargoSpawnPool::StaticReturn(fallback);
    return nullptr;
}

}  // namespace sy

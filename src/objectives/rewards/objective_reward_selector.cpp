/*
 * Runs the reward window from showing to hiding. WindowWillShow pairs the saved ids with
 * containers and fills both the visible queue and waiting_, which OpenNextBox then takes from
 * together. Each container glides to the centre, ArrivedAtCentre passes its box to the opener, and
 * the opener's completion event brings the next container or closes the window. Saving is blocked
 * from before the first glide until the window hides, is disabled or is destroyed, and
 * blockingSave_ pairs the block with its release.
 */
#include "objectives/rewards/objective_reward_selector.h"

#include "economy/shop/queued_container_display.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "objectives/objective_seams.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "objectives/rewards/reward_box_template.h"
#include "objectives/rewards/reward_ui_parts.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/queued_container_rewards.h"
#include "tiles/map_context.h"
#include "trains/carriage/carriage.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(ObjectiveRewardSelector);

namespace {

// Code-made children take the parent's layer and are anchored to its middle, so an anchored
// position counts from the parent's centre.
engine::GameObject& Child(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    engine::ui::RectTransform::Of(go).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return go;
}

engine::Vector2 LocalPoint(engine::Transform& parent, const engine::Vector3& world) {
    const engine::Vector3 local = parent.InverseTransformPoint(world);
    return {local.x, local.y};
}

/// The container on a container object of the window, made a reward container of `id` when it is not yet
/// one (the row beside the XP bar and the window draw containers as plain boxes).
ContainerCargoObject& RewardWindowContainer(engine::GameObject& go, const RewardBoxID& id) {
    if (auto* container = go.GetComponent<ContainerCargoObject>()) return *container;
    auto& container = go.AddComponent<ContainerCargoObject>();
    ContainerCargoObject::RewardForCargo option;
    option.boxName = id.rewardName;
    container.optionsToChooseWhenSpawned.push_back(std::move(option));
    container.LoadData(id);
    return container;
}

}  // namespace

ObjectiveRewardSelector& ObjectiveRewardSelector::Build(engine::GameObject& root) {
    engine::ui::RectTransform::Of(root).StretchToParent();
    // A dim backdrop that takes every tap.
    auto& backdrop = root.AddComponent<engine::ui::Image>();
    backdrop.SetColor({0.08f, 0.1f, 0.18f, 0.82f});
    root.AddComponent<engine::ui::Button>();

    engine::GameObject& row = Child("Queue", root.transform());
    engine::ui::RectTransform& rowRect = engine::ui::RectTransform::Of(row);
    rowRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rowRect.SetSizeDelta({480.0f, 90.0f});
    rowRect.SetAnchoredPosition({0.0f, 70.0f});
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 12.0f;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childControlHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& queue = row.AddComponent<ContainerBoxToOpenQueue>();
    engine::GameObject& cell = Child("Slot", row.transform());
    engine::ui::RectTransform::Of(cell).SetSizeDelta({70.0f, 70.0f});
    // The cell's width in the row comes from this preferred width, which ContainerQueueSlot lowers
    // as it shrinks so that the neighbours close up.
    auto& cellLayout = cell.AddComponent<engine::ui::LayoutElement>();
    cellLayout.preferredW = 70.0f;
    cellLayout.preferredH = 70.0f;
    queue.slot = &cell.AddComponent<ContainerQueueSlot>();
    // The cell is only a template: it stays inactive, and TakeContainers activates the copies.
    cell.SetActive(false);

    engine::GameObject& centre = Child("Centre", root.transform());
    engine::GameObject& focus = Child("Focus", root.transform());
    // The focus point and the reward point share one spot, so a reward appears where its box was
    // opened.
    reward_ui::Place(focus, {0.0f, 40.0f});
    engine::GameObject& rewardPoint = Child("RewardPoint", root.transform());
    reward_ui::Place(rewardPoint, {0.0f, 40.0f});
    auto& opener = root.AddComponent<RewardBoxOpener>();
    opener.containerFocusAttachPoint = &focus.transform();
    opener.rewardAttachPoint = &rewardPoint.transform();

    // Added last, when the queue, the centre and the opener exist and can be handed to it.
    auto& window = root.AddComponent<ObjectiveRewardSelector>();
    window.boxOpener = &opener;
    window.containersToBeOpened = &queue;
    window.containerCentre = &centre.transform();
    // The containers keep their size on the way to the centre, which they reach in 0.4 s.
    window.containerCentering.claimContainerAnimData.duration = 2.5f;
    return window;
}

void ObjectiveRewardSelector::Start() {
    UIMultiStateWindow::Start();
    // This event belongs to the class rather than to one opener, so the subscription does not
    // depend on boxOpener being set. It is kept in completed_.
    completed_ = RewardBoxOpener::OnRewardBoxCompleted.Subscribe(
        [this](RewardBoxOpener&) { HandleOnRewardBoxCompleted(); });
    if (auto* button = GetComponent<engine::ui::Button>())
        click_ = button->onClick.Subscribe([this] { HandleOnClick(); });
}

engine::GameObject& ObjectiveRewardSelector::MakeContainer(const RewardBoxID& id, engine::Transform& parent) {
    // An id without a template still gets a container, in plain grey.
    const auto box = RewardBoxTemplate::Find(id.rewardName);
    return reward_ui::MakeBox("Container " + id.rewardName, parent, {56.0f, 44.0f},
                              box ? box->colour : engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
}

void ObjectiveRewardSelector::WindowWillShow() {
    // Saving is held from before the first container glides: it leaves the saved queue when it arrives,
    // which may come before the window has finished showing, and its reward is given only after that.
    Hold();
    PlayerDataStore* save = ActiveSave();
    const std::vector<RewardBoxID> ids =
        save ? save->QueuedRewards().queuedContainerNames : std::vector<RewardBoxID>{};
    std::vector<engine::Ref<engine::GameObject>> shown;
    // The containers are taken off the row, so from here on they belong to this window's queue.
    if (economy::QueuedContainerDisplay* row = MapContext::ContainerRowOf(*this)) shown = row->RemoveAll();
    waiting_.clear();
    std::vector<engine::Ref<engine::GameObject>> containers;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Ids and shown containers are matched by index. With three ids and two containers in the
        // row, the third container is made here under the window; a container that has gone in the
        // meantime is replaced in the same way.
        engine::GameObject* container = i < shown.size() ? shown[i].Get() : nullptr;
        if (!container) container = &MakeContainer(ids[i], transform());
        containers.emplace_back(container);
        // Filled in the same order as the queue, because OpenNextBox takes the front of both and
        // relies on them naming the same container.
        waiting_.push_back({container, ids[i]});
    }
    if (containers.empty()) {
        engine::Log::Error("Entered open box state - but we have no box to open!");
    } else if (ContainerBoxToOpenQueue* queue = containersToBeOpened.Get()) {
        queue->TakeContainers(containers);
        // The first container sets off here, so OnMovingContainerToCentre fires before
        // OnContainerRewardWindowStartedShowing.
        OpenNextBox();
    }
    OnContainerRewardWindowStartedShowing.Invoke();
}

void ObjectiveRewardSelector::WindowDidShow() {
    // Does nothing when WindowWillShow already took the block; it matters when the player's
    // progression was not loaded until now.
    Hold();
}

void ObjectiveRewardSelector::Hold() {
    // blockingSave_ is set only when a block was really taken, so Unblock never releases one this
    // window does not hold.
    if (!PlayerProgression::IsLoaded() || blockingSave_) return;
    PlayerProgression::instance()->BlockSavingOfPlayerData(PlayerProgression::GACHA_REWARD_UNLOCK);
    blockingSave_ = true;
}

void ObjectiveRewardSelector::WindowWillHide() {
    // The block must go before the save request below, since saving is refused while it is held.
    Unblock();
    // The opened boxes left the queue and their rewards were given while saving was held back: they
    // reach the save together now, not at the next routine save.
    if (openedSinceShown_) ObjectiveSeams::RequestSave(SavePriority::PRIORITY_IMMEDIATE);
    openedSinceShown_ = false;
    OnContainerRewardWindowStartedHiding.Invoke();
}

void ObjectiveRewardSelector::WindowDidHide() {
    OnContainerRewardWindowFinishedHiding.Invoke();
}

// Hiding, disabling and destroying all come here; the flag lets only the first of them release the
// block. It is cleared even when the progression is no longer loaded, as there is then nothing to
// release.
void ObjectiveRewardSelector::Unblock() {
    if (!blockingSave_) return;
    blockingSave_ = false;
    if (PlayerProgression::IsLoaded())
        PlayerProgression::instance()->UnblockSavingOfPlayerData(PlayerProgression::GACHA_REWARD_UNLOCK);
}

void ObjectiveRewardSelector::OnDisable() {
    // The base snaps a fade to its end first (which may run the shown hook); the block goes after it.
    UIMultiStateWindow::OnDisable();
    Unblock();
}

void ObjectiveRewardSelector::OnDestroy() {
    // Releases the block if it is still held; after a hide or a disable this does nothing.
    Unblock();
}

void ObjectiveRewardSelector::OpenNextBox() {
    ContainerBoxToOpenQueue* queue = containersToBeOpened.Get();
    if (!queue || waiting_.empty()) return;
    engine::GameObject* container = queue->PopContainer();
    // Copied, because the erase below would leave a reference to the front entry dangling.
    const Waiting next = waiting_.front();
    waiting_.erase(waiting_.begin());
    // The queue may have no container to give; the id alone is enough to make a new one, so the
    // reward is still opened.
    if (!container) container = &MakeContainer(next.id, transform());
    engine::Transform& centre = containerCentre.Get() ? *containerCentre.Get() : transform();
    // The world position is read before the parent changes and turned into the centre's
    // coordinates, so the container starts its glide from where it was instead of jumping.
    const engine::Vector3 world = container->transform().position();
    container->transform().SetParent(&centre);
    reward_ui::Place(*container, LocalPoint(centre, world));
    ContainerCargoObject& cargo = RewardWindowContainer(*container, next.id);
    // The routine ends by calling ArrivedAtCentre with the box. MakeBox is called only for a
    // container that has no box template of its own.
    engine::StartRoutine(
        *this, containerCentering.CenterContainer(
                   cargo, [this](RewardBox* box) { ArrivedAtCentre(box); },
                   [this](ContainerCargoObject& c, engine::Transform& at) { return MakeBox(c, at); }));
    OnMovingContainerToCentre.Invoke();
}

RewardBox* ObjectiveRewardSelector::MakeBox(ContainerCargoObject& container, engine::Transform& at) const {
    const RewardBoxID id = container.GetBoxID();
    const auto box = RewardBoxTemplate::Find(id.rewardName);
    engine::GameObject& boxObject = reward_ui::MakeBox(
        "RewardBox " + id.rewardName, at, boxSize, box ? box->colour : engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    auto& rewardBox = boxObject.AddComponent<RewardBox>();
    // With no template the box keeps no reward from here; opening a box without one gives nothing
    // and returns null.
    if (box) rewardBox.rewardInBox = box->rewardInBox;
    return &rewardBox;
}

void ObjectiveRewardSelector::ArrivedAtCentre(RewardBox* box) {
    // The container has left the saved queue; saving is held back until the window hides.
    openedSinceShown_ = true;
    if (box) {
        OpenSingleBox(*box);
    } else {
        HandleOnRewardBoxCompleted();  // nothing to open: on to the next container
    }
}

void ObjectiveRewardSelector::OpenSingleBox(RewardBox& box) {
    selectedRewardBox_ = &box;
    if (RewardBoxOpener* opener = boxOpener.Get()) opener->TakeBoxAndOpen(box);
}

// One tap does one step: while a box waits to be opened it hurries the opening, and while a reward
// is shown it clears it. At other times, such as during a glide with no box yet, it does nothing.
void ObjectiveRewardSelector::HandleOnClick() {
    RewardBoxOpener* opener = boxOpener.Get();
    if (!opener) return;
    if (opener->HasBoxToOpen()) {
        opener->OpenQuick();
    } else if (opener->IsShowingReward()) {
        opener->ClearReward();
    }
}

void ObjectiveRewardSelector::HandleOnRewardBoxCompleted() {
    selectedRewardBox_ = nullptr;
    // Between containers the window stays up and saving stays blocked; only an empty waiting_
    // leads to closing.
    if (!waiting_.empty()) {
        OpenNextBox();
        return;
    }
    // A window without states fades itself out, the counterpart of OpenWindow; one with states
    // closes through CloseWindow.
    if (activeStates.empty())
        FadeOut();
    else
        CloseWindow();
}

}  // namespace sy::objectives

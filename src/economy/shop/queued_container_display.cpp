/*
 * Keeps a row of container boxes in step with the save's queue and eases each box into its slot.
 * rewardBoxes_ holds the boxes in order, and its first boxesDisplayedElsewhere_ entries are the
 * lent ones, so slot numbers count from the first box not lent. Adding, lending and returning all
 * go through ReparentBox, which leaves a Move that Update plays out over the next frames. The
 * save's queue is appended to here but not shortened: lending or removing boxes leaves it as it
 * is.
 */
#include "economy/shop/queued_container_display.h"

#include <algorithm>
#include <functional>

#include "economy/shop/container_box_view.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "playerdata/save/active_save.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(QueuedContainerDisplay);

namespace {

// Eases in and out over 0 to 1: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
float QueueSineInOut(float t) {
    return 0.5f - 0.5f * std::cos(t * engine::Mathf::PI);
}

}  // namespace

// Looked up again on each call instead of being stored, so no pointer outlives a change of save.
// Callers must handle null.
QueuedContainerRewards* QueuedContainerDisplay::SavedQueue() {
    PlayerDataStore* save = ActiveSave();
    return save ? &save->QueuedRewards() : nullptr;
}

void QueuedContainerDisplay::Start() {
    started_ = true;
    boxesDisplayedElsewhere_ = 0;
    if (QueuedContainerRewards* queue = SavedQueue()) {
        int index = 0;
        for (const RewardBoxID& id : queue->queuedContainerNames) {
            engine::Transform* slot = GetNextTransform(index++);
            rewardBoxes_.emplace_back(&CreateContainerCargoFromID(id, slot ? *slot : transform()));
        }
    }
    // The boxes already sit under their slots; this call gives them the moves that grow them from
    // scale 0 to full size.
    UpdateBoxPositions();
}

// A negative index, one past the attach points, or an attach point that is gone all lead to the
// overflow point. That may be null too, so callers fall back to the row's own transform.
engine::Transform* QueuedContainerDisplay::GetNextTransform(int index) const {
    if (index >= 0 && index < static_cast<int>(attachpoints.size())) {
        if (engine::Transform* t = attachpoints[static_cast<std::size_t>(index)].Get()) return t;
    }
    return overflowAttachPoint.Get();
}

engine::GameObject& QueuedContainerDisplay::CreateContainerCargoFromID(const RewardBoxID& id,
                                                                       engine::Transform& parent) {
    // Grows into view from scale 0.
    return ContainerBoxView::Create(id, parent, containerSize, gameObject().layer, 0.0f);
}

void QueuedContainerDisplay::QueueRewardBoxForCollection(const RewardBoxID& id, engine::Transform* start) {
    if (QueuedContainerRewards* queue = SavedQueue()) queue->queuedContainerNames.push_back(id);
    ShowQueuedRewardBox(id, start);
}

void QueuedContainerDisplay::ShowQueuedRewardBox(const RewardBoxID& id, engine::Transform* start) {
    // Before the row has started, its start shows the save's whole queue, this one with it.
    if (!started_) return;
    // The box is made under its starting place first, because ReparentBox takes the start of the
    // flight from where the box is then.
    engine::Transform* from = start ? start : GetNextTransform(0);
    engine::GameObject& box = CreateContainerCargoFromID(id, from ? *from : transform());
    AnimateContainerIntoPosition(box, reparentTweenData);
}

void QueuedContainerDisplay::QueueRewardBoxForCollection(engine::GameObject& container,
                                                         const RewardBoxID& id) {
    if (QueuedContainerRewards* queue = SavedQueue()) queue->queuedContainerNames.push_back(id);
    // A box made elsewhere may be on another layer; it takes the row's, as boxes created here do.
    container.layer = gameObject().layer;
    AnimateContainerIntoPosition(container, collectTweenData);
}

void QueuedContainerDisplay::AnimateContainerIntoPosition(engine::GameObject& box,
                                                          const TweenSettings& settings) {
    // The box must be appended before its slot is worked out, since the count includes it. With 3
    // boxes of which 1 is lent, the new one makes 3 shown and takes slot 2.
    rewardBoxes_.emplace_back(&box);
    ReparentBox(box, boxesBeingDisplayed() - 1, settings);
    animationCount_ = boxesBeingDisplayed();
}

void QueuedContainerDisplay::ReparentBox(engine::GameObject& box, int slot, const TweenSettings& settings) {
    // Drops any unfinished move of this box, so that two moves never pull it at once. The new move
    // starts from the box's present place and scale, so an interrupted one carries on without a
    // jump.
    std::erase_if(moves_, [&box](const Move& m) { return m.box.Get() == &box; });
    engine::Transform* target = GetNextTransform(slot);
    if (!target) target = &transform();
    // Keep the place on screen, then move to the slot's origin.
    const engine::Vector3 world = box.transform().position();
    box.transform().SetParent(target);
    const engine::Vector3 local = target->InverseTransformPoint(world);
    ContainerBoxView::Place(box, local);
    moves_.push_back({&box, local, box.transform().localScale, settings, 0.0f});
}

// Gives each box that is not lent a fresh move to its slot. With 3 boxes and 1 lent, boxes 1 and 2
// go to slots 0 and 1.
void QueuedContainerDisplay::UpdateBoxPositions() {
    for (std::size_t i = static_cast<std::size_t>(boxesDisplayedElsewhere_); i < rewardBoxes_.size(); ++i) {
        if (engine::GameObject* box = rewardBoxes_[i].Get())
            ReparentBox(*box, static_cast<int>(i) - boxesDisplayedElsewhere_, reparentTweenData);
    }
    animationCount_ = boxesBeingDisplayed();
}

// The lent box keeps its entry in rewardBoxes_; raising the count is what marks it as lent. The
// result is also null when the box object no longer exists, and the count has gone up even then.
engine::GameObject* QueuedContainerDisplay::BorrowFirstDisplayedContainer() {
    if (boxesBeingDisplayed() <= 0) return nullptr;
    engine::GameObject* box = rewardBoxes_[static_cast<std::size_t>(boxesDisplayedElsewhere_)].Get();
    ++boxesDisplayedElsewhere_;
    animationCount_ = boxesBeingDisplayed();
    if (box) {
        // Without this, Update would go on placing the box while the borrower moves it.
        std::erase_if(moves_, [box](const Move& m) { return m.box.Get() == box; });
        // The world position is read before the parent changes and converted back after, so the
        // box stays where it was on screen.
        const engine::Vector3 world = box->transform().position();
        box->transform().SetParent(&transform());
        ContainerBoxView::Place(*box, transform().InverseTransformPoint(world));
    }
    UpdateBoxPositions();
    return box;
}

// Undoes the latest borrow: the last lent box becomes the first shown one and moves back to slot
// 0, while the others shift up by one. With nothing lent it does nothing.
void QueuedContainerDisplay::ReleaseFirstDisplayedContainer() {
    if (boxesDisplayedElsewhere_ <= 0) return;
    --boxesDisplayedElsewhere_;
    UpdateBoxPositions();
}

std::vector<engine::Ref<engine::GameObject>> QueuedContainerDisplay::RemoveAll() {
    std::vector<engine::Ref<engine::GameObject>> all = std::move(rewardBoxes_);
    // A moved-from vector has no guaranteed contents, so it is cleared before UpdateBoxPositions
    // walks it.
    rewardBoxes_.clear();
    moves_.clear();
    for (auto& box : all) {
        if (engine::GameObject* go = box.Get()) go->transform().SetParent(nullptr);
    }
    boxesDisplayedElsewhere_ = 0;
    UpdateBoxPositions();
    return all;
}

void QueuedContainerDisplay::Update() {
    const float dt = engine::Time::deltaTime();
    int arrived = 0;
    for (Move& m : moves_) {
        m.elapsed += dt;
        engine::GameObject* box = m.box.Get();
        if (!box) continue;
        // The delay makes the quotient negative, which clamps to 0 and holds the box at its start.
        // With delay 0.2 and duration 0.5, an elapsed 0.45 gives t = 0.5. The test on the duration
        // avoids a division by zero.
        const float t = m.settings.duration > 0.0f
                            ? std::clamp((m.elapsed - m.settings.delay) / m.settings.duration, 0.0f, 1.0f)
                            : 1.0f;
        const float k = QueueSineInOut(t);
        // The target is the slot's origin, so the starting offset just shrinks to zero.
        ContainerBoxView::Place(*box, m.fromPosition * (1.0f - k));
        box->transform().localScale = m.fromScale + (engine::Vector3(1.0f) - m.fromScale) * k;
    }
    std::erase_if(moves_, [&arrived](const Move& m) {
        if (m.box.Get() && m.elapsed < m.settings.delay + m.settings.duration) return false;
        ++arrived;
        return true;
    });
    // The events are raised after moves_ has been walked and trimmed, so a listener may add or
    // remove boxes without breaking those loops.
    for (int i = 0; i < arrived; ++i)
        OnContainerAddedToQueue.Invoke();
}

}  // namespace sy::economy

/*
 * Turns each frame's touches, the mouse hover and two keys into calls on UI event handlers.
 * Process hands every touch to ProcessTouch, which updates the PointerEventData kept for that
 * finger, casts a ray and then presses, moves and drags, or releases. Press records which objects
 * took the press and the drag; Drag and Release read those records from the same entry in later
 * frames. ProcessHover does the enter, exit and scroll part for the free mouse under its own id,
 * and ExitAndEnter keeps the hovered chain for both.
 */
#include "engine/ui/events/touch_input_module.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(TouchInputModule);

namespace {
constexpr int HOVER_POINTER = -1;  // the mouse while no button is down
}  // namespace

// Finds or creates the entry for a pointer. A caller may hold the reference while other ids are
// added, because inserting into a std::map moves no existing entry; erasing this id ends it.
PointerEventData& TouchInputModule::Data(int id) {
    auto [it, fresh] = pointers_.try_emplace(id);
    if (fresh) it->second.pointerId = id;
    return it->second;
}

const PointerEventData* TouchInputModule::GetPointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

// False for a pointer with no entry, and also when the object it entered is no longer alive.
bool TouchInputModule::IsPointerOverGameObject(int id) const {
    const PointerEventData* e = GetPointerData(id);
    return e && e->pointerEnter.IsAlive();
}

// The first hit counts as what the pointer is over. With no hits the result is reset, so an object
// from the previous frame does not linger as the target.
void TouchInputModule::Raycast(EventSystem& system, PointerEventData& e) {
    system.RaycastAll(e, hits_);
    e.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

// Moves the pointer from its recorded chain of hovered objects to the target and its parents; a
// null target gives an empty chain, so everything hovered exits. With icon, button and panel
// hovered, moving to a label directly under panel exits icon, then button, and enters label, while
// panel hears nothing.
void TouchInputModule::ExitAndEnter(PointerEventData& e, GameObject* target) {
    // Still over the same object with the same parents (a resting pointer, every frame): nothing to tell.
    std::size_t depth = 0;
    bool same = e.pointerEnter.id() == (target ? target->id() : ObjectId{});
    // Compared level by level, because the target can stay the same while reparenting swaps an
    // ancestor, and that must still send exits and enters.
    for (Transform* t = target ? &target->transform() : nullptr; t && same; t = t->parent(), ++depth)
        same = depth < e.hovered.size() && e.hovered[depth].id() == t->gameObject().id();
    // The loop stops at the top of the new chain, so a longer recorded chain would pass unnoticed
    // without the size check.
    if (same && depth == e.hovered.size()) return;

    // The chain of objects from the target up: the pointer is inside each of them.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    const auto contains = [](const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& g) {
        return std::find(v.begin(), v.end(), g) != v.end();
    };
    // A copy, as the handlers below receive e: both loops compare with the chain as it was before
    // they ran.
    const std::vector<Ref<GameObject>> old = e.hovered;
    for (const auto& g : old) {
        if (contains(chain, g)) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(g.Get(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Walked backwards so that parents hear the enter before their children; the exits above run
    // from the innermost object outwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (contains(old, *it)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(),
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    // Stored last, so during the calls e still holds the previous chain and the previous
    // pointerEnter.
    e.hovered = std::move(chain);
    e.pointerEnter = target;
}

// Works from the ray cast already stored in e, so Raycast has to run first. The objects found here
// decide who hears the later drag, up and click.
void TouchInputModule::Press(EventSystem& system, PointerEventData& e) {
    e.eligibleForClick = true;
    e.delta = Vector2(0.0f);
    e.dragging = false;
    e.used = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    ExitAndEnter(e, over);

    // Pressing elsewhere than the selection deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system.currentSelectedGameObject()) {
        // Done before the down event, so a handler that selects its own object there keeps the
        // selection.
        system.SetSelectedGameObject(nullptr);
    }
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles only clicks still becomes pointerPress, which Release requires before
    // it sends a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed && pressed == e.lastPress.Get() && now - e.clickTime < doubleClickTime) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = over;
    e.lastPress = pressed;
    // Looked up apart from the press: a button inside a scrolling list can own the press while the
    // list owns the drag.
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void TouchInputModule::Drag(EventSystem& system, PointerEventData& e) {
    GameObject* drag = e.pointerDrag.Get();
    if (!drag) return;
    if (!e.dragging) {
        const float threshold = e.useDragThreshold ? static_cast<float>(system.pixelDragThreshold) : 0.0f;
        // Measured from the press point, not from the last frame, so slow movement adds up. With a
        // threshold of 10 and a press at (100, 100), (106, 107) is about 9.2 away and waits, while
        // (106, 108) is 10 away and begins the drag. A zero threshold would pass at once, so it
        // also asks for movement in this frame.
        if (glm::distance(e.pressPosition, e.position) < threshold ||
            (threshold == 0.0f && e.delta == Vector2(0.0f)))
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // An object that took both press and drag keeps its press, so lifting over it can still click
    // after a drag.
    if (e.pointerPress.Get() != drag) {
        // The drag takes the pointer over: the press ends without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (e.delta != Vector2(0.0f)) {
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

void TouchInputModule::Release(PointerEventData& e, bool cancelled) {
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    if (cancelled) {
        ExecuteEvents::Execute<IPointerCancelHandler>(
            e.pointerPress.Get(), [&](IPointerCancelHandler& h) { h.OnPointerCancel(e); });
        // An object that took both press and drag hears the cancel only once.
        if (e.pointerDrag.Get() != e.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerCancelHandler>(
                e.pointerDrag.Get(), [&](IPointerCancelHandler& h) { h.OnPointerCancel(e); });
        }
    } else {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // The click needs the nearest click handler at the lifting point to be the very object
        // that took the press. If a child took it with a down handler and only its parent handles
        // clicks, no click is sent.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (e.pointerPress.IsAlive() && e.pointerPress.Get() == clickHandler && e.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                e.pointerPress.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
        if (e.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        }
    }
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.dragging = false;
    e.pointerDrag.Reset();
    ExitAndEnter(e, nullptr);
}

PointerEventData* TouchInputModule::FindData(int id) {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<Touch> TouchInputModule::CurrentTouches() const {
    return Input::touches();  // a copy: handlers may inject input
}

void TouchInputModule::CancelTouches(EventSystem* system) {
    for (auto& [id, e] : pointers_) {
        // Remembered because these fingers may still be reported in later frames, and ProcessTouch
        // would open new entries for them. The hover pointer is no finger and has no lift that
        // would take its id off the list.
        if (id != HOVER_POINTER &&
            std::find(cancelledFingers_.begin(), cancelledFingers_.end(), id) == cancelledFingers_.end())
            cancelledFingers_.push_back(id);
        ExitAndEnter(e, nullptr);
    }
    pointers_.clear();
    if (system) system->SetSelectedGameObject(nullptr);
}

void TouchInputModule::ProcessTouch(EventSystem& system, const Touch& t) {
    if (auto it = std::find(cancelledFingers_.begin(), cancelledFingers_.end(), t.fingerId);
        it != cancelledFingers_.end()) {
        // A finger that was down when its touches were cancelled: nothing until it is pressed again.
        if (t.phase == TouchPhase::Began) {
            cancelledFingers_.erase(it);
        } else {
            // The lift takes the finger off the list but is itself swallowed, so no release
            // follows.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) cancelledFingers_.erase(it);
            return;
        }
    }
    PointerEventData& e = Data(t.fingerId);
    // A new entry's position is zero, so a press at (400, 300) would otherwise count as a move of
    // that size.
    e.delta = t.phase == TouchPhase::Began ? Vector2(0.0f) : t.position - e.position;
    e.position = t.position;
    Raycast(system, e);
    if (t.phase == TouchPhase::Began) {
        Press(system, e);
        return;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        // Movement in the lifting frame still counts as drag.
        if (t.phase == TouchPhase::Ended) Drag(system, e);
        Release(e, t.phase == TouchPhase::Canceled);
        // Erased only after Release has finished, because e refers to this entry.
        pointers_.erase(t.fingerId);
        return;
    }
    ExitAndEnter(e, e.pointerCurrentRaycast.gameObject.Get());
    Drag(system, e);
}

void TouchInputModule::ProcessHover(EventSystem& system) {
    // Without a mouse over the window (a touch screen, a headless round, the mouse gone off the window)
    // nothing hovers: what the mouse was over hears it leave, and no ray is cast for it.
    if (!Input::mousePresent()) {
        if (auto it = pointers_.find(HOVER_POINTER); it != pointers_.end()) {
            ExitAndEnter(it->second, nullptr);
            pointers_.erase(it);
        }
        return;
    }
    PointerEventData& hover = Data(HOVER_POINTER);
    hover.delta = Input::mousePosition() - hover.position;
    hover.position = Input::mousePosition();
    Raycast(system, hover);
    ExitAndEnter(hover, hover.pointerCurrentRaycast.gameObject.Get());
    if (Input::mouseScrollDelta() != Vector2(0.0f)) {
        hover.scrollDelta = Input::mouseScrollDelta();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hover.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(hover); });
    }
}

void TouchInputModule::Process(EventSystem& system) {
    const std::vector<Touch> touches = CurrentTouches();
    bool mouseDown = false;
    for (const Touch& t : touches) {
        // Finger 0 is the mouse with its button down. While it is listed, even in the frame it
        // lifts, hovering waits.
        if (t.fingerId == 0) mouseDown = true;
        ProcessTouch(system, t);
    }

    if (!mouseDown) ProcessHover(system);

    // Read after the touches, so a press that changed the selection in this frame decides who
    // hears the keys.
    GameObject* selected = system.currentSelectedGameObject();
    if (selected && Input::GetKeyDown(Key::Return)) {
        BaseEventData e;
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(e); });
    }
    if (selected && Input::GetKeyDown(Key::Escape)) {
        BaseEventData e;
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(e); });
    }
}

}  // namespace engine::ui

/*
 * Makes a scene object start a tutorial when clicked. Read stores the path and loads the tutorial,
 * Start resolves the path once the scene can be searched and subscribes to the click, and
 * HandleClick queues the tutorial if nothing else is pending. The target may be another object, so
 * the subscription is held here and released in OnDestroy.
 */
#include "tutorials/conditions/show_tutorial_on_button_press.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "tiles/map_context.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnButtonPress);

void ShowTutorialOnButtonPress::Read(const engine::FieldReader& r) {
    r.Read("button", buttonPath);
    if (!r.Has("kickOffTutorial")) return;
    const std::string path = r.Get<std::string>("kickOffTutorial");
    kickOffTutorial = engine::Resources::Load<TutorialData>(path);
    // A missing tutorial is logged and the component kept; HandleClick then returns false on every
    // press.
    if (!kickOffTutorial)
        engine::Log::Error("{0}: field '{1}': no tutorial '{2}'; the button does nothing", r.file(),
                           r.FieldPath("kickOffTutorial"), path);
}

void ShowTutorialOnButtonPress::Start() {
    // With no path given, the component's own object is the button.
    engine::GameObject* target = &gameObject();
    if (!buttonPath.empty()) {
        // The part before the first slash names an object looked up in the world, the rest a path
        // below it: "Root/Panel/Play" finds "Root", then "Panel/Play" under its transform. Without
        // a slash, find gives npos, substr returns the whole string, and the root itself is the
        // target.
        const std::size_t slash = buttonPath.find('/');
        const std::string rootName = buttonPath.substr(0, slash);
        engine::GameObject* root =
            engine::World::Current() ? engine::World::Current()->Find(rootName) : nullptr;
        engine::Transform* found = root && slash != std::string::npos
                                       ? root->transform().Find(buttonPath.substr(slash + 1))
                                       : nullptr;
        // Null here covers a missing world, root or child alike.
        target = slash == std::string::npos ? root : (found ? &found->gameObject() : nullptr);
        if (!target) {
            engine::Log::Error("ShowTutorialOnButtonPress '{0}': field 'button': no object '{1}'",
                               gameObject().name, buttonPath);
            return;
        }
    }
    engine::ui::Button* b = target->GetComponent<engine::ui::Button>();
    if (!b) {
        // A click reaches the new button only if a graphic on the object can be hit by pointer
        // raycasts, so that is turned on. An object that already has a Button keeps its graphic's
        // setting.
        if (auto* graphic = target->GetComponent<engine::ui::Graphic>()) graphic->raycastTarget = true;
        b = &target->AddComponent<engine::ui::Button>();
    }
    button = b;
    clicked_ = b->onClick.Subscribe([this] { HandleClick(); });
}

void ShowTutorialOnButtonPress::OnDestroy() {
    // The callback captures this, and the button may outlive the component, so a later click would
    // otherwise call into a destroyed object.
    clicked_.Reset();
}

bool ShowTutorialOnButtonPress::HandleClick() {
    // A tutorial already waiting in the queue holds it, whether or not the map's runner is up to say so.
    if (!kickOffTutorial || TutorialQueue::HasTutorialQueued() ||
        MapContext::IsMapTutorialQueuedOrRunningOn(MapContext::Of(*this)))
        return false;
    TutorialQueue::QueueTutorial(kickOffTutorial);
    // Asks the queue again instead of assuming success, so true means a tutorial is waiting after
    // the call.
    return TutorialQueue::HasTutorialQueued();
}

}  // namespace sy

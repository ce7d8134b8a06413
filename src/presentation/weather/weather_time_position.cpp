/*
 * Moves its object onto a marker object chosen by the hour. Read stores the authored ranges and
 * marker names in two parallel lists, Awake turns the names into references, and Update passes
 * WeatherManager's current hour to PlaceFor, which copies the marker's pose.
 */
#include "presentation/weather/weather_time_position.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/weather/weather_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(WeatherTimePosition);

void WeatherTimePosition::Read(const engine::FieldReader& r) {
    // Both lists are emptied together because index i in one must stay the same entry as index i
    // in the other.
    times.clear();
    names_.clear();
    for (const engine::FieldReader& e : r.Array("times")) {
        TimeObject entry;
        e.Read("time", entry.time);
        times.push_back(entry);
        names_.push_back(e.Get<std::string>("obj", std::string()));
    }
}

void WeatherTimePosition::Awake() {
    // An object without a parent searches its own children instead.
    engine::Transform* root = transform().parent() ? transform().parent() : &transform();
    for (std::size_t i = 0; i < names_.size() && i < times.size(); ++i) {
        // An entry without a name is skipped without an error, and a reference that is already
        // alive is kept.
        if (names_[i].empty() || times[i].obj.IsAlive()) continue;
        if (engine::Transform* found = GameObjectUtils::FindChildRecursively(*root, names_[i]))
            times[i].obj = &found->gameObject();
        else
            engine::Log::Error(this, "WeatherTimePosition: no object named '{0}' (field 'times[{1}].obj')",
                               names_[i], i);
    }
}

void WeatherTimePosition::Update() {
    PlaceFor(WeatherManager::CurrentTimeOfDay());
}

bool WeatherTimePosition::PlaceFor(float hours) {
    for (const TimeObject& entry : times) {
        // There is no wrap over midnight here: a range from 20 to 5 holds no hour. Where ranges
        // share an end, such as 5 to 9 and 9 to 17, hour 9 goes to the earlier entry.
        if (hours < entry.time.from || hours > entry.time.to) continue;
        const engine::GameObject* target = entry.obj.Get();
        // An entry whose object is gone does not end the search, so a later overlapping entry can
        // still match.
        if (!target) continue;
        transform().SetPosition(target->transform().position());
        transform().SetRotation(target->transform().rotation());
        return true;
    }
    return false;
}

}  // namespace sy

/*
 * Reads an object's attachment points, resolves them to transforms and queues the object with the
 * decorator. Read keeps only ids and paths, Awake turns the paths into references below this
 * object, and OnEnable registers it. The decorator looks at the resolved list later, when it
 * empties its queue.
 */
#include "presentation/dressing/decorated.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/dressing/decorator.h"

namespace sy::EventDressing {

SY_REGISTER_COMPONENT(Decorated);

// Copies only the authored paths. The resolved transforms belong to the other object, and the
// registered flag starts false, so the copy finds its own points and registers itself.
Decorated::Decorated(const Decorated& other) : Behaviour(other), authored_(other.authored_) {}

void Decorated::Read(const engine::FieldReader& r) {
    authored_.clear();
    for (const engine::FieldReader& a : r.Array("attachments")) {
        const nlohmann::json& v = a.json().contains("id") ? a.json()["id"] : nlohmann::json();
        // An integer id becomes text so that IdNamed handles both forms: 9 and "Level_RoofRidges"
        // give the same id.
        const std::string name =
            v.is_number_integer() ? std::to_string(v.get<int>()) : a.Get<std::string>("id");
        const std::optional<Attachment::Id> id = Attachment::IdNamed(name);
        if (!id) a.Fail("id", "unknown attachment id '" + name + "'");
        authored_.push_back({*id, a.Get<std::vector<std::string>>("transforms", {})});
    }
}

void Decorated::Awake() {
    // A copy made in code may already hold its attachments; authored ones are found below the object.
    for (const AuthoredAttachment& a : authored_) {
        Attachment attachment;
        attachment.id = a.id;
        for (const std::string& path : a.paths) {
            engine::Transform* t = path.empty() ? &transform() : transform().Find(path);
            if (!t) {
                engine::Log::Error(this, "Decorated '{0}' has no attachment point '{1}'", gameObject().name,
                                   path);
                continue;
            }
            attachment.transforms.emplace_back(t);
        }
        // Kept even when no path was found; such an attachment has no transforms and receives no
        // decorations.
        attachments.push_back(std::move(attachment));
    }
}

void Decorated::OnEnable() {
    // Registers once only: decorations are added to what already hangs there, so switching the
    // object off and on would otherwise dress it twice.
    if (registered_) return;
    // Without a decorator (a scene run on its own) nothing dresses the object.
    if (!Decorator::IsInitialised() && !Decorator::GetPrefab()) return;
    if (Decorator* decorator = Decorator::instance()) {
        decorator->Register(*this);
        registered_ = true;
    }
}

}  // namespace sy::EventDressing

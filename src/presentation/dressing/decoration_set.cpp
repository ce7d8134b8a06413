/*
 * Loads a decoration theme into a list of entries, each pairing an attachment id with its object
 * templates, and looks the templates up by id. Bad ids are reported through the reader's Fail,
 * while a template that does not load only shortens its entry's list.
 */
#include "presentation/dressing/decoration_set.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy::EventDressing {

SY_REGISTER_DATA_ASSET(DecorationSet);

namespace {

// Accepts the id as a name or an integer. The key must be present, since at() throws without it,
// and the final dereference relies on Fail not returning.
Attachment::Id ReadAttachmentId(const engine::FieldReader& r, std::string_view key) {
    const nlohmann::json& v = r.json().at(std::string(key));
    const std::string name = v.is_number_integer() ? std::to_string(v.get<int>()) : r.Get<std::string>(key);
    const std::optional<Attachment::Id> id = Attachment::IdNamed(name);
    if (!id) r.Fail(key, "unknown attachment id '" + name + "'");
    return *id;
}

}  // namespace

void DecorationSet::Read(const engine::FieldReader& r) {
    decorations.clear();
    for (const engine::FieldReader& e : r.Array("decorations")) {
        Entry entry;
        if (!e.Has("attachmentId")) e.Fail("attachmentId", "missing");
        entry.attachmentId = ReadAttachmentId(e, "attachmentId");
        for (const std::string& path : e.Get<std::vector<std::string>>("decorations", {})) {
            // A template that cannot be loaded is logged by the resources and left out.
            if (auto prefab = engine::Resources::Load<engine::Prefab>(path))
                entry.decorations.push_back(prefab);
        }
        decorations.push_back(std::move(entry));
    }
}

// Duplicate ids are not merged: the first entry wins. The pointer leads into this set's own list,
// so it must not be kept across a new Read. An entry whose templates all failed to load gives an
// empty list, not null.
const std::vector<std::shared_ptr<engine::Prefab>>* DecorationSet::Get(Attachment::Id attachmentId) const {
    for (const Entry& e : decorations)
        if (e.attachmentId == attachmentId) return &e.decorations;
    return nullptr;
}

}  // namespace sy::EventDressing

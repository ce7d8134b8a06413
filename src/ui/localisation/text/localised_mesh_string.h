#pragma once
// LocalisedMeshString: a key into a table of 3D text meshes: its mesh and its text in the table's language
// in use (without a table: no mesh, and the key itself as the text). Equal when the keys and the tables are.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui/localisation/text/localised_meshes.h"

namespace sy {

class LocalisedMeshString {
  public:
    LocalisedMeshString() = default;
    explicit LocalisedMeshString(std::string key, std::shared_ptr<LocalisedMeshes> table = nullptr)
        : key(std::move(key)), meshLookup(std::move(table)) {}

    std::string key;
    std::shared_ptr<LocalisedMeshes> meshLookup;
    const std::string& Key() const { return key; }

    std::shared_ptr<engine::Mesh> mesh() const { return meshLookup ? meshLookup->GetMesh(key) : nullptr; }
    std::string ToString() const { return meshLookup ? meshLookup->Get(key) : key; }
    operator std::string() const { return ToString(); }  // NOLINT: a key reads as its text

    bool operator==(const LocalisedMeshString& o) const { return key == o.key && meshLookup == o.meshLookup; }
};

}  // namespace sy

template <>
struct std::hash<sy::LocalisedMeshString> {
    std::size_t operator()(const sy::LocalisedMeshString& s) const {
        return (std::hash<std::string>()(s.key) * 31) ^ std::hash<const void*>()(s.meshLookup.get());
    }
};

#pragma once
// ActionProperty: an action named by a method of the decision maker that owns it, authored as a name.
// Each decision maker class lists the methods an action may name (ActionMethods); a name that its class
// lacks is refused when the data is read, with an error naming the file and the field, and the property
// stays empty, so the mistake shows once at load rather than at every decision. An empty property does
// nothing when invoked.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
using ActionMethods = std::vector<std::pair<std::string_view, void (T::*)()>>;

class ActionProperty {
  public:
    ActionProperty() = default;
    explicit ActionProperty(std::string name) : methodName(std::move(name)) {}

    std::string methodName;

    bool empty() const { return methodName.empty(); }

    /// The method of T named `name`, or null.
    template <typename T>
    static void (T::*Find(std::string_view name))() {
        for (const auto& [n, m] : T::ActionMethodTable())
            if (n == name) return m;
        return nullptr;
    }

    /// Reads the name at `key` (missing: stays as it is). Returns false, logged and left empty, when T has
    /// no method of that name.
    template <typename T>
    bool Read(const engine::FieldReader& r, std::string_view key) {
        std::string name = r.Get<std::string>(key, methodName);
        if (!name.empty() && !Find<T>(name)) {
            engine::Log::Error(
                "{0}", engine::AssetError(r.file(), r.FieldPath(key),
                                          "no action method '" + name + "' on " + std::string(T::kTypeName))
                           .what());
            methodName.clear();
            return false;
        }
        methodName = std::move(name);
        return true;
    }

    /// Calls the named method on `target`; an empty property does nothing.
    template <typename T>
    void Invoke(T& target) const {
        if (methodName.empty()) return;
        if (auto m = Find<T>(methodName)) {
            (target.*m)();
            return;
        }
        engine::Log::Error("Can not invoke method, {0} does not exist on the target object {1}!", methodName,
                           std::string(T::kTypeName));
    }
};

}  // namespace sy

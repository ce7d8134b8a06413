#pragma once
// TrainComponentDataTypes: the component data classes by the type name that authored records give
// ({"type": "ComponentEngineData", ...}). A registered class is also a data asset type, so shared
// component data can live in files of their own and be named by resource path instead.
//
//   SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentEngineData);   // at namespace scope in its .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

class TrainComponentData;

class TrainComponentDataTypes {
  public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<TrainComponentData>()> create;
    };

    template <typename T>
    static bool Register(std::string name) {
        engine::DataAssetTypes::Register<T>(name);
        Add(Entry{std::move(name), std::type_index(typeid(T)),
                  [] { return std::shared_ptr<TrainComponentData>(new T()); }});
        return true;
    }
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    /// The registered name of the data's run-time class, or "?" when it is not registered.
    static std::string_view NameOf(const TrainComponentData& data);

    /// One record: an object naming its "type" (read in place; its asset name is its "name", else the
    /// type name), or the resource path of a component data asset. Throws AssetError naming the file and
    /// field for an unknown or wrong type, a missing asset or a malformed record.
    static std::shared_ptr<TrainComponentData> ReadRecord(const engine::FieldReader& element);
    /// The records of the array `key`; a record that cannot be read is logged and left out.
    static std::vector<std::shared_ptr<TrainComponentData>> ReadList(const engine::FieldReader& r,
                                                                     std::string_view key);
    /// As ReadRecord for an optional single member `key`; null when missing or unreadable (logged).
    static std::shared_ptr<TrainComponentData> ReadOptional(const engine::FieldReader& r,
                                                            std::string_view key);

  private:
    static void Add(Entry e);
};

}  // namespace sy

#define SY_REGISTER_TRAIN_COMPONENT_DATA(Type)                                                           \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredTrainComponentData_, __COUNTER__) = \
        ::sy::TrainComponentDataTypes::Register<Type>(#Type)

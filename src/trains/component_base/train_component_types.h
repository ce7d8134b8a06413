#pragma once
// TrainComponentTypes: component classes by name, so that component data can name the class it
// configures before or without including it.
//
//   SY_REGISTER_TRAIN_COMPONENT(TrainEngine);   // at namespace scope in the component's .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/type_registry.h"

namespace sy {

class TrainComponent;

class TrainComponentTypes {
  public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<TrainComponent>()> create;
    };

    template <typename T>
    static bool Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)),
                  [] { return std::shared_ptr<TrainComponent>(new T()); }});
        return true;
    }
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);

  private:
    static void Add(Entry e);
};

}  // namespace sy

#define SY_REGISTER_TRAIN_COMPONENT(Type)                                                            \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredTrainComponent_, __COUNTER__) = \
        ::sy::TrainComponentTypes::Register<Type>(#Type)

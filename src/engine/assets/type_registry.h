#pragma once
// Type registries: a type name in authored data → how to make, read and copy it.
//
//   SY_REGISTER_COMPONENT(TrackGate);      // at namespace scope in the component's .cpp
//   SY_REGISTER_DATA_ASSET(TrainDefinition);
//
// A registered type may define `void Read(const engine::FieldReader&)` to take its authored fields.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/field_reader.h"

namespace engine {

class Component;
class GameObject;
class DataAsset;
namespace detail {
template <typename T>
void NoteHandlers(T& c);  // in component.h, which every component's class brings
}  // namespace detail

template <typename T>
concept ReadsFields = requires(T& t, const FieldReader& r) {
    t.Read(r);
};

class ComponentTypes {
  public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const FieldReader&)> read;
        std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty when not copyable
    };

    template <typename T>
    static bool Register(std::string name) {
        Entry e{std::move(name), std::type_index(typeid(T)), nullptr, nullptr, nullptr};
        if constexpr (std::is_default_constructible_v<T>) {
            e.create = [] {
                auto c = std::make_unique<T>();
                detail::NoteHandlers(*c);
                return std::unique_ptr<Component>(std::move(c));
            };
        }
        if constexpr (ReadsFields<T>) {
            e.read = [](Component& c, const FieldReader& r) { static_cast<T&>(c).Read(r); };
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            e.clone = [](const Component& c) {
                auto copy = std::make_unique<T>(static_cast<const T&>(c));
                detail::NoteHandlers(*copy);
                return std::unique_ptr<Component>(std::move(copy));
            };
        }
        Add(std::move(e));
        return true;
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    /// The registered type names, in registration order.
    static std::vector<std::string> Names();
    /// A copy of `c` with its authored state, or nullptr (logged) when its type can't be copied.
    static std::unique_ptr<Component> Clone(const Component& c);

  private:
    static void Add(Entry e);
};

class DataAssetTypes {
  public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<DataAsset>()> create;
    };

    template <typename T>
    static bool Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)),
                  [] { return std::shared_ptr<DataAsset>(new T()); }});
        return true;
    }
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    /// The registered type names, in registration order.
    static std::vector<std::string> Names();

  private:
    static void Add(Entry e);
};

}  // namespace engine

#define SY_REGISTER_CONCAT_(a, b) a##b
#define SY_REGISTER_CONCAT(a, b) SY_REGISTER_CONCAT_(a, b)
#define SY_REGISTER_COMPONENT(Type)                                                             \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredComponent_, __COUNTER__) = \
        ::engine::ComponentTypes::Register<Type>(#Type)
#define SY_REGISTER_COMPONENT_AS(Type, Name)                                                    \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredComponent_, __COUNTER__) = \
        ::engine::ComponentTypes::Register<Type>(Name)
#define SY_REGISTER_DATA_ASSET(Type)                                                            \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT(kRegisteredDataAsset_, __COUNTER__) = \
        ::engine::DataAssetTypes::Register<Type>(#Type)

#pragma once
// SingletonScriptableObject<T>: one data asset of T, loaded on first use from the resource named after T
// and kept loaded.
#include <memory>

#include "core/singletons/singleton_name.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
class SingletonScriptableObject : public engine::DataAsset {
  public:
    /// Loads on first use; null (with a logged error) while the asset is missing.
    static T* instance() {
        Init();
        return Slot().get();
    }

    static void Init() {
        std::shared_ptr<T>& slot = Slot();
        if (slot) return;
        const std::string name = SingletonName<T>();
        std::shared_ptr<T> loaded;
        if (engine::Resources::Exists(name)) loaded = engine::Resources::Load<T>(name);
        if (!loaded) {
            engine::Log::Error("Failed to find resource '{0}'", name);
            return;
        }
        slot = std::move(loaded);
        static_cast<SingletonScriptableObject*>(slot.get())->OnInit();
    }

    static bool IsInitialised() { return Slot() != nullptr; }

  protected:
    virtual void OnInit() {}

  private:
    // Kept for the whole process and never freed: the asset must outlive the engine's object table,
    // which static destruction would tear down first.
    static std::shared_ptr<T>& Slot() {
        static auto* instance = new std::shared_ptr<T>();
        return *instance;
    }
};

}  // namespace sy

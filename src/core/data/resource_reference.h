#pragma once
// ResourceReference<T>: a data asset's or scene object's link to a heavy asset by its resource path, loaded
// on demand (at once or in the background), shared through a cache per asset type and unloaded on request.
//
// The cache holds only what was found: a path that named nothing is looked up again on the next load, so an
// asset added later (downloaded, generated) is still found. T is a data asset type (templates are
// engine::Prefab) or engine::TextAsset.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/data/resource_reference_async.h"
#include "core/utils/action_utils.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/event/event.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
class ResourceReference {
  public:
    /// Raised when the asset becomes available (with nullptr when a background load found nothing).
    engine::Event<std::shared_ptr<T>> OnResourceLoaded;

    std::string resourceName;  // the asset's resource path, set when the data is authored

    ResourceReference() = default;
    explicit ResourceReference(std::string path) : resourceName(std::move(path)) {}
    // A copy refers to the same path and asset; it has its own event and no pending load.
    ResourceReference(const ResourceReference& o) : resourceName(o.resourceName), _resource(o._resource) {}
    ResourceReference& operator=(const ResourceReference& o) {
        resourceName = o.resourceName;
        _resource = o._resource;
        return *this;
    }

    const std::shared_ptr<T>& resource() const { return _resource; }
    bool HasResourceToLoad() const { return !resourceName.empty(); }
    bool IsLoaded() const { return _resource != nullptr; }
    bool IsLoading() const { return !IsLoaded() && resourceLoadingRequest != nullptr; }

    /// Loads the asset now (from the cache when another reference loaded it) and raises OnResourceLoaded
    /// when it is there. Does nothing when the asset is already held.
    void Load() {
        if (IsLoaded()) return;
        auto& lookup = ResourceLookup();
        if (auto it = lookup.find(resourceName); it != lookup.end()) {
            _resource = it->second;
        } else if (HasResourceToLoad()) {
            _resource = LoadFromResources();
            if (_resource) lookup[resourceName] = _resource;
        }
        if (_resource) ActionUtils::CallSafe(OnResourceLoaded, _resource);
    }

    /// Load, then the asset (nullptr when there is none).
    std::shared_ptr<T> LoadResource() {
        Load();
        return _resource;
    }

    /// Takes the asset from the cache at once when it is there; otherwise starts a background load that the
    /// scene's AsyncResourceManager reports back. Without a manager the asset is loaded at once (logged).
    void LoadAsync() {
        if (!IsLoaded()) {
            auto& lookup = ResourceLookup();
            if (auto it = lookup.find(resourceName); it != lookup.end()) _resource = it->second;
        }
        if (IsLoaded()) {
            ActionUtils::CallSafe(OnResourceLoaded, _resource);
            return;
        }
        AsyncResourceManager* manager = AsyncResourceManager::instance();
        if (!manager) {
            engine::Log::Error("No AsyncResourceManager to load '{0}' in the background; loading it now",
                               resourceName);
            Load();
            if (!_resource) ActionUtils::CallSafe(OnResourceLoaded, _resource);
            return;
        }
        if constexpr (std::is_same_v<T, engine::TextAsset>) {
            resourceLoadingRequest = engine::Resources::LoadTextAsync(resourceName);
        } else {
            resourceLoadingRequest = engine::Resources::LoadAsync(resourceName);
        }
        // The reference may be gone by the time the load finishes (its data asset unloaded).
        std::weak_ptr<int> alive = lifeToken;
        manager->TrackRequest(resourceLoadingRequest, [this, alive](const engine::ResourceRequest& request) {
            if (!alive.expired()) HandleOnRequestFinished(request);
        });
    }

    /// A background load has finished: takes its asset (nullptr when it is not a T), caches it unless the
    /// path is cached already, and raises OnResourceLoaded.
    void HandleOnRequestFinished(const engine::ResourceRequest& request) {
        resourceLoadingRequest.reset();
        _resource = request.As<T>();
        if (_resource) ResourceLookup().emplace(resourceName, _resource);
        ActionUtils::CallSafe(OnResourceLoaded, _resource);
    }

    /// Drops the asset from memory and from the cache; references that still hold it keep their copy.
    void Unload() {
        if (!IsLoaded()) return;
        engine::Resources::Unload(resourceName);
        _resource.reset();
        ResourceLookup().erase(resourceName);
    }

    /// Whether the cache of T holds `path` (what the cache sharing is tested by).
    static bool IsCached(const std::string& path) { return ResourceLookup().count(path) > 0; }

    template <typename J>
    friend void from_json(const J& j, ResourceReference& r) {
        r = ResourceReference(j.is_string() ? j.template get<std::string>()
                                            : j.at("resourceName").template get<std::string>());
    }

  private:
    std::shared_ptr<T> LoadFromResources() const {
        if constexpr (std::is_same_v<T, engine::TextAsset>) {
            return engine::Resources::LoadText(resourceName);
        } else {
            return engine::Resources::Load<T>(resourceName);
        }
    }

    static std::map<std::string, std::shared_ptr<T>>& ResourceLookup() {
        static std::map<std::string, std::shared_ptr<T>> lookup;  // shared by every reference of T
        return lookup;
    }

    std::shared_ptr<T> _resource;
    std::shared_ptr<engine::ResourceRequest> resourceLoadingRequest;
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};

using GameObjectResourceReference = ResourceReference<engine::Prefab>;
using ScriptableObjectResourceReference = ResourceReference<engine::DataAsset>;

}  // namespace sy

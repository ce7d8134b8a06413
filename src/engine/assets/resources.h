#pragma once
// Resources: assets by path under the data folder, loaded once and shared.
//
// Load<T>("trains/basic") reads data/trains/basic.json. A missing or malformed resource returns nullptr
// and is logged once per path; a file that appears later is still found (misses are not remembered).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/data_asset.h"

namespace engine {

class ResourceRequest {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    std::shared_ptr<Object> asset() const { return asset_; }
    template <typename T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

  private:
    friend class Resources;
    bool done_ = false;
    std::string path_;
    std::shared_ptr<Object> asset_;
    int kind_ = 0;
};

class Resources {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, TextAsset>) {
            return std::dynamic_pointer_cast<T>(LoadText(path));
        } else {
            static_assert(std::is_base_of_v<DataAsset, T>, "Load<T> reads data assets and text assets");
            std::shared_ptr<DataAsset> a = LoadAsset(path);
            if (!a) return nullptr;
            auto t = std::dynamic_pointer_cast<T>(a);
            if (!t) WrongType(path, typeid(T).name());
            return t;
        }
    }
    /// Starts a load that completes over the next frame (ResourceRequest::isDone).
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadTextAsync(std::string_view path);

    /// Makes an asset built in code loadable under `path` (tests, generated content).
    static void Add(std::string_view path, std::shared_ptr<Object> asset);
    static bool Exists(std::string_view path);
    /// Drops every cached asset that nothing else holds.
    static int UnloadUnusedAssets();
    static void Unload(std::string_view path);
    static void Clear();
    /// Completes pending async requests; the engine calls it once a frame.
    static void TickAsync();

    static std::shared_ptr<DataAsset> LoadAsset(std::string_view path);
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    /// Parses a data asset from JSON text; `file` names it in errors. Throws AssetError.
    static std::shared_ptr<DataAsset> ParseAsset(const std::string& text, const std::string& file);

  private:
    static void WrongType(std::string_view path, const char* wanted);
};

}  // namespace engine

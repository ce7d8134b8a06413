/*
 * Finds assets by path in one process-wide cache and reads them from the data folder when they are
 * not there. LoadAsset parses JSON into the registered type that its "type" field names, LoadText
 * takes a file as it is, and both put only successful loads in the cache. Async requests are just
 * queued; TickAsync later runs them through the same two loaders, on the thread that calls it. The
 * shared state has no lock.
 */
#include "engine/assets/resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/assets/data_dir.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root = DefaultDataDir();
    // Keyed by the path as asked for, not by the file: "trains/basic" and "trains/basic.json" read
    // one file but make two entries. Data and text assets share the map.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> cache;
    std::set<std::string, std::less<>> reported;  // paths whose failure was logged already
    std::vector<std::shared_ptr<ResourceRequest>> pending;
};

ResourceState& ResourceStateInstance() {
    static ResourceState state;  // the process's one asset cache
    return state;
}

// On failure errno tells the caller why, or is 0 when no reason was given. An empty file succeeds
// with empty text.
bool ReadFile(const std::filesystem::path& p, std::string& out) {
    std::error_code ec;
    // On some platforms a folder opens as a stream without an error, so it is refused before that.
    if (std::filesystem::is_directory(p, ec)) {
        errno = EISDIR;
        return false;
    }
    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void ReportOnce(std::string_view path, const std::string& message) {
    auto& s = ResourceStateInstance();
    if (s.reported.find(path) != s.reported.end()) return;
    s.reported.emplace(path);
    // The message goes in as an argument, so braces in a path or a parser's error are not read as
    // format fields.
    Log::Error("{0}", message);
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    ResourceStateInstance().root = std::move(root);
    // Otherwise assets cached from the old folder would still answer for the new one.
    Clear();
}

const std::filesystem::path& Resources::Root() {
    return ResourceStateInstance().root;
}

std::shared_ptr<DataAsset> Resources::ParseAsset(const std::string& text, const std::string& file) {
    // The reader points into this local tree, so Read must copy whatever the asset keeps.
    const nlohmann::json j = ParseJsonText(text, file);
    FieldReader r(j, file);
    const std::string type = r.Get<std::string>("type");
    const DataAssetTypes::Entry* entry = DataAssetTypes::Find(type);
    if (!entry) r.Fail("type", "unknown data asset type '" + type + "'");
    std::shared_ptr<DataAsset> asset = entry->create();
    asset->Read(r);
    asset->OnLoaded();
    return asset;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view path) {
    auto& s = ResourceStateInstance();
    if (auto it = s.cache.find(path); it != s.cache.end()) {
        auto a = std::dynamic_pointer_cast<DataAsset>(it->second);
        // A text asset cached under this path does not count: the load goes on and, if it
        // succeeds, replaces it.
        if (a) return a;
    }
    std::filesystem::path file = s.root / std::string(path);
    // Appended, not substituted: "maps/v1.2" becomes "maps/v1.2.json".
    if (file.extension() != ".json") file += ".json";
    std::string text;
    if (!ReadFile(file, text)) {
        // A file that is there but cannot be read (permissions, a folder) is not reported as missing.
        const int why = errno;
        std::error_code ec;
        // The second test also catches a path that runs through a plain file, where the error is
        // ENOTDIR but nothing is there either.
        if (why == ENOENT || !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            ReportOnce(path, fmt::format("Resource not found: {0} ({1})", path, file.string()));
        } else {
            ReportOnce(path, fmt::format("Resource {0} cannot be read ({1}): {2}", path, file.string(),
                                         std::strerror(why ? why : EIO)));
        }
        return nullptr;
    }
    try {
        auto asset = ParseAsset(text, file.string());
        asset->resourcePath = std::string(path);
        if (asset->name.empty()) asset->name = file.stem().string();
        // Reached only after Read and OnLoaded, so a malformed file is read afresh at the next
        // request.
        s.cache[std::string(path)] = asset;
        // Forgets the earlier failure, so that a new one after this success is logged again.
        s.reported.erase(std::string(path));
        return asset;
    } catch (const AssetError& e) {
        ReportOnce(path, e.what());
        return nullptr;
    }
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    auto& s = ResourceStateInstance();
    if (auto it = s.cache.find(path); it != s.cache.end()) {
        if (auto t = std::dynamic_pointer_cast<TextAsset>(it->second)) return t;
    }
    const std::filesystem::path base = s.root / std::string(path);
    // The exact name is tried first, then the endings in this order: with both names.csv and
    // names.txt present, "names" gives the CSV.
    for (const char* ext : {"", ".csv", ".txt", ".json"}) {
        std::filesystem::path file = base;
        if (*ext) file += ext;
        std::string text;
        if (std::filesystem::is_regular_file(file) && ReadFile(file, text)) {
            auto t = std::make_shared<TextAsset>();
            t->name = base.filename().string();
            t->text = std::move(text);
            s.cache[std::string(path)] = t;
            return t;
        }
    }
    ReportOnce(path, fmt::format("Resource not found: {0}", path));
    return nullptr;
}

void Resources::WrongType(std::string_view path, const char* wanted) {
    ReportOnce(path, fmt::format("Resource {0} is not of the requested type ({1})", path, wanted));
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto r = std::shared_ptr<ResourceRequest>(new ResourceRequest());
    r->path_ = std::string(path);
    r->kind_ = 0;
    ResourceStateInstance().pending.push_back(r);
    return r;
}

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(std::string_view path) {
    auto r = LoadAsync(path);
    r->kind_ = 1;
    return r;
}

void Resources::TickAsync() {
    // The list is taken out before the loop, so a request made while an asset loads joins the new
    // list and waits for the next tick.
    auto pending = std::move(ResourceStateInstance().pending);
    ResourceStateInstance().pending.clear();
    for (auto& r : pending) {
        if (r->kind_ == 1) {
            r->asset_ = LoadText(r->path_);
        } else {
            r->asset_ = LoadAsset(r->path_);
        }
        // Also set when the load failed; the asset is then null.
        r->done_ = true;
    }
}

void Resources::Add(std::string_view path, std::shared_ptr<Object> asset) {
    // Must come before the pointer is moved into the cache.
    if (auto* d = dynamic_cast<DataAsset*>(asset.get())) d->resourcePath = std::string(path);
    ResourceStateInstance().cache[std::string(path)] = std::move(asset);
}

bool Resources::Exists(std::string_view path) {
    auto& s = ResourceStateInstance();
    if (s.cache.find(path) != s.cache.end()) return true;
    std::filesystem::path file = s.root / std::string(path);
    if (std::filesystem::is_regular_file(file)) return true;
    file += ".json";
    return std::filesystem::is_regular_file(file);
}

int Resources::UnloadUnusedAssets() {
    int n = 0;
    auto& cache = ResourceStateInstance().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means that only the cache holds it. One pass may not free everything: if
        // "b" holds "a", "a" is passed over with a count of 2 before "b" goes, and is dropped by
        // the next call.
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void Resources::Unload(std::string_view path) {
    auto& cache = ResourceStateInstance().cache;
    // Present holders keep their asset; the next load makes a separate one.
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void Resources::Clear() {
    ResourceStateInstance().cache.clear();
    ResourceStateInstance().reported.clear();
    ResourceStateInstance().pending.clear();
}

}  // namespace engine

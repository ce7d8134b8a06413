#pragma once
// SharedWhileHeld: things made on demand (meshes, materials) and shared by key while anyone holds them.
// Entries are held weakly, so that a thing goes when its last holder does and is made again when next
// asked for. Use one per kind of thing, kept where its makers are (a static in their file).
#include <map>
#include <memory>

namespace engine {

template <typename Key, typename T>
class SharedWhileHeld {
  public:
    /// The thing under `key`, made by `make()` when nobody holds one.
    template <typename Make>
    std::shared_ptr<T> Get(const Key& key, Make&& make) {
        std::weak_ptr<T>& slot = entries_[key];
        std::shared_ptr<T> held = slot.lock();
        if (!held) {
            held = make();
            slot = held;
        }
        return held;
    }

  private:
    std::map<Key, std::weak_ptr<T>> entries_;
};

}  // namespace engine

#pragma once
// Scene: a set of root objects loaded from one scene file (or made at run time).
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return handle_ != 0; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

  private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

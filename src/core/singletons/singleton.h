#pragma once
// Singleton<T>: one plain object of T for the whole process, made by Init or SafeInit.
//
//   class BackEnd : public Singleton<BackEnd> { protected: void OnInit() override; };
#include <memory>

#include "engine/log/log.h"

namespace sy {

template <typename T>
class Singleton {
  public:
    virtual ~Singleton() = default;

    /// The object, or null before Init. Never creates one.
    static T* instance() { return _instance.get(); }

    /// Makes the object, registers it and then runs its OnInit (which may read instance()).
    static void Init() {
        if (_instance) {
            engine::Log::Error("Singleton::Init() called more than once!");
            return;
        }
        Create();
    }

    /// As Init, but quietly does nothing when the object exists.
    static void SafeInit() {
        if (!_instance) Create();
    }

  protected:
    Singleton() = default;
    virtual void OnInit() = 0;

  private:
    static void Create() {
        _instance = std::make_unique<T>();
        static_cast<Singleton*>(_instance.get())->OnInit();
    }

    static inline std::unique_ptr<T> _instance;
};

}  // namespace sy

#pragma once

#include "engine/core/Engine.h"

namespace engine {

// The managers' single-instance pattern. A manager derives from Component and from
// SingleInstance<itself>, and calls ClaimInstance() first thing in Awake:
//
//     class SoundManager : public Component, public SingleInstance<SoundManager> {
//         void Awake() override { if (!ClaimInstance()) return; ... }
//     };
template <class T>
class SingleInstance {
public:
    // The registered instance; else the first live one in the loaded scenes, which is then
    // registered; else null.
    static T* Instance() {
        if (!Engine::Exists()) {
            return nullptr;
        }
        Engine& engine = Engine::Current();
        if (T* registered = engine.Instances().Find<T>()) {
            return registered;
        }
        T* found = engine.Scenes().FindObjectOfType<T>();
        if (found != nullptr) {
            engine.Instances().Register(found);
        }
        return found;
    }

protected:
    // Registers this one, unless another is registered: then this one's object is destroyed
    // and the answer is false.
    bool ClaimInstance() {
        T& self = static_cast<T&>(*this);
        InstanceRegistry& registry = self.GetEngine().Instances();
        if (T* registered = registry.Find<T>(); registered != nullptr && registered != &self) {
            Destroy(self.GetGameObject());
            return false;
        }
        registry.Register(&self);
        return true;
    }
};

}  // namespace engine

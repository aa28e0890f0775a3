#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // False while the scene is still being loaded and once its unloading has begun.
    bool IsLoaded() const { return state_ == State::Loaded; }

    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // "Root/Child/…" from one of this scene's roots; null if none.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;

    Engine& engine_;
    std::string name_;
    enum class State { Loading, Loaded, Unloading } state_ = State::Loading;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

enum class LoadMode {
    Single,    // replaces every loaded scene (objects that survive scene loads stay)
    Additive,  // on top of the loaded scenes; the active scene stays
};

// Scenes by name, built by registered builders. Loads and unloads are asynchronous: each
// requested one is carried out at the start of a later frame, one per frame, in order.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> RegisteredNames() const;

    AsyncOperation LoadAsync(std::string_view name, LoadMode mode);
    AsyncOperation UnloadAsync(std::string_view name);
    // Lets asset caches drop what no scene uses; completes even when nobody listens.
    AsyncOperation ReleaseUnreferencedAssets();
    Event<> OnReleaseUnreferencedAssets;

    // An empty scene, loaded at once; it becomes active when no scene is. For tests and tools.
    Scene& CreateScene(std::string name);

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene);
    // (previous active scene's name, new active scene's name); "" for none.
    Event<const std::string&, const std::string&> OnActiveSceneChanged;

    Scene* Find(std::string_view name) const;
    // Loaded scenes in load order, then the scene of the objects that survive scene loads.
    std::vector<Scene*> LoadedScenes() const;

    // Moves a root object (and its children) out of its scene, so that no load removes it.
    void SurviveSceneLoads(GameObject& root);

    // The first object at "Root/Child/…" in any loaded scene.
    GameObject* FindObject(std::string_view path) const;
    // The first active object with `tag`, depth first through the loaded scenes.
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Called by the engine at the start of each frame.
    void CarryOutNextRequest();
    // Destroys every scene at once; the engine's last step.
    void UnloadEverything();

private:
    struct Request {
        enum class Kind { Load, Unload, ReleaseAssets } kind;
        std::string name;
        LoadMode mode = LoadMode::Single;
        Scene* scene = nullptr;
        AsyncOperation operation;
    };

    void Load(const Request& request);
    void Unload(const Request& request);
    void DestroyScene(Scene& scene);
    void ChangeActive(Scene* scene, const std::string& previous);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    std::deque<Request> requests_;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) {
                if (!match->IsBeingDestroyed()) {
                    found.push_back(match);
                }
            }
        }
    }
    return found;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine

/*
 * Keeps the scenes and carries out queued loads, unloads and asset releases, one for each call of
 * CarryOutNextRequest. LoadAsync and UnloadAsync only create or mark a scene and queue a request
 * pointing at it; the building and destroying happen when the request reaches the front. A scene's
 * state decides what sees it: LoadedScenes and the object searches skip scenes that are loading or
 * unloading. Objects that survive loads live in a separate scene outside scenes_, which no request
 * destroys.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const std::string kSurvivorsSceneName = "DontDestroyOnLoad";
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), survivors_(std::make_unique<Scene>(engine, kSurvivorsSceneName)) {
    // No builder runs for this scene, so it is marked as loaded by hand.
    survivors_->state_ = Scene::State::Loaded;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    // A second registration under the same name replaces the builder, also for loads already
    // queued, since Load looks it up by name.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

AsyncOperation SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    AsyncOperation operation;
    if (!IsRegistered(name)) {
        Log("Scene \"" + std::string(name) + "\" cannot be loaded: no such scene");
        operation.Complete(false);
        return operation;
    }
    // The scene exists from now on in the Loading state, so its place in scenes_ follows the order
    // of requests and UnloadAsync can already find it.
    scenes_.push_back(std::make_unique<Scene>(engine_, std::string(name)));
    requests_.push_back(
        {Request::Kind::Load, std::string(name), mode, scenes_.back().get(), operation});
    return operation;
}

AsyncOperation SceneManager::UnloadAsync(std::string_view name) {
    AsyncOperation operation;
    Scene* scene = Find(name);
    if (scene == nullptr) {
        Log("Scene \"" + std::string(name) + "\" cannot be unloaded: it is not loaded");
        operation.Complete(false);
        return operation;
    }
    // Marked at once, so Find passes over it: with two scenes of one name, a second UnloadAsync
    // takes the other.
    scene->state_ = Scene::State::Unloading;
    requests_.push_back({Request::Kind::Unload, scene->Name(), LoadMode::Single, scene, operation});
    return operation;
}

AsyncOperation SceneManager::ReleaseUnreferencedAssets() {
    AsyncOperation operation;
    requests_.push_back({Request::Kind::ReleaseAssets, {}, LoadMode::Single, nullptr, operation});
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(engine_, std::move(name)));
    Scene& scene = *scenes_.back();
    scene.state_ = Scene::State::Loaded;
    if (active_ == nullptr) {
        ChangeActive(&scene, {});
    }
    return scene;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (&scene != active_ && scene.IsLoaded() && &scene != survivors_.get()) {
        ChangeActive(&scene, active_ != nullptr ? active_->Name() : std::string());
    }
}

void SceneManager::ChangeActive(Scene* scene, const std::string& previous) {
    active_ = scene;
    const std::string next = scene != nullptr ? scene->Name() : std::string();
    OnActiveSceneChanged.Raise(previous, next);
}

Scene* SceneManager::Find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name && scene->state_ != Scene::State::Unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->IsLoaded()) {
            loaded.push_back(scene.get());
        }
    }
    loaded.push_back(survivors_.get());
    return loaded;
}

void SceneManager::SurviveSceneLoads(GameObject& root) {
    if (root.Parent() != nullptr) {
        Log("Only a root object can survive scene loads: " + root.Path());
        return;
    }
    if (&root.GetScene() == survivors_.get()) {
        return;
    }
    // Ownership passes through `moved`, so `root` stays alive between leaving its old scene and
    // joining the surviving one.
    std::unique_ptr<GameObject> moved = root.DetachFromSiblings();
    moved->MoveToScene(*survivors_);
    survivors_->roots_.push_back(std::move(moved));
}

GameObject* SceneManager::FindObject(std::string_view path) const {
    for (const Scene* scene : LoadedScenes()) {
        if (GameObject* found = scene->Find(path)) {
            return found;
        }
    }
    return nullptr;
}

namespace {
GameObject* FindActiveWithTag(GameObject& object, std::string_view tag) {
    // An inactive or dying object hides its whole subtree, even a child with the tag.
    if (!object.ActiveInHierarchy() || object.IsBeingDestroyed()) {
        return nullptr;
    }
    if (object.CompareTag(tag)) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActiveWithTag(object.Child(i), tag)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            if (GameObject* found = FindActiveWithTag(*root, tag)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneManager::CarryOutNextRequest() {
    if (requests_.empty()) {
        return;
    }
    // Taken off the queue before it runs, so requests made meanwhile line up behind and
    // DestroyScene's sweep sees just those still waiting.
    Request request = std::move(requests_.front());
    requests_.pop_front();
    switch (request.kind) {
        case Request::Kind::Load:
            Load(request);
            break;
        case Request::Kind::Unload:
            // Null when DestroyScene has already removed the scene, for example through a Single
            // load queued earlier; the unload still completes with true.
            if (request.scene != nullptr) {
                Unload(request);
            }
            break;
        case Request::Kind::ReleaseAssets:
            OnReleaseUnreferencedAssets.Raise();
            break;
    }
    request.operation.Complete(true);
}

void SceneManager::Load(const Request& request) {
    // Copied before the loop, as DestroyScene clears active_ and frees the scene. Replacing active
    // A with B thus raises ("A", "B") once, after B is built.
    const std::string previousActive = active_ != nullptr ? active_->Name() : std::string();
    if (request.mode == LoadMode::Single) {
        // LoadedScenes returns a copy, so DestroyScene can erase from scenes_ during the loop.
        for (Scene* other : LoadedScenes()) {
            if (other != request.scene && other != survivors_.get()) {
                DestroyScene(*other);
            }
        }
    }
    {
        const Engine::ConstructionScope construction(engine_);
        builders_.at(request.name)(*request.scene);
    }
    request.scene->state_ = Scene::State::Loaded;
    if (request.mode == LoadMode::Single || active_ == nullptr) {
        ChangeActive(request.scene, previousActive);
    }
}

void SceneManager::Unload(const Request& request) {
    const bool wasActive = request.scene == active_;
    // Copied because DestroyScene frees the scene that holds the name.
    const std::string name = request.scene->Name();
    DestroyScene(*request.scene);
    if (wasActive) {
        // Falls back to the earliest remaining loaded scene; with none left, the active scene is
        // null and its name "".
        const auto remaining = std::find_if(scenes_.begin(), scenes_.end(),
                                            [](const auto& scene) { return scene->IsLoaded(); });
        ChangeActive(remaining != scenes_.end() ? remaining->get() : nullptr, name);
    }
}

void SceneManager::DestroyScene(Scene& scene) {
    scene.state_ = Scene::State::Unloading;
    if (&scene == active_) {
        // Listeners are not told here; Load and Unload raise the change once a successor is known.
        active_ = nullptr;
    }
    // back() is read afresh each round, because DestroyNow takes the root out of this list.
    while (!scene.roots_.empty()) {
        engine_.Lifecycles().DestroyNow(*scene.roots_.back());
    }
    // A pending unload of this scene has nothing left to do.
    for (Request& request : requests_) {
        if (request.scene == &scene && request.kind == Request::Kind::Unload) {
            request.scene = nullptr;
        }
    }
    // Frees the scene: `scene` must not be used after this.
    std::erase_if(scenes_, [&scene](const auto& owned) { return owned.get() == &scene; });
}

void SceneManager::UnloadEverything() {
    // Requests hold raw pointers to the scenes about to go, so they are dropped first.
    requests_.clear();
    while (!scenes_.empty()) {
        DestroyScene(*scenes_.back());
    }
    while (!survivors_->roots_.empty()) {
        engine_.Lifecycles().DestroyNow(*survivors_->roots_.back());
    }
}

}  // namespace engine

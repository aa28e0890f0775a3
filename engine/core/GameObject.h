#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A named node of a scene: a transform, components, child objects in sibling order, a tag and
// an active flag. Objects are created by their scene or their parent and owned by them.
class GameObject : public Lifetime {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject();

    Engine& GetEngine() const { return engine_; }
    Scene& GetScene() const { return *scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return destroying_; }

    // --- hierarchy
    GameObject& CreateChild(std::string name);
    GameObject* Parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `keepWorld` is false. A null parent
    // makes the object a root of the scene it is in.
    void SetParent(GameObject* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by names separated by '/', such as "Panel/Title"; null if none.
    GameObject* Find(std::string_view path) const;
    // "Root/Panel/Title": how scripts and logs name an object.
    std::string Path() const;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene& scene);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    std::unique_ptr<GameObject> DetachFromSiblings();
    // Stops as soon as `visit` returns false; returns false then.
    template <class T, class Visit>
    bool VisitComponentsInChildren(bool includeInactive, Visit& visit) const;

    Engine& engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Ends `object`, its components and its children at the end of this frame.
void Destroy(GameObject& object);

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

template <class T, class Visit>
bool GameObject::VisitComponentsInChildren(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !visit(match)) {
            return false;
        }
    }
    for (const auto& child : children_) {
        if (!child->VisitComponentsInChildren<T>(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&found](T* match) {
        found = match;
        return false;
    };
    VisitComponentsInChildren<T>(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    auto visit = [&matches](T* match) {
        matches.push_back(match);
        return true;
    };
    VisitComponentsInChildren<T>(includeInactive, visit);
    return matches;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (auto* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace engine

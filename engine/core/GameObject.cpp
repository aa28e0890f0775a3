/*
 * Keeps the object tree: each object owns its children and components, and a root is owned by its
 * scene's list. Moving an object takes its owning pointer out of one sibling list and puts it in
 * another. The active state is cached per object and pushed down the tree when a flag or parent
 * changes, and the lifecycle is told about each affected component, which may run handlers at
 * once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go before this object's own lifetime ends.
    children_.clear();
    components_.clear();
    EndLifetime();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) {
        // An unchanged result ends the walk here, since descendants depend only on this cached
        // value. Activating a child under an inactive parent therefore notifies nobody.
        return;
    }
    // Stored before the components are refreshed, because the lifecycle reads it to choose between
    // OnEnable and OnDisable.
    activeInHierarchy_ = active;
    Lifecycle& lifecycle = engine_.Lifecycles();
    // Indices, not iterators: a handler may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!active) {
            component.StopAllRoutines();
        }
        lifecycle.Refresh(component);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // A component added to an object already marked for destruction is marked too, so it never
    // gets Start or Update.
    component->destroying_ = destroying_;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Comes last because it may run Awake at once, which needs the owner set and the component in
    // the list.
    engine_.Lifecycles().Attached(attached);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(engine_, *scene_, std::move(name));
    child->parent_ = this;
    child->activeInHierarchy_ = activeInHierarchy_;
    child->destroying_ = destroying_;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromSiblings() {
    auto& siblings = SiblingList();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    // The caller takes ownership before the erase, which then removes only an empty pointer. The
    // object must be in the list, since the search result isn't checked.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (const auto& child : children_) {
        child->MoveToScene(scene);
    }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Parenting an object to itself or to its own descendant would make a cycle that nothing
    // outside owns.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Must be taken while the old parent is still in place, as the world pose depends on it.
    const Transform::WorldPose pose = transform_.CaptureWorld();
    std::unique_ptr<GameObject> self = DetachFromSiblings();
    parent_ = parent;
    Scene& newScene = parent != nullptr ? *parent->scene_ : *scene_;
    if (&newScene != scene_) {
        MoveToScene(newScene);
    }
    // SiblingList() now follows the new parent_ and scene_, so this is the new list, and the
    // object goes last in it.
    SiblingList().push_back(std::move(self));
    if (keepWorld) {
        transform_.RestoreWorld(pose);
    }
    // Runs once the tree is consistent again, so handlers see the object in its new place.
    RefreshActiveInHierarchy();
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = const_cast<GameObject*>(this)->SiblingList();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<GameObject> self = DetachFromSiblings();
    auto& siblings = SiblingList();
    // The index counts the list without this object. Of three siblings two remain, so an index of
    // 2 or more puts it last.
    const std::size_t clamped = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size());
}

// Follows the first child with each name and never goes back to try a namesake: with two children
// "Panel", only the first is searched for "Title". An empty path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return parent_ == nullptr ? name_ : parent_->Path() + "/" + name_;
}

void Destroy(GameObject& object) {
    object.GetEngine().Lifecycles().RequestDestroy(object);
}

}  // namespace engine

/*
 * Appends new root objects and finds objects by path, matching the first segment here and leaving
 * the rest to the root.
 */
#include "engine/core/Scene.h"

namespace engine {

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(engine_, *this, std::move(name)));
    return *roots_.back();
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() == rootName) {
            // For "A/B/C", root A is asked for "B/C"; only the first root of that name is tried.
            return slash == std::string_view::npos ? root.get()
                                                   : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace engine

/*
 * Translates between objects in the loaded scenes and the text paths that name them. FindByPath
 * walks down from the roots one segment at a time, while UniquePath climbs from an object to its
 * root. Both count same-named siblings over the lists from Roots and Children, and that shared
 * order is what makes an index mean the same in both directions.
 */
#include "src/shell/ObjectPaths.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace tovik {
namespace {

struct Step {
    std::string_view name;
    std::size_t index = 0;
};

// "Name" or "Name[i]"; a malformed index keeps the whole segment as the name.
Step StepOf(std::string_view segment) {
    if (segment.ends_with(']')) {
        const std::size_t open = segment.rfind('[');
        std::size_t index = 0;
        // Without a '[' the sum wraps round to 0, so `first` still points into the segment until
        // the npos check turns it down.
        const char* first = segment.data() + open + 1;
        const char* last = segment.data() + segment.size() - 1;
        if (open != std::string_view::npos && open > 0 && first != last &&
            std::from_chars(first, last, index).ptr == last) {
            return {segment.substr(0, open), index};
        }
    }
    return {segment, 0};
}

std::vector<engine::GameObject*> Roots(const engine::SceneManager& scenes) {
    std::vector<engine::GameObject*> roots;
    for (const engine::Scene* scene : scenes.LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

std::vector<engine::GameObject*> Children(const engine::GameObject& parent) {
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        children.push_back(&parent.Child(i));
    }
    return children;
}

// `step` is a copy whose index counts down on matching names alone. For "Balloon[1]" the first
// Balloon lowers 1 to 0 and the second is returned.
engine::GameObject* Pick(const std::vector<engine::GameObject*>& among, Step step) {
    for (engine::GameObject* object : among) {
        if (object->Name() == step.name && step.index-- == 0) {
            return object;
        }
    }
    return nullptr;
}

// `siblings` must contain `object` itself. Among A, B, A the last becomes "A[1]" and B stays
// plain.
std::string Segment(const engine::GameObject& object,
                    const std::vector<engine::GameObject*>& siblings) {
    std::size_t index = 0;
    std::size_t named = 0;
    for (const engine::GameObject* sibling : siblings) {
        if (sibling->Name() == object.Name()) {
            index = sibling == &object ? named : index;
            ++named;
        }
    }
    return named > 1 ? object.Name() + "[" + std::to_string(index) + "]" : object.Name();
}

}  // namespace

engine::GameObject* FindByPath(const engine::SceneManager& scenes, std::string_view path) {
    engine::GameObject* current = nullptr;
    // The bound includes path.size(), so an empty path or a trailing slash looks for an object
    // with an empty name instead of being skipped.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const Step step = StepOf(path.substr(start, slash - start));
        current = Pick(current == nullptr ? Roots(scenes) : Children(*current), step);
        if (current == nullptr) {
            return nullptr;
        }
        start = slash + 1;
    }
    return current;
}

std::string UniquePath(const engine::GameObject& object, const engine::SceneManager& scenes) {
    const engine::GameObject* parent = object.Parent();
    const std::string segment = Segment(object, parent ? Children(*parent) : Roots(scenes));
    return parent == nullptr ? segment : UniquePath(*parent, scenes) + "/" + segment;
}

}  // namespace tovik

#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// A recipe for an object tree: Instantiate builds a root named after the template under a
// parent and lets the builder fill it in. Awake runs once the whole tree exists.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }

    GameObject& Instantiate(GameObject& parent) const;
    GameObject& Instantiate(Scene& scene) const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine

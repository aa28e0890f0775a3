/*
 * Creates a named root under a parent or in a scene, then runs the stored builder on it.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
GameObject& Build(Engine& engine, GameObject& root, const Template::Builder& builder) {
    // Open for the whole build, so components the builder adds find their later siblings before
    // Awake.
    const Engine::ConstructionScope construction(engine);
    builder(root);
    return root;
}
}  // namespace

GameObject& Template::Instantiate(GameObject& parent) const {
    return Build(parent.GetEngine(), parent.CreateChild(name_), builder_);
}

GameObject& Template::Instantiate(Scene& scene) const {
    GameObject& root = scene.CreateObject(name_);
    return Build(root.GetEngine(), root, builder_);
}

}  // namespace engine

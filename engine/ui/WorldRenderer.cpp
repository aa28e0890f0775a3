#include "engine/ui/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/WorldGraphic.h"

namespace engine::ui {
namespace {

template <class T>
std::vector<T*> EnabledOfType(const SceneManager& scenes) {
    std::vector<T*> found = scenes.FindObjectsOfType<T>();
    std::erase_if(found, [](const T* item) { return !item->Enabled(); });
    return found;
}

}  // namespace

void DrawWorld(render::Renderer& renderer, const SceneManager& scenes) {
    OrthographicCamera* camera = OrthographicCamera::Main(scenes);
    if (camera == nullptr) {
        return;
    }
    camera->SetOutputSize(renderer.OutputSize());
    std::vector<WorldGraphic*> graphics = EnabledOfType<WorldGraphic>(scenes);
    std::stable_sort(graphics.begin(), graphics.end(), [](const auto* a, const auto* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (WorldGraphic* graphic : graphics) {
        graphic->Draw(renderer, *camera);
    }
}

void DrawScenes(render::Renderer& renderer, const SceneManager& scenes) {
    std::vector<Canvas*> canvases = EnabledOfType<Canvas>(scenes);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() < b->SortOrder();
    });
    const OrthographicCamera* camera = OrthographicCamera::Main(scenes);
    const int worldOrder = camera != nullptr ? camera->WorldOrder() : 0;
    const auto front = std::partition_point(canvases.begin(), canvases.end(), [&](const Canvas* c) {
        return c->SortOrder() < worldOrder;
    });
    for (auto it = canvases.begin(); it != front; ++it) {
        (*it)->Draw(renderer);
    }
    DrawWorld(renderer, scenes);
    for (auto it = front; it != canvases.end(); ++it) {
        (*it)->Draw(renderer);
    }
}

}  // namespace engine::ui

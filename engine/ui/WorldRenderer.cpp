/*
 * Draws a frame's world graphics and canvases from back to front. DrawScenes splits the sorted
 * canvases at the main camera's world order and calls DrawWorld between the two parts. DrawWorld
 * sends graphics straight to the renderer, except that those under an enabled StaticLayer are
 * recorded together and handed over in one call.
 */
#include "engine/ui/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/StaticLayer.h"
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
    // Set before any drawing, because graphics work out their pixels through the camera.
    camera->SetOutputSize(renderer.OutputSize());
    std::vector<WorldGraphic*> graphics = EnabledOfType<WorldGraphic>(scenes);
    // The sort is stable so that graphics with equal orders keep the order in which they were
    // found.
    std::stable_sort(graphics.begin(), graphics.end(), [](const auto* a, const auto* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    std::vector<const StaticLayer*> layers;
    layers.reserve(graphics.size());
    for (const WorldGraphic* graphic : graphics) {
        const StaticLayer* layer = graphic->GetGameObject().GetComponentInParent<StaticLayer>();
        layers.push_back(layer != nullptr && layer->Enabled() ? layer : nullptr);
    }
    std::vector<const StaticLayer*> drawn;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const StaticLayer* layer = layers[i];
        if (layer == nullptr) {
            graphics[i]->Draw(renderer, *camera);
            continue;
        }
        // For sorted graphics with layers A, none, A, the first step records both graphics of A,
        // the second draws the plain one over them, and the third is skipped here.
        if (std::ranges::find(drawn, layer) != drawn.end()) {
            continue;
        }
        drawn.push_back(layer);
        render::RecordingRenderer recorder(renderer.OutputSize());
        recorder.BeginFrame({});
        for (std::size_t j = i; j < graphics.size(); ++j) {
            if (layers[j] == layer) {
                graphics[j]->Draw(recorder, *camera);
            }
        }
        renderer.DrawLayer(layer, recorder.Calls());
    }
}

void DrawScenes(render::Renderer& renderer, const SceneManager& scenes) {
    std::vector<Canvas*> canvases = EnabledOfType<Canvas>(scenes);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() < b->SortOrder();
    });
    const OrthographicCamera* camera = OrthographicCamera::Main(scenes);
    const int worldOrder = camera != nullptr ? camera->WorldOrder() : 0;
    // Finds the first canvas not below the world, which relies on the sort above. With canvases at
    // -1, 0 and 2 and a world order of 0, only -1 is drawn behind the world; an equal order lands
    // in front.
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

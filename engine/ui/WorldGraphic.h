#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

class OrthographicCamera;

// Something drawn in the world through the camera. A higher sorting order is drawn later,
// over lower ones; equal orders keep hierarchy order, so later siblings cover earlier ones.
class WorldGraphic : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual void Draw(render::Renderer& renderer, const OrthographicCamera& camera) = 0;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine::ui

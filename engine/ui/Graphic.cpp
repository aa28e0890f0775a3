/*
 * Finds the rectangle on the graphic's own object, afresh at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::Rect() const {
    return GetGameObject().GetComponent<RectTransform>();
}

}  // namespace engine::ui

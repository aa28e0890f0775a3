/*
 * Searches a canvas's tree in the reverse of drawing order, so the first object found is the
 * front-most. The screen point is converted to canvas units once, and the interactable flag is
 * handed down the recursion.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ChildClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Left and bottom edges inside, right and top outside: neighbours never both claim a point.
bool Contains(render::Rect rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.Right() && point.y >= rect.y && point.y < rect.Top();
}

// Checks only whether components are enabled; the caller has already ruled out inactive objects.
bool TakesPointer(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if ((graphic != nullptr && graphic->CatchesPointer()) ||
            dynamic_cast<const TapHandler*>(component.get()) != nullptr ||
            dynamic_cast<const DragHandler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

std::optional<Hit> HitObject(GameObject& object, Vec2 point, bool interactable) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    if (const auto* group = object.GetComponent<OpacityGroup>(); group && group->Enabled()) {
        // Leaving here passes over the object and its whole subtree.
        if (!group->BlocksInput()) {
            return std::nullopt;
        }
        // The flag can only turn false on the way down, so an interactable group inside one that
        // is not stays blocked.
        interactable = interactable && group->Interactable();
    }
    // The clip guards the children alone; the object itself can still be hit outside it.
    const auto* clip = object.GetComponent<ChildClip>();
    if (clip == nullptr || !clip->Enabled() || Contains(clip->ClipRect(), point)) {
        // Last child first, and children before their parent, because they are drawn over it.
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            if (auto hit = HitObject(object.Child(i), point, interactable)) {
                return hit;
            }
        }
    }
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect != nullptr && TakesPointer(object) && Contains(rect->DisplayRect(), point)) {
        return Hit{&object, interactable};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Hit> HitTest(const Canvas& canvas, Vec2 screen) {
    return HitObject(canvas.GetGameObject(), canvas.ScreenToCanvas(screen), true);
}

}  // namespace engine::ui

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerGesture.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WorldPointerTargets.h"

namespace engine::ui {

class Canvas;

// Hands each frame's taps and drags to the UI. One router serves every canvas of the loaded
// scenes, front to back (higher sort order first, then later in the hierarchy first), so that
// an overlay canvas and the canvas under it never both take one tap. Only when no canvas is
// hit does the router ask the world targets, if any are set.
//
// A tap goes to the nearest tap handler at or above the hit object; a drag to the nearest drag
// handler at or above the object under the point where it began, and stays with it until it
// ends, wherever the pointer goes. A hit with no handler above it, or under a group that is
// not interactable, swallows the gesture.
class EventRouter : public Component {
public:
    // Null for none; the targets must outlive the router or be unset first.
    void SetWorldTargets(WorldPointerTargets* targets) { worldTargets_ = targets; }
    WorldPointerTargets* WorldTargets() const { return worldTargets_; }

    // Routes the given gestures; Update routes the input system's gestures of the frame.
    void Route(const std::vector<input::PointerGesture>& gestures);

protected:
    void Update() override;

private:
    struct DragTarget {
        DragHandler* handler = nullptr;
        // Set when the handler is a component: a drag that outlives it goes nowhere.
        std::weak_ptr<const void> lifetime;
        bool guarded = false;

        DragHandler* Live() const;
    };

    template <class Handler>
    Handler* HandlerAt(Vec2 screen) const;
    std::vector<Canvas*> CanvasesFrontToBack() const;

    WorldPointerTargets* worldTargets_ = nullptr;
    DragTarget drag_;
};

}  // namespace engine::ui

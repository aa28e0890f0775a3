/*
 * Converts a pointer event's screen position to world space and moves the piece there; without a
 * main camera the piece stays put.
 */
#include "src/games/teeter/PointerFollow.h"

#include "engine/core/Transform.h"
#include "engine/ui/OrthographicCamera.h"

namespace tovik {

void MoveToPointer(engine::Transform& piece, const engine::ui::PointerEvent& event) {
    if (const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main()) {
        const engine::Vec2 world = camera->ScreenToWorld(event.position);
        piece.SetPosition({world.x, world.y, 0});
    }
}

}  // namespace tovik

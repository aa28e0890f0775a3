/*
 * Reads the current engine's clock as a float, or gives zero without an engine.
 */
#include "src/profiles/GameClockNow.h"

#include "engine/core/Engine.h"

namespace tovik {

float GameClockNow() {
    if (!engine::Engine::Exists()) {
        return 0;
    }
    return static_cast<float>(engine::Engine::Current().Clock().Time());
}

}  // namespace tovik

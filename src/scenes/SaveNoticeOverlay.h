#pragma once

#include "engine/core/GameObject.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class SaveNotice;

// The notice that a child's progress is at stake, under the app's root so that it shows over
// every scene: a dimmed screen with a card holding the message, the data folder and an OK
// button, away until there is something to tell.
SaveNotice& AddSaveNoticeOverlay(engine::GameObject& appRoot, const SceneKit& kit);

}  // namespace tovik

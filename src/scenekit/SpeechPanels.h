#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Rect.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class SpeechRecognizerMenu;
class WordSpelling;

// The animation controllers of content/anim that the speech panels play.
inline constexpr const char* kRobotController = "robot";
inline constexpr const char* kSpeechPanelController = "speech_panel";

// What a speaking game's scene needs before its first level: the speech recognition service and,
// among the scene's menus (AddGameMenus first), the microphone check: the robot, the decibel
// meter, the microphone icon and the status line, laid out on the menus' landscape canvas.
SpeechRecognizerMenu& AddSpeechRecognizerMenu(engine::Scene& scene, const SceneKit& kit);

// The "now you say it" panel at `rect` of `parent` (a canvas object): a card with the word's
// picture and the word, and a microphone that shows while the child is recorded.
WordSpelling& AddWordSpellingPanel(engine::GameObject& parent, const SceneKit& kit,
                                   engine::render::Rect rect);

}  // namespace tovik

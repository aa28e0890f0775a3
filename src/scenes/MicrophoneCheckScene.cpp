/*
 * Lays out the microphone check as a scene of its own on the landscape canvas, and adds last the
 * component that opens the check and leaves afterwards.
 */
#include "src/scenes/MicrophoneCheckScene.h"

#include "src/audio/SoundManager.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/SpeechPanels.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/scenes/MicrophoneCheckPreview.h"

namespace tovik {

void BuildMicrophoneCheckScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    AddGameMenus(scene, kit, kLandscapeCanvas);
    AddSpeechRecognizerMenu(scene, kit);
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
    scene.CreateObject("Preview").AddComponent<MicrophoneCheckPreview>();
}

}  // namespace tovik

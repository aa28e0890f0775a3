#pragma once

#include "engine/speech/PocketsphinxRecognizer.h"
#include "src/shell/App.h"

namespace tovik {

// The device's recognizer on the app's microphone, listening without a hint for the app's
// whole spoken vocabulary in the texts of the current localization. A headless run takes it in
// lockstep with its frames.
App::SpeechFactory DeviceSpeech(engine::speech::PocketsphinxRecognizer::Pace pace);

// The desktop's permissions: the microphone is granted when a capture device opens.
App::PermissionsFactory DevicePermissionsOn();

}  // namespace tovik

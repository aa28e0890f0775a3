#pragma once

#include "src/shell/App.h"

namespace tovik {

// The device's recognizer on the app's microphone, listening without a hint for the app's
// whole spoken vocabulary in the texts of the current localization.
App::SpeechFactory DeviceSpeech();

// The desktop's permissions: the microphone is granted when a capture device opens.
App::PermissionsFactory DevicePermissionsOn();

}  // namespace tovik

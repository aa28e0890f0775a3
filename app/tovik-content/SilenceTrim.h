#pragma once

#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

// The clip without the near-silence a synthesizer leaves before and after the speech, but for
// a short margin so that no sound starts or stops abruptly. Games wait a clip's length before
// their next step, so trailing silence would be a pause nobody chose.
MonoClip TrimSilence(MonoClip clip);

}  // namespace tovik::content

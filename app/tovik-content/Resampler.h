#pragma once

#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

// The clip at another sample rate, low-passed below the lower of the two Nyquist limits so
// that neither downsampling nor a pitch shift folds high frequencies back into the voice.
MonoClip Resample(const MonoClip& clip, int targetRate);

}  // namespace tovik::content

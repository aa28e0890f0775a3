#pragma once

#include <optional>

#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

// The typical fundamental frequency of the voiced parts of a clip, in Hz (70 to 500): the
// median over its loud frames of the strongest autocorrelation lag. Nullopt when no frame is
// loud enough to carry a pitch.
std::optional<double> EstimatePitch(const MonoClip& clip);

}  // namespace tovik::content

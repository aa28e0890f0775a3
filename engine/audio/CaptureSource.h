#pragma once

#include <vector>

namespace engine::audio {

// Where a recording's sound comes from: a capture device, or a stand-in for one.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;

    // Appends to `out` the mono samples, at the recording's rate, that arrived during the
    // last `unscaledSeconds` of real time.
    virtual void Collect(double unscaledSeconds, std::vector<float>& out) = 0;
};

}  // namespace engine::audio

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/ControllerDefinition.h"
#include "engine/anim/Track.h"

namespace engine::anim {

// Receives each event as its time is crossed, with the index of the layer that played it.
using EventCallback = std::function<void(std::size_t layer, std::string_view eventName)>;

// Plays one layer's current state: keeps its time, reports the events each step crosses and
// samples its tracks. Which state comes next is decided by the runtime.
class LayerPlayback {
public:
    // `layer` must outlive this object. Playback starts in the layer's default state; its
    // events at time 0 are reported by the first Advance.
    LayerPlayback(const Layer& layer, std::size_t layerIndex);

    const Layer& Definition() const { return *layer_; }
    std::size_t CurrentStateIndex() const { return state_; }
    const State& CurrentState() const { return layer_->states[state_]; }

    double TimeInState() const;
    // Keeps growing past 1 as a state plays on; a state of length 0 reports 1.
    double NormalisedTime() const;

    // Steps that are negative or not a number leave the time alone. `onEvent` may be empty.
    void Advance(float dt, const EventCallback& onEvent);
    // Restarts at time 0 in `state` and reports the events there at time 0.
    void Enter(std::size_t state, const EventCallback& onEvent);

    // Appends a sample of every track of the current state.
    void Sample(std::vector<TrackSample>& out) const;

private:
    // Time is counted in whole microseconds. Frame steps arrive as floats, and a float step is a
    // little off (1/60 s is stored slightly long, 0.7 s slightly short); rounding each step to a
    // microsecond absorbs that, so a state ends, loops and crosses its events on the very frame
    // the elapsed time says, and many loops never drift.
    using Ticks = std::int64_t;

    bool Loops() const { return CurrentState().loop && length_ > 0; }
    void ReportEvents(const EventCallback& onEvent);

    const Layer* layer_;
    std::size_t index_;
    std::size_t state_;
    Ticks length_ = 0;
    Ticks time_ = 0;
    // Events up to and including this time have been reported; below 0 means none yet.
    Ticks reported_ = -1;
};

}  // namespace engine::anim

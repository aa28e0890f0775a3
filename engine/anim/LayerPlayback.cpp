/*
 * Plays a state on an integer clock. Advance and Enter set the clock and then go through
 * ReportEvents, which calls back for the events after `reported_` up to `time_` and then moves
 * `reported_` up to the clock. Sampling and the time getters only read the clock.
 */
#include "engine/anim/LayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

constexpr double kTicksPerSecond = 1e6;

// A step of 0.7f is about 0.69999999 s and rounds to 700000 ticks.
std::int64_t ToTicks(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}

}  // namespace

LayerPlayback::LayerPlayback(const Layer& layer, std::size_t layerIndex)
    : layer_(&layer),
      index_(layerIndex),
      state_(layer.defaultState),
      length_(ToTicks(CurrentState().length)) {}

double LayerPlayback::TimeInState() const {
    return static_cast<double>(time_) / kTicksPerSecond;
}

double LayerPlayback::NormalisedTime() const {
    if (length_ == 0) {
        return 1;
    }
    return static_cast<double>(time_) / static_cast<double>(length_);
}

void LayerPlayback::Advance(float dt, const EventCallback& onEvent) {
    // False for NaN as well. A step of 0 still reports, which is how events at time 0 are heard.
    if (dt > 0) {
        time_ += ToTicks(dt);
    }
    ReportEvents(onEvent);
}

void LayerPlayback::Enter(std::size_t state, const EventCallback& onEvent) {
    state_ = state;
    length_ = ToTicks(CurrentState().length);
    time_ = 0;
    reported_ = -1;
    ReportEvents(onEvent);
}

void LayerPlayback::ReportEvents(const EventCallback& onEvent) {
    const std::vector<Event>& events = CurrentState().events;
    // Without a callback `reported_` still moves on below, so events crossed meanwhile are not
    // delivered later.
    if (onEvent && !events.empty() && time_ > reported_) {
        // A looping state plays its events once per loop: event e of loop k happens at
        // k * length + e. Loops before the one holding `reported_` are all reported already.
        const Ticks firstLoop = Loops() ? std::max<Ticks>(reported_, 0) / length_ : 0;
        const Ticks lastLoop = Loops() ? time_ / length_ : 0;
        for (Ticks loop = firstLoop; loop <= lastLoop; ++loop) {
            for (const Event& event : events) {
                const Ticks at = loop * length_ + ToTicks(event.time);
                // With length 2 s, an event at 1.8 s and a step from 1.7 to 2.1 s, loops 0 and 1
                // are walked: 1.8 is reported, 3.8 is not yet due.
                if (at > reported_ && at <= time_) {
                    onEvent(index_, event.name);
                }
            }
        }
    }
    reported_ = time_;
}

void LayerPlayback::Sample(std::vector<TrackSample>& out) const {
    const State& state = CurrentState();
    // At 2.1 s a looping state of 2 s is sampled at 0.1 s, a non-looping one stays at 2 s. Loops()
    // requires a length above 0, so the remainder never divides by zero.
    const double time = Loops() ? static_cast<double>(time_ % length_) / kTicksPerSecond
                                : std::min(TimeInState(), state.length);
    for (const Track& track : state.tracks) {
        out.push_back({index_, track.target, track.property, SampleTrack(track, time)});
    }
}

}  // namespace engine::anim
